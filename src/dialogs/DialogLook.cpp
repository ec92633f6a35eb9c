#include "DialogLook.h"

#include <QApplication>
#include <QDialog>

namespace zelvorn {

void SetUpFixedDialog(QDialog& dialog, int clientWidth, int clientHeight) {
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QFont font = QApplication::font();
    font.setPixelSize(12);
    dialog.setFont(font);
    dialog.setFixedSize(clientWidth, clientHeight);
}

void PlaceAutoSized(QWidget& widget, int x, int y) {
    widget.adjustSize();
    widget.move(x, y);
}

} // namespace zelvorn
