#include "SpinEdit.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <limits>
#include <optional>

namespace zelvorn {

namespace {
std::optional<int> wholeNumber(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}
} // namespace

SpinEdit::SpinEdit(QWidget* parent) : QSpinBox(parent) {
    // The limits are kept here; QSpinBox's own range must never clamp the text.
    QSpinBox::setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    connect(lineEdit(), &QLineEdit::textChanged, this, &SpinEdit::changed);
    setSpinValue(0);
}

void SpinEdit::setLimits(int minValue, int maxValue) {
    m_min = minValue;
    m_max = maxValue;
}

int SpinEdit::spinValue() const {
    return wholeNumber(lineEdit()->text()).value_or(m_min);
}

void SpinEdit::setSpinValue(int value) {
    lineEdit()->setText(QString::number(checkValue(value)));
}

int SpinEdit::checkValue(int value) const {
    if (m_min == m_max)
        return value;
    if (value < m_min)
        return m_min;
    if (value > m_max)
        return m_max;
    return value;
}

bool SpinEdit::textIsNumber() const {
    return wholeNumber(lineEdit()->text()).has_value();
}

void SpinEdit::setTypingAllowed(bool allowed) {
    m_typing = allowed;
    lineEdit()->setReadOnly(!allowed);
}

QValidator::State SpinEdit::validate(QString&, int&) const {
    return QValidator::Acceptable;
}

void SpinEdit::fixup(QString&) const {}

int SpinEdit::valueFromText(const QString& text) const {
    return wholeNumber(text).value_or(m_min);
}

QString SpinEdit::textFromValue(int value) const {
    return QString::number(value);
}

void SpinEdit::stepBy(int steps) {
    const qint64 stepped = qint64(spinValue()) + steps;
    setSpinValue(int(std::clamp<qint64>(stepped, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max())));
}

void SpinEdit::keyPressEvent(QKeyEvent* event) {
    // Enter belongs to the dialog's default button; QSpinBox would first rewrite
    // the text from its own idea of the value.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->ignore();
        return;
    }
    QSpinBox::keyPressEvent(event);
}

void SpinEdit::focusOutEvent(QFocusEvent* event) {
    const bool leftForAnotherControl =
        event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
    // A typed number goes back into the limits; a text that is no number stays.
    if (leftForAnotherControl && m_typing) {
        const int value = spinValue();
        if (checkValue(value) != value)
            setSpinValue(value);
    }
    // QSpinBox's own handling would rewrite the text from its value; the line
    // edit still needs the event to stop its cursor.
    QCoreApplication::sendEvent(lineEdit(), event);
    QWidget::focusOutEvent(event);
}

} // namespace zelvorn
