/*
 * Gives dialogs a common frame and font, and places labels and check boxes at fixed pixel
 * positions.
 */
#include "DialogLook.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>

namespace zelvorn {

void setUpFixedDialog(QDialog& dialog, int clientWidth, int clientHeight, int fontPixels) {
    // CustomizeWindowHint drops the default title bar hints, so just the title stays.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont font = QApplication::font();
    font.setPixelSize(fontPixels);
    dialog.setFont(font);
    dialog.setFixedSize(clientWidth, clientHeight);
}

void placeAutoSized(QWidget& widget, int x, int y) {
    widget.adjustSize();
    widget.move(x, y);
}

// The label is measured again after each font change, because the loop tests its width. At 8
// pixels it stops even if the caption is still too wide. A font sized in points reports a pixel
// size of -1, so it is never shrunk.
void fitCaption(QLabel& label, int maxWidth) {
    constexpr int SmallestPixels = 8;
    label.adjustSize();
    QFont font = label.font();
    while (label.width() > maxWidth && font.pixelSize() > SmallestPixels) {
        font.setPixelSize(font.pixelSize() - 1);
        label.setFont(font);
        label.adjustSize();
    }
}

QLabel* addLabel(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    placeAutoSized(*label, x, y);
    return label;
}

QCheckBox* addCheckBox(QWidget* parent, const char* name, const QString& text, int x, int y,
                       int width) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    if (width == 0) {
        box->adjustSize();
        width = box->width();
    }
    box->setGeometry(x, y, width, 17);
    return box;
}

} // namespace zelvorn
