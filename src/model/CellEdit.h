#pragma once

#include "Limits.h"
#include "Matrix.h"
#include "MatrixCell.h"
#include "RandomSource.h"
#include "Result.h"

#include <QLocale>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace zelvorn {

// One cell as the Cell Properties dialog shows it: list positions, and the data
// files as their boxes read. Texts are Windows-1252 bytes.
struct TCellEntry {
    int32_t NodeTypeIndex = 0;
    int32_t SecurityCodeIndex = 0;
    int32_t SecurityRatingIndex = -1; // rating - 1; -1 selects nothing
    int32_t IceTypeIndex = 0;
    std::string Message;
    std::array<QString, FilesPerCell> FileValue; // in NY, as typed
    std::array<QString, FilesPerCell> FileSize;  // in Mp, as typed
    std::array<std::string, FilesPerCell> FileName;
};

// What the dialog shows for `cell`. A file whose value is 0 or less shows as
// absent ("0", "0", no name) whatever its size and name hold.
TCellEntry cellEntryFromCell(const TMatrixCell& cell);

enum class TFileBox { Value, Size };
enum class TBoxCheck { Accepted, NotANumber, OutOfRange };

// The check a value or size box gets when the user leaves it.
TBoxCheck checkFileBox(TFileBox box, const QString& text, const QLocale& locale = QLocale());

// Why an entry was not stored: the first box, in storing order, whose text is no
// number or whose number the matrix file cannot keep (StoredNumberLimits).
struct TEntryRefusal {
    enum class Reason { NotANumber, NotStorable };
    Reason Kind;
    TFileBox Box;
    int File; // 0..5
    QString Text;
};

// The number a cell carries after the dialog stored `newType` into it: none for
// an empty cell or a connector, the next free number for a cell that becomes a
// node, its own number for a node that stays a node.
int32_t nodeNumberAfterStore(int32_t oldNumber, int32_t newType, int32_t highestInGrid);

// What record `index` becomes when `entry` is stored into it, with a new
// IceRating rolled; the matrix is not changed. Every value and size box is
// checked first, and a refusal rolls nothing.
TResult<TMatrixCell, TEntryRefusal> storedCell(const TCellEntry& entry, const TMatrix& matrix,
                                               int index, RandomSource& random,
                                               const QLocale& locale = QLocale());

// Stores `entry` into record `index`, rolling a new IceRating. Every value and
// size box is checked first; on a refusal nothing at all is stored.
TResult<void, TEntryRefusal> storeCellEntry(const TCellEntry& entry, TMatrix& matrix, int index,
                                            RandomSource& random,
                                            const QLocale& locale = QLocale());

} // namespace zelvorn
