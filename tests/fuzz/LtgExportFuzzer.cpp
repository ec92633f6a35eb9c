// Exports whatever matrix a damaged or hostile file can bring as an .ltg file
// and checks that the result is a plain INI text a strict reader takes as it
// was meant: every line a section header, key=value or empty; no key twice in
// a section; no section twice. Texts that would have broken a line are blanked,
// and the export names those nodes.

#include "FuzzMatrix.h"
#include "files/LtgExport.h"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

using namespace zelvorn;
using fuzz::fail;

namespace {

constexpr std::string_view LineBreakers("\r\n\0", 3);

// The section names of the text, each once, after checking every line.
std::set<std::string, std::less<>> checkIni(std::string_view text) {
    if (text.empty() || !text.ends_with("\r\n"))
        fail("the text does not end with a line end");
    std::set<std::string, std::less<>> sections;
    std::set<std::string, std::less<>> keys;
    bool inSection = false;
    while (!text.empty()) {
        const size_t end = text.find("\r\n");
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 2);
        if (line.find_first_of(LineBreakers) != std::string_view::npos)
            fail("a line holds CR, LF or NUL");
        if (line.empty())
            continue;
        if (line.front() == '[') {
            if (line.size() < 3 || line.back() != ']' ||
                line.find_first_of("[]", 1) != line.size() - 1)
                fail("a line opens a section header but is none");
            if (!sections.emplace(line.substr(1, line.size() - 2)).second)
                fail("a section appears twice");
            keys.clear();
            inSection = true;
            continue;
        }
        const size_t equals = line.find('=');
        if (equals == 0 || equals == std::string_view::npos)
            fail("a line is neither a section header, key=value nor empty");
        if (!inSection)
            fail("a key stands before any section");
        if (!keys.emplace(line.substr(0, equals)).second)
            fail("a key appears twice in one section");
    }
    return sections;
}

std::string section(int32_t number) {
    return "Node" + std::to_string(number);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static TMatrix matrix;
    if (!fuzz::readSystem(data, size, matrix))
        return 0;
    const TLtgText ltg = ltgText(matrix);
    const auto sections = checkIni(ltg.Bytes);

    for (const TLtgDamage& damage : ltg.Damaged) {
        if (!sections.contains(section(damage.NodeNumber)))
            fail("a warning names a node without a section");
    }
    const std::vector<int32_t>& blanked = ltg.BlankedNodes;
    if (std::adjacent_find(blanked.begin(), blanked.end(), std::greater_equal<>()) != blanked.end())
        fail("the blanked nodes are not named once each, in ascending order");
    for (const int32_t number : blanked) {
        if (!sections.contains(section(number)))
            fail("a blanked node has no section");
    }
    // A message is written for every numbered node, so one that would break a
    // line is always blanked, and named.
    for (int index = 0; index < matrix.GridWidth() * matrix.GridHeight(); ++index) {
        const TMatrixCell& cell = matrix.CellList[index];
        if (cell.NodeNumber > 0 &&
            cell.Message.view().find_first_of(LineBreakers) != std::string_view::npos &&
            !std::binary_search(blanked.begin(), blanked.end(), cell.NodeNumber))
            fail("a node whose message was blanked is not named");
    }
    return 0;
}
