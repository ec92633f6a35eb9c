/*
 * Converts a matrix cell to the texts and list positions a dialog shows, and back. On the way
 * back, storedCell() first turns all the file boxes into numbers, then fills a copy of the record,
 * rolls its IceRating and settles its node number; storeCellEntry() puts that copy into the
 * matrix. A refused box ends the work before anything is rolled or written. File values are kept
 * in hundreds but typed in full, so both directions must agree on that factor.
 */
#include "CellEdit.h"

#include "NumberText.h"
#include "Vocabulary.h"

namespace zelvorn {

TCellEntry cellEntryFromCell(const TMatrixCell& cell) {
    TCellEntry entry;
    entry.NodeTypeIndex = cell.NodeType;
    entry.SecurityCodeIndex = cell.SecurityCode;
    entry.SecurityRatingIndex = cell.SecurityRating - 1;
    entry.IceTypeIndex = cell.IceType;
    entry.Message = std::string(cell.Message.view());
    for (int i = 0; i < FilesPerCell; ++i) {
        // The zeros are appended as text, so a kept 25 shows as "2500" and no multiplication can
        // overflow.
        if (cell.FileValue[i] > 0) {
            // Values are kept in hundreds.
            entry.FileValue[i] = QString::number(cell.FileValue[i]) + QStringLiteral("00");
            entry.FileSize[i] = QString::number(cell.FileSize[i]);
            entry.FileName[i] = std::string(cell.FileName[i].view());
        } else {
            // The name stays empty too, so storing the entry back unchanged clears whatever size
            // and name such a file had.
            entry.FileValue[i] = QStringLiteral("0");
            entry.FileSize[i] = QStringLiteral("0");
        }
    }
    return entry;
}

TBoxCheck checkFileBox(TFileBox box, const QString& text, const QLocale& locale) {
    const std::optional<double> number = readDecimal(text, locale);
    if (!number)
        return TBoxCheck::NotANumber;
    // These limits are for typed numbers and apply only here. Storing checks the converted number
    // against StoredNumberLimits instead, so passing one check does not stand for the other.
    const TLimits& limits = box == TFileBox::Value ? TypedFileValueLimits : TypedFileSizeLimits;
    if (!limits.allows(*number))
        return TBoxCheck::OutOfRange;
    return TBoxCheck::Accepted;
}

// With 12 as the highest number, a cell numbered 7 that becomes a connector gets 0, a cell
// numbered 0 or less that becomes a node gets 13, and a node numbered 7 that stays a node keeps 7.
int32_t nodeNumberAfterStore(int32_t oldNumber, int32_t newType, int32_t highestInGrid) {
    const bool numberless =
        newType == ntEmpty || newType == ntVertConnector || newType == ntHorzConnector;
    if (oldNumber != 0 && numberless)
        return 0;
    if (oldNumber <= 0 && isNode(newType))
        return highestInGrid + 1;
    return oldNumber;
}

namespace {
struct TStoredFiles {
    std::array<int32_t, FilesPerCell> Value{};
    std::array<int32_t, FilesPerCell> Size{};
};

TResult<TStoredFiles, TEntryRefusal> convertFiles(const TCellEntry& entry, const QLocale& locale) {
    TStoredFiles files;
    using Reason = TEntryRefusal::Reason;
    for (int i = 0; i < FilesPerCell; ++i) {
        // Value before size, file by file: this order decides which box is named when several are
        // wrong.
        for (TFileBox box : {TFileBox::Value, TFileBox::Size}) {
            const bool isValue = box == TFileBox::Value;
            const QString& text = isValue ? entry.FileValue[i] : entry.FileSize[i];
            const std::optional<double> number = readDecimal(text, locale);
            if (!number)
                return failure(TEntryRefusal{Reason::NotANumber, box, i, text});
            // Values are kept in hundreds.
            const std::optional<int32_t> stored =
                roundHalfEvenWithin(isValue ? *number / 100 : *number,
                                    StoredNumberLimits.Min, StoredNumberLimits.Max);
            // The limits apply after the division and rounding: a typed 12345 becomes 123.45, is
            // stored as 123 and shows as "12300" the next time.
            if (!stored)
                return failure(TEntryRefusal{Reason::NotStorable, box, i, text});
            (isValue ? files.Value : files.Size)[i] = *stored;
        }
    }
    return files;
}
} // namespace

TResult<TMatrixCell, TEntryRefusal> storedCell(const TCellEntry& entry, const TMatrix& matrix,
                                               int index, RandomSource& random,
                                               const QLocale& locale) {
    // Must stay ahead of the roll below: a refused entry then uses up no random numbers, and later
    // rolls come out the same.
    const auto converted = convertFiles(entry, locale);
    if (!converted.ok())
        return failure(converted.why());
    const TStoredFiles& files = *converted;

    // Starts from the present record, so fields that the entry does not carry keep their values,
    // and the old node number is at hand below.
    TMatrixCell cell = matrix.CellList.at(index);
    cell.NodeType = entry.NodeTypeIndex;
    cell.SecurityCode = entry.SecurityCodeIndex;
    cell.IceType = entry.IceTypeIndex;
    // Undoes the shift made in cellEntryFromCell(): -1, nothing selected, goes back to a rating of
    // 0.
    cell.SecurityRating = entry.SecurityRatingIndex + 1;
    // Rolled on every store, whatever the ICE and whether anything changed.
    cell.IceRating = random.RollTwoDice() + 1;
    cell.Message.assign(entry.Message);
    for (int i = 0; i < FilesPerCell; ++i) {
        cell.FileValue[i] = files.Value[i];
        cell.FileSize[i] = files.Size[i];
        cell.FileName[i].assign(entry.FileName[i]);
    }
    // Needs the new NodeType set above and the old number still in the copy. The highest number is
    // taken from the matrix before this store, the cell's old record included.
    cell.NodeNumber =
        nodeNumberAfterStore(cell.NodeNumber, cell.NodeType, matrix.highestNodeNumber());
    return cell;
}

TResult<void, TEntryRefusal> storeCellEntry(const TCellEntry& entry, TMatrix& matrix, int index,
                                            RandomSource& random, const QLocale& locale) {
    auto stored = storedCell(entry, matrix, index, random, locale);
    if (!stored.ok())
        return failure(stored.why());
    // The only write to the matrix, made in one assignment once nothing can be refused any more.
    matrix.CellList.at(index) = *stored;
    return {};
}

} // namespace zelvorn
