#include "Description.h"

#include "DescriptionPhrases.h"
#include "model/CellsByNumber.h"
#include "model/Vocabulary.h"

#include <algorithm>
#include <optional>

namespace zelvorn {

namespace {

// SAN, SPU, SM and IOP are listed only when they carry ICE; CPU and DS always.
// Any other numbered cell only comes from a damaged file and is listed when it
// carries ICE, under a sentence that says its type is unknown.
bool givesEntry(const TMatrixCell& cell) {
    return cell.NodeType == ntCPU || cell.NodeType == ntDS || cell.IceType != 0;
}

// A text from the file as the description shows it: control characters and DEL
// become '?', so a message cannot break a line, clear a terminal or move the cursor.
std::string shown(std::string_view text) {
    std::string shown(text);
    for (char& c : shown) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            c = '?';
    }
    return shown;
}

void appendEntry(std::vector<std::string>& lines, const DescriptionPhrases& phrases,
                 const TMatrixCell& cell, int32_t number) {
    lines.emplace_back(31, '-');
    lines.push_back(phrases.nodeTitle(number, cell.NodeType));
    lines.push_back(phrases.securityCode(cell.SecurityCode));
    if (!cell.Message.empty()) {
        lines.push_back(phrases.comment(shown(cell.Message.view())));
        lines.emplace_back();
    }
    if (cell.IceType != 0)
        lines.push_back(phrases.ice(cell.IceType, cell.IceRating));
    if (cell.NodeType == ntDS) {
        if (cell.FileCount != 0)
            lines.push_back(phrases.fileCount(cell.FileCount));
        // Every value is listed, whatever the count says.
        for (int i = 0; i < FilesPerCell; ++i) {
            if (cell.FileValue[i] != 0)
                lines.push_back(phrases.fileValue(i + 1, cell.FileValue[i]));
        }
    }
    lines.emplace_back();
    lines.emplace_back();
}

std::optional<TIceRatingRange> iceRatingRange(const TMatrix& matrix,
                                              const std::vector<TNumberedCell>& described) {
    std::optional<TIceRatingRange> range;
    for (const TNumberedCell& at : described) {
        const TMatrixCell& cell = matrix.cell(at.Row, at.Col);
        if (cell.IceType == 0)
            continue;
        if (!range)
            range = TIceRatingRange{cell.IceRating, cell.IceRating};
        range->Lowest = std::min<int32_t>(range->Lowest, cell.IceRating);
        range->Highest = std::max<int32_t>(range->Highest, cell.IceRating);
    }
    return range;
}

} // namespace

std::vector<std::string> descriptionLines(const TMatrix& matrix, TDescriptionLanguage language) {
    const DescriptionPhrases& phrases = descriptionPhrases(language);
    std::vector<TNumberedCell> described = cellsByNumber(matrix);
    std::erase_if(described, [&](const TNumberedCell& at) {
        return !givesEntry(matrix.cell(at.Row, at.Col));
    });
    std::vector<std::string> lines = {
        phrases.title(),
        std::string(70, '-'),
        "",
        phrases.systemRating(matrix.Settings.SystemRating),
        phrases.systemCode(matrix.Settings.SystemCode),
        phrases.iceRatings(iceRatingRange(matrix, described)),
        "",
        "",
    };
    for (const TNumberedCell& at : described)
        appendEntry(lines, phrases, matrix.cell(at.Row, at.Col), at.Number);
    return lines;
}

} // namespace zelvorn
