#pragma once

#include "model/Matrix.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace zelvorn {

// The system as JSON for other programs: UTF-8, keys always in the same order,
// laid out as docs/system.schema.json describes. The nodes and their data are
// those the .ltg export lists, the links the same adjacency as its Links keys,
// as pairs of node numbers, the smaller first. `systemCode` is the code that
// makes the system again, which only whoever generated it knows; null without.
QByteArray systemJson(const TMatrix& matrix, const std::optional<QString>& systemCode = {});

inline constexpr const char* SystemJsonFormatName = "zelvorn-system";
inline constexpr int SystemJsonFormatVersion = 1;

// Writes the JSON file of a system.
class SystemJsonWriter {
public:
    // Writes SystemJson to `path` atomically: a failure leaves any previous file intact.
    bool write(const TMatrix& matrix, const QString& path,
               const std::optional<QString>& systemCode = {});
    // After a failed write: the file and the system's reason.
    const QString& errorString() const { return m_error; }

private:
    QString m_error;
};

} // namespace zelvorn
