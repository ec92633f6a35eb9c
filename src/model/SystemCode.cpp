/*
 * Turns generation settings and a seed into one line of text and reads such a line back. Both
 * directions apply the same limits, so a formatted code lies within what the reader accepts.
 * Reading trims blanks, splits the line at its dashes and takes the fields from left to right,
 * since the bounds for the steps depend on the grid size read before. The first field that fails
 * ends the reading with a message that quotes it, and no partly filled code is returned.
 */
#include "SystemCode.h"

#include "Limits.h"

#include <array>
#include <cctype>
#include <limits>
#include <vector>

namespace zelvorn {

namespace {

// The position is the stored SystemCode, so B is 0 and R is 3; changing the order changes the
// meaning of existing codes.
constexpr std::array<char, 4> CodeLetters = {'B', 'G', 'O', 'R'};
// Held in 64 bits so that a parsed seed can be compared before it is narrowed.
constexpr uint64_t MaxSeed = std::numeric_limits<uint32_t>::max();

const std::string Shape =
    "a system code reads <W>x<H>-<M>-<C><R>[c][r]-<SEED>, for example 99x99-49-R9cr-1234567";

bool allowedBySettingsLimits(const TSettings& s) {
    // The sizes are tested first, so the limits for the steps are worked out only from a valid
    // grid.
    return GridSizeLimits.allows(s.GridWidth) && GridSizeLimits.allows(s.GridHeight) &&
           minStepsLimits(s.GridWidth, s.GridHeight).allows(s.MinStepsToCPU) &&
           SecurityCodeLimits.allows(s.SystemCode) && SecurityRatingLimits.allows(s.SystemRating);
}

char lower(char c) {
    // The cast matters because tolower is undefined for negative values other than EOF, which a
    // plain char can hold.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// The parts between separators, which match in either letter case.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        // Only the text is lowered, so the separator must be given in lower case; 'x' then splits
        // 30X30 as well.
        if (lower(text[at]) == separator) {
            parts.push_back(text.substr(start, at - start));
            start = at + 1;
        }
    }
    // The rest is added even when empty, so the parts number one more than the separators. They
    // are views into the caller's text and must not outlive it.
    parts.push_back(text.substr(start));
    return parts;
}

// A run of decimal digits as a number; nothing for any other text, and for a
// number too long to be any field's.
std::optional<uint64_t> decimalNumber(std::string_view text) {
    // Twelve digits fit easily in 64 bits, so the sum below cannot overflow. Leading zeros count
    // towards the length.
    if (text.empty() || text.size() > 12)
        return std::nullopt;
    uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // For 407 the value goes 4, 40, 407.
        value = value * 10 + uint64_t(c - '0');
    }
    return value;
}

std::string quoted(std::string_view text) {
    return " (got '" + std::string(text) + "')";
}

std::string rangeError(const char* field, uint64_t min, uint64_t max, std::string_view got,
                       const std::string& detail = {}) {
    return std::string(field) + " must be a whole number from " + std::to_string(min) + " to " +
           std::to_string(max) + detail + quoted(got);
}

// A field read as a whole number within `limits`.
TResult<int32_t, std::string> ranged(std::string_view text, const char* field, TLimits limits,
                                     const std::string& detail = {}) {
    const std::optional<uint64_t> value = decimalNumber(text);
    if (!value || !limits.allows(int64_t(*value)))
        return failure(rangeError(field, uint64_t(limits.Min), uint64_t(limits.Max), text, detail));
    return static_cast<int32_t>(*value);
}

bool isBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

} // namespace

std::optional<std::string> formatSystemCode(const TSettings& s, uint32_t seed) {
    // This also keeps SystemCode within CodeLetters, which it indexes below.
    if (!allowedBySettingsLimits(s))
        return std::nullopt;
    std::string code = std::to_string(s.GridWidth) + "x" + std::to_string(s.GridHeight) + "-" +
                       std::to_string(s.MinStepsToCPU) + "-" +
                       CodeLetters[static_cast<size_t>(s.SystemCode)] +
                       std::to_string(s.SystemRating);
    // The letters mark what is not locked, so a code with both locks on ends its third field at
    // the rating.
    if (!s.LockCode)
        code += 'c';
    if (!s.LockRating)
        code += 'r';
    return code + "-" + std::to_string(seed);
}

TResult<TSystemCode, std::string> readSystemCode(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);

    // A minus sign counts as a separator: 30x30-15-G4--1 has five fields and is refused here.
    const std::vector<std::string_view> fields = split(text, '-');
    if (fields.size() != 4)
        return failure("'" + std::string(text) + "' is no system code: " + Shape);
    const std::vector<std::string_view> size = split(fields[0], 'x');
    if (size.size() != 2)
        return failure("Grid size must read <W>x<H>, for example 30x30" + quoted(fields[0]));

    TSystemCode code;
    TSettings& s = code.Settings;
    const auto width = ranged(size[0], "Grid width", GridSizeLimits);
    if (!width.ok())
        return failure(width.why());
    const auto height = ranged(size[1], "Grid height", GridSizeLimits);
    if (!height.ok())
        return failure(height.why());
    // Stored before the steps are read, because their limits and the error text use both sizes.
    s.GridWidth = *width;
    s.GridHeight = *height;
    const auto steps = ranged(
        fields[1], "Minimal steps to CPU", minStepsLimits(s.GridWidth, s.GridHeight),
        " for a " + std::to_string(s.GridWidth) + "x" + std::to_string(s.GridHeight) + " grid");
    if (!steps.ok())
        return failure(steps.why());
    s.MinStepsToCPU = *steps;

    std::string_view security = fields[2];
    // An empty field becomes '\0', which matches no letter. The search then ends at 4, one past
    // the last letter, and is refused before the first character is removed.
    const char letter = security.empty() ? '\0' : char(std::toupper(static_cast<unsigned char>(security.front())));
    int32_t codeIndex = 0;
    while (codeIndex < int32_t(CodeLetters.size()) && CodeLetters[size_t(codeIndex)] != letter)
        ++codeIndex;
    if (!SecurityCodeLimits.allows(codeIndex))
        return failure("Security code must be B, G, O or R (Blue, Green, Orange or Red)" +
                       quoted(fields[2]));
    s.SystemCode = codeIndex;
    security.remove_prefix(1);
    size_t digits = 0;
    // Splits the digits from the flags: R9cr gives the rating 9 and the flags cr, while Rcr leaves
    // no digits and fails as a rating.
    while (digits < security.size() && security[digits] >= '0' && security[digits] <= '9')
        ++digits;
    const auto rating = ranged(security.substr(0, digits), "Security rating", SecurityRatingLimits);
    if (!rating.ok())
        return failure(rating.why());
    s.SystemRating = *rating;
    std::string_view flags = security.substr(digits);
    // Each flag is taken off as it is read, in fixed order. For rc the first test finds no c, the
    // second removes r, and the c left over is refused.
    s.LockCode = !(!flags.empty() && lower(flags.front()) == 'c');
    if (!s.LockCode)
        flags.remove_prefix(1);
    s.LockRating = !(!flags.empty() && lower(flags.front()) == 'r');
    if (!s.LockRating)
        flags.remove_prefix(1);
    if (!flags.empty())
        return failure("After the security rating come only 'c' (node codes drift) and then 'r' "
                       "(node ratings drift)" +
                       quoted(fields[2]));

    const std::optional<uint64_t> seed = decimalNumber(fields[3]);
    // Compared in 64 bits, so 4294967296 is refused instead of wrapping round to 0.
    if (!seed || *seed > MaxSeed)
        return failure(rangeError("Seed", 0, MaxSeed, fields[3]));
    code.Seed = static_cast<uint32_t>(*seed);
    return code;
}

} // namespace zelvorn
