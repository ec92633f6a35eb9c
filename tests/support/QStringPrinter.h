#pragma once

#include <QString>

#include <ostream>

// GoogleTest shows a QString that differs as its text, not as a list of QChars.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
