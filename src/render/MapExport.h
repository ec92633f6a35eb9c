#pragma once

#include "AlertClockStrip.h"
#include "MapExportOptions.h"
#include "MapStyle.h"
#include "RunMarks.h"
#include "model/Matrix.h"
#include "reports/DescriptionLanguage.h"

#include <QList>
#include <QRect>
#include <QRgb>
#include <QString>

#include <optional>

class QIODevice;
class QPainter;

namespace zelvorn {

// The window's look at the options' cell size, black labels when they are wanted.
// Raster glyphs for images; vector shapes otherwise.
MapStyle exportStyle(const MapExportOptions& options, bool raster);

// The colours a style can put on a raster map, the background first; none when
// smoothing mixes them.
QList<QRgb> stylePalette(const MapStyle& style);

// What the players' pictures show beyond the map: the run's marks on it and,
// while the game master shows it, the alert clock on a strip above it.
struct RunOverlay {
    RunMarks Marks;
    std::optional<AlertClockPicture> Clock;

    bool isEmpty() const { return Marks.isEmpty() && !Clock; }
};

// The marks and the clock of what the players may see, for a file: its words
// in `language`, as files never follow the interface.
RunOverlay playersOverlay(const TPlayersView& view, TDescriptionLanguage language);

// The picture's extent for a map `area`: the strip of the clock above it,
// and as wide as the strip needs.
QRect overlaidArea(const QRect& area, const RunOverlay* run);
// Draws `run`, when given, over the map `area` drawn in `style`: the marks
// that reach `exposed`, and the clock's strip.
void drawRunOverlay(QPainter& painter, const TMatrix& matrix, const MapStyle& style,
                    const QRect& area, const RunOverlay* run, const QRect& exposed);

// Map files for other programs, drawn by the same renderer as the window: a PNG
// that looks exactly like the window's map, an SVG of vector shapes and real
// text, a one-page vector PDF of the map's size (one point per map pixel).
// Drawing needs a QGuiApplication, as all drawing with fonts does.
class MapImageWriter {
public:
    // Saves the map as `path` in `format` atomically: a failure leaves any
    // previous file intact. With `run`, its marks and clock too.
    bool write(const TMatrix& matrix, const QString& path, ImageFormat format,
               const MapExportOptions& options, const RunOverlay* run = nullptr);

    // The map's `area` (map pixels) in `style` onto a device. The PNG is drawn and
    // encoded in strips of `stripHeight` rows (0: about a megapixel each), so that
    // memory stays small for any map; its pixels are those of RenderMapArea.
    // With `run` the picture covers overlaidArea(area, run).
    bool writePng(const TMatrix& matrix, const MapStyle& style, const QRect& area,
                  QIODevice& device, int stripHeight = 0, const RunOverlay* run = nullptr);
    bool writeSvg(const TMatrix& matrix, const MapStyle& style, const QRect& area,
                  QIODevice& device, const RunOverlay* run = nullptr);
    bool writePdf(const TMatrix& matrix, const MapStyle& style, const QRect& area,
                  QIODevice& device, const RunOverlay* run = nullptr);

    // After a failed write: for a file, the file and the reason; for a device, the reason.
    const QString& errorString() const { return m_error; }

private:
    bool paint(QPaintDevice& device, const TMatrix& matrix, const MapStyle& style,
               const QRect& area, const RunOverlay* run);

    QString m_error;
};

} // namespace zelvorn
