#pragma once

class QDialog;
class QLabel;
class QWidget;

namespace zelvorn {

// The frame and font the program's dialogs share: a fixed client area, a title
// without buttons, the application font at `fontPixels`.
void SetUpFixedDialog(QDialog& dialog, int clientWidth, int clientHeight, int fontPixels = 12);

// Places `widget` at x, y with its own preferred size, as the platform's
// self-sizing labels and check boxes are.
void PlaceAutoSized(QWidget& widget, int x, int y);

// Shrinks the label's font a pixel at a time until its caption fits in
// `maxWidth`, where a wide font would run it into its neighbour.
void FitCaption(QLabel& label, int maxWidth);

} // namespace zelvorn
