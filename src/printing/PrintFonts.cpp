#include "PrintFonts.h"

namespace zelvorn {

QFont PrintFont(int pointSize) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(pointSize);
    return font;
}

} // namespace zelvorn
