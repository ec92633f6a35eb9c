#pragma once

#include "model/Matrix.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace zelvorn {

// Where a system came from, which only whoever generated it knows: the code
// it was made from, and whether it was edited since, so that the code no
// longer makes it.
struct TSystemOrigin {
    std::optional<QString> MadeFromCode;
    bool Edited = false;
};

// The system as JSON for other programs: UTF-8, keys always in the same order,
// laid out as docs/system.schema.json describes. The nodes and their data are
// those the .ltg export lists, the links the same adjacency as its Links keys,
// as pairs of node numbers, the smaller first. `systemCode` is the code that
// makes the system again: the one it was made from while it is unedited, null
// otherwise; `madeFromCode` and `edited` tell its origin.
QByteArray systemJson(const TMatrix& matrix, const TSystemOrigin& origin = {});

inline constexpr const char* SystemJsonFormatName = "zelvorn-system";
inline constexpr int SystemJsonFormatVersion = 1;

// Writes the JSON file of a system.
class SystemJsonWriter {
public:
    // Writes SystemJson to `path` atomically: a failure leaves any previous file intact.
    bool write(const TMatrix& matrix, const QString& path, const TSystemOrigin& origin = {});
    // After a failed write: the file and the system's reason.
    const QString& errorString() const { return m_error; }

private:
    QString m_error;
};

} // namespace zelvorn
