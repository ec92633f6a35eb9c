// Describes whatever matrix a damaged or hostile file can bring. A message is
// the one free text in the description; whatever it holds, no line may carry a
// control character or DEL, which could break it, clear a terminal or forge
// lines of its own.

#include "FuzzMatrix.h"
#include "reports/Description.h"

#include <algorithm>

using namespace zelvorn;
using fuzz::fail;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TMatrix matrix;
    if (!fuzz::readSystem(data, size, matrix))
        return 0;
    for (const TDescriptionLanguage language :
         {TDescriptionLanguage::Spanish, TDescriptionLanguage::English}) {
        for (const std::string& line : descriptionLines(matrix, language)) {
            if (std::any_of(line.begin(), line.end(), [](char c) {
                    const auto byte = static_cast<unsigned char>(c);
                    return byte < 0x20 || byte == 0x7F;
                }))
                fail("a line of the description holds a control character or DEL");
        }
    }
    return 0;
}
