/*
 * Fills in the two policies a map view can be given, one for the game master and one for the
 * players, each as a fresh value.
 */
#include "MapViewPolicy.h"

namespace zelvorn {

MapViewPolicy MapViewPolicy::gameMaster() {
    MapViewPolicy policy;
    policy.ObjectName = QStringLiteral("gameMasterMap");
    policy.Shows = Cells::Every;
    // The lambda captures nothing, as Style is a plain function pointer; the unnamed flag is
    // codeColours, which the screen style does not take.
    policy.Style = [](int cellSize, bool, const QColor& windowText) {
        return MapStyle::screen(cellSize, windowText);
    };
    policy.Interactive = true;
    policy.Centred = false;
    policy.RepaintsAtOnce = true;
    return policy;
}

MapViewPolicy MapViewPolicy::players() {
    MapViewPolicy policy;
    policy.ObjectName = QStringLiteral("playerMap");
    policy.Shows = Cells::PlayersView;
    policy.Style = [](int cellSize, bool codeColours, const QColor& windowText) {
        return MapStyle::player(cellSize, codeColours, windowText);
    };
    policy.Interactive = false;
    policy.Centred = true;
    policy.RepaintsAtOnce = false;
    return policy;
}

} // namespace zelvorn
