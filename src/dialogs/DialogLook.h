#pragma once

class QDialog;
class QWidget;

namespace zelvorn {

// The frame and font all of the program's dialogs share: a fixed client area,
// a title without buttons, the application font at 12 pixels.
void SetUpFixedDialog(QDialog& dialog, int clientWidth, int clientHeight);

// Places `widget` at x, y with its own preferred size, as the platform's
// self-sizing labels and check boxes are.
void PlaceAutoSized(QWidget& widget, int x, int y);

} // namespace zelvorn
