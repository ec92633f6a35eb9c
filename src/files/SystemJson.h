#pragma once

#include "model/Matrix.h"

#include <QByteArray>
#include <QString>

namespace zelvorn {

// The system as JSON for other programs: UTF-8, keys always in the same order,
// laid out as docs/system.schema.json describes. The nodes and their data are
// those the .ltg export lists, the links the same adjacency as its Links keys,
// as pairs of node numbers, the smaller first.
QByteArray SystemJson(const TMatrix& matrix);

inline constexpr const char* SystemJsonFormatName = "zelvorn-system";
inline constexpr int SystemJsonFormatVersion = 1;

// Writes SystemJson to `path` atomically; on failure `error` names the file and the reason.
bool ExportSystemJson(const TMatrix& matrix, const QString& path, QString& error);

} // namespace zelvorn
