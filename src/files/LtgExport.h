#pragma once

#include "model/Matrix.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <string>

namespace zelvorn {

// Only a damaged matrix file brings these; the cell is still written, its Type value
// without the word that cannot be named. An unknown IceType is written as
// "Unknown ICE <code>" without a warning.
enum class TLtgWarning {
    InvalidExportCode1, // a numbered cell whose NodeType is not a node: no type word
    InvalidExportCode2, // a SecurityCode outside 0..3: no code word
};

// "Invalid Export Code 1" / "Invalid Export Code 2".
const char* LtgWarningText(TLtgWarning warning);

// Told of each damaged cell met on the way; the export goes on after it.
using TLtgWarningSink = std::function<void(TLtgWarning warning, int32_t nodeNumber)>;

// The whole .ltg file: Windows-1252 bytes with CR LF line ends.
std::string LtgText(const TMatrix& matrix, const TLtgWarningSink& warn = {});

// Writes the .ltg file of a system.
class TLtgWriter {
public:
    // Writes LtgText to `path` atomically: a failure leaves any previous file intact.
    bool write(const TMatrix& matrix, const QString& path, const TLtgWarningSink& warn = {});
    // After a failed write: the file and the system's reason.
    const QString& errorString() const { return m_error; }

private:
    QString m_error;
};

} // namespace zelvorn
