#pragma once

#include <QLabel>

namespace zelvorn {

// A one-line label that shows as much of its text as fits and an ellipsis for
// the rest; text() stays whole.
class ElidingLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // True while the text is wider than the room the label has for it.
    bool cutsText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect textArea() const;
};

} // namespace zelvorn
