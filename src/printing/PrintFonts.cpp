/*
 * Builds the sans font of printed text at a size in points.
 */
#include "PrintFonts.h"

namespace zelvorn {

QFont printFont(int pointSize) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(pointSize);
    return font;
}

} // namespace zelvorn
