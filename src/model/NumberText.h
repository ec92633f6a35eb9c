#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>

namespace zelvorn {

// Reads a number as the user types it: the decimal form of `locale` first, then
// the C form ("2.5"), so a point works whatever the locale. Group separators
// are refused, and so are infinities and NaN.
std::optional<double> readDecimal(const QString& text, const QLocale& locale = QLocale());

// The nearest whole number; a half goes to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double value);

// roundHalfEven(value) when it lies within min..max, nothing otherwise
// (NaN and infinities included).
std::optional<int32_t> roundHalfEvenWithin(double value, int32_t min, int32_t max);

} // namespace zelvorn
