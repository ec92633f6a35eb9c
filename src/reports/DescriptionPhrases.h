#pragma once

#include "DescriptionLanguage.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelvorn {

// The lowest and highest ICE rating among the described nodes.
struct TIceRatingRange {
    int32_t Lowest;
    int32_t Highest;
};

// The wording of each line of the description in one language. Every language
// has a phrase for the same line, so the languages agree line for line.
class DescriptionPhrases {
public:
    virtual ~DescriptionPhrases() = default;

    virtual std::string title() const = 0;
    virtual std::string systemRating(int32_t rating) const = 0;
    virtual std::string systemCode(int32_t code) const = 0;
    // `range` is empty when no described node carries ICE.
    virtual std::string iceRatings(std::optional<TIceRatingRange> range) const = 0;
    virtual std::string nodeTitle(int32_t number, int32_t nodeType) const = 0;
    virtual std::string securityCode(int32_t code) const = 0;
    // `message` is already made safe to show.
    virtual std::string comment(std::string_view message) const = 0;
    virtual std::string ice(int32_t iceType, int32_t iceRating) const = 0;
    virtual std::string fileCount(int32_t count) const = 0;
    // `file` counts from 1; `hundreds` is the value as the cell stores it.
    virtual std::string fileValue(int file, int32_t hundreds) const = 0;
};

const DescriptionPhrases& descriptionPhrases(TDescriptionLanguage language);

} // namespace zelvorn
