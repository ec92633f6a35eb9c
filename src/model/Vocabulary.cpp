/*
 * Turns stored codes into words by using the code as an array index, after a range check that
 * keeps codes from damaged data off the arrays.
 */
#include "Vocabulary.h"

#include <array>

namespace zelvorn {

namespace {
// The order is the mapping. A name too few would leave a null pointer at the end, which IceName
// must not assign to a string.
constexpr std::array<const char*, MaxIceCode + 1> IceNames = {
    "No",
    "White Access",
    "White Barrier",
    "White Probe",
    "White Scramble",
    "Gray Acid",
    "Gray Binder",
    "Gray Jammer",
    "Gray Marker",
    "Gray Killer",
    "Gray Tar Baby",
    "Gray Tar Pit",
    "Gray Blaster",
    "Gray Trace and Report",
    "Gray Trace and Dump",
    "Gray Trace and Burn",
    "Black",
    "Black Probe",
    "Black Killer",
};

// The empty first entry keeps each word at its type's value: ntCPU is 3 and finds "CPU".
constexpr std::array<const char*, 7> NodeTypeWords = {"", "SAN", "SPU", "CPU", "DS", "SM", "IOP"};

constexpr std::array<const char*, 4> SecurityCodeWords = {"Blue", "Green", "Orange", "Red"};
} // namespace

void IceName(int32_t code, std::string& text) {
    if (code >= 0 && code <= MaxIceCode)
        text = IceNames[static_cast<size_t>(code)];
}

const char* nodeTypeWord(int32_t nodeType) {
    return isNode(nodeType) ? NodeTypeWords[static_cast<size_t>(nodeType)] : "";
}

const char* securityCodeWord(int32_t code) {
    return code >= scBlue && code <= scRed ? SecurityCodeWords[static_cast<size_t>(code)] : "";
}

} // namespace zelvorn
