#pragma once

#include <QString>

class QCheckBox;
class QDialog;
class QLabel;
class QWidget;

namespace zelvorn {

// The frame and font the program's dialogs share: a fixed client area, a title
// without buttons, the application font at `fontPixels`.
void setUpFixedDialog(QDialog& dialog, int clientWidth, int clientHeight, int fontPixels = 12);

// Places `widget` at x, y with its own preferred size, as the platform's
// self-sizing labels and check boxes are.
void placeAutoSized(QWidget& widget, int x, int y);

// Shrinks the label's font a pixel at a time until its caption fits in
// `maxWidth`, where a wide font would run it into its neighbour.
void fitCaption(QLabel& label, int maxWidth);

// A self-sizing label at x, y.
QLabel* addLabel(QWidget* parent, const char* name, const QString& text, int x, int y);

// A check box 17 pixels high at x, y, `width` wide or, when 0, as wide as its caption.
QCheckBox* addCheckBox(QWidget* parent, const char* name, const QString& text, int x, int y,
                       int width = 0);

} // namespace zelvorn
