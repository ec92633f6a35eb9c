// Reads any text as a system code. A code it accepts holds only settings the
// Preferences allow and is written back as a code that reads as the same
// system; the letter case never changes the reading, and a refusal says why.

#include "FuzzProperty.h"
#include "model/Limits.h"
#include "model/SystemCode.h"

#include <cctype>
#include <string>
#include <string_view>

using namespace zelvorn;
using fuzz::fail;

namespace {

bool withinLimits(const TSettings& s) {
    return GridSizeLimits.allows(s.GridWidth) && GridSizeLimits.allows(s.GridHeight) &&
           minStepsLimits(s.GridWidth, s.GridHeight).allows(s.MinStepsToCPU) &&
           SecurityCodeLimits.allows(s.SystemCode) && SecurityRatingLimits.allows(s.SystemRating);
}

std::string upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

using CodeReading = TResult<TSystemCode, std::string>;

bool sameReading(const CodeReading& a, const CodeReading& b) {
    return a.ok() == b.ok() && (!a.ok() || *a == *b);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const CodeReading reading = readSystemCode(text);
    if (!sameReading(reading, readSystemCode(upper(text))))
        fail("the letter case changes the reading");
    if (!reading.ok()) {
        if (reading.why().empty())
            fail("a refused code gives no reason");
        return 0;
    }
    const TSystemCode& code = *reading;
    if (!withinLimits(code.Settings))
        fail("an accepted code holds a setting the Preferences do not allow");

    const std::optional<std::string> written = formatSystemCode(code.Settings, code.Seed);
    if (!written)
        fail("an accepted code cannot be written back");
    const CodeReading again = readSystemCode(*written);
    if (!again.ok() || !(*again == code))
        fail("a written code reads as another system");
    if (formatSystemCode(again->Settings, again->Seed) != written)
        fail("writing a code twice gives two texts");
    return 0;
}
