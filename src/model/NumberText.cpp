/*
 * Parses typed decimals and rounds them half to even, reporting unusable input as an empty
 * optional instead of throwing.
 */
#include "NumberText.h"

#include <cmath>

namespace zelvorn {

namespace {
std::optional<double> readIn(const QString& text, QLocale locale) {
    locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}
} // namespace

std::optional<double> readDecimal(const QString& text, const QLocale& locale) {
    // The order decides: where the point groups digits, "2.5" is refused here and then read as 2.5
    // in the C form.
    if (auto value = readIn(text, locale))
        return value;
    return readIn(text, QLocale::c());
}

double roundHalfEven(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction < 0.5)
        return below;
    if (fraction > 0.5)
        return below + 1;
    // Floor also serves negatives: -2.5 has -3 below it, which is odd, so the result is -2.
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

std::optional<int32_t> roundHalfEvenWithin(double value, int32_t min, int32_t max) {
    if (!std::isfinite(value))
        return std::nullopt;
    const double rounded = roundHalfEven(value);
    // Tested before the cast, which is undefined for a double outside int32_t.
    if (rounded < min || rounded > max)
        return std::nullopt;
    return static_cast<int32_t>(rounded);
}

} // namespace zelvorn
