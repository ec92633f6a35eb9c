#include "DialogLook.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>

namespace zelvorn {

void SetUpFixedDialog(QDialog& dialog, int clientWidth, int clientHeight, int fontPixels) {
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont font = QApplication::font();
    font.setPixelSize(fontPixels);
    dialog.setFont(font);
    dialog.setFixedSize(clientWidth, clientHeight);
}

void PlaceAutoSized(QWidget& widget, int x, int y) {
    widget.adjustSize();
    widget.move(x, y);
}

void FitCaption(QLabel& label, int maxWidth) {
    constexpr int SmallestPixels = 8;
    label.adjustSize();
    QFont font = label.font();
    while (label.width() > maxWidth && font.pixelSize() > SmallestPixels) {
        font.setPixelSize(font.pixelSize() - 1);
        label.setFont(font);
        label.adjustSize();
    }
}

} // namespace zelvorn
