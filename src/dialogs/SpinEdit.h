#pragma once

#include <QSpinBox>

namespace zelvorn {

// A numeric field whose text is its value: while the user types it holds any
// text, and its value is that text read as a whole number, or the minimum when
// the text is none. Setting a value puts it into the limits first; a field whose
// limits are equal takes any value. The arrows and the up and down keys step by
// one within the limits.
class SpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);

    void setLimits(int minValue, int maxValue);
    int minValue() const { return m_min; }
    int maxValue() const { return m_max; }

    int spinValue() const;
    void setSpinValue(int value);
    // `value` put into the limits.
    int checkValue(int value) const;
    bool textIsNumber() const;

    // A field without typing changes only through its arrows and keys.
    void setTypingAllowed(bool allowed);
    bool typingAllowed() const { return m_typing; }

signals:
    // The text changed, typed or set by the program.
    void changed();

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
    int valueFromText(const QString& text) const override;
    QString textFromValue(int value) const override;
    void stepBy(int steps) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int m_min = 0;
    int m_max = 100;
    bool m_typing = true;
};

} // namespace zelvorn
