#pragma once

#include <cstdint>

namespace zelvorn {

// An inclusive range of whole numbers. Dialogs, the tool and the files ask these
// instead of keeping numbers of their own, and quote Min and Max in their messages.
struct TLimits {
    int32_t Min;
    int32_t Max;

    // Any signed number: a typed one may be far outside 32 bits, or not whole.
    template <typename Number> constexpr bool allows(Number value) const {
        return value >= Min && value <= Max;
    }
    // The nearest value inside the range.
    constexpr int32_t clamp(int64_t value) const {
        return value < Min ? Min : value > Max ? Max : static_cast<int32_t>(value);
    }
    constexpr bool operator==(const TLimits&) const = default;
};

// GridWidth and GridHeight.
inline constexpr TLimits GridSizeLimits{10, 99};

// MinStepsToCPU for a grid: the SAN and the CPU stand at least 4 steps apart,
// and at most a quarter of the grid's width plus height.
constexpr TLimits minStepsLimits(int32_t gridWidth, int32_t gridHeight) {
    return {4, (gridWidth + gridHeight) / 4};
}

// SystemRating and a node's SecurityRating.
inline constexpr TLimits SecurityRatingLimits{1, 12};

// SystemCode and a node's SecurityCode: Blue, Green, Orange, Red.
inline constexpr TLimits SecurityCodeLimits{0, 3};

// What the matrix file keeps of any number: 16 bits, so a value outside this
// range would come back as another number.
inline constexpr TLimits StoredNumberLimits{-32768, 32767};

// A data file's value (in NY) and size (in Mp) as the user types them; outside
// these a box only warns.
inline constexpr TLimits TypedFileValueLimits{0, 1200000};
inline constexpr TLimits TypedFileSizeLimits{0, 1000};

} // namespace zelvorn
