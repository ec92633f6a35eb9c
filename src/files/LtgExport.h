#pragma once

#include "model/Matrix.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zelvorn {

// Only a damaged matrix file brings these; the cell is still written, its Type value
// without the word that cannot be named. An unknown IceType is written as
// "Unknown ICE <code>" without a warning.
enum class TLtgWarning {
    InvalidExportCode1, // a numbered cell whose NodeType is not a node: no type word
    InvalidExportCode2, // a SecurityCode outside 0..3: no code word
};

// "Invalid Export Code 1" / "Invalid Export Code 2", the source texts of their
// translations in the context "zelvorn::LtgExport".
const char* ltgWarningText(TLtgWarning warning);

// Told of each damaged cell met on the way; the export goes on after it.
using TLtgWarningSink = std::function<void(TLtgWarning warning, int32_t nodeNumber)>;

// The whole .ltg file. No value holds CR, LF or NUL, which would let a message
// or a file name start lines of its own: each is written as a blank.
struct TLtgText {
    std::string Bytes; // Windows-1252, CR LF line ends
    // The nodes whose message or data-file names had such characters, ascending.
    std::vector<int32_t> BlankedNodes;
};

TLtgText ltgText(const TMatrix& matrix, const TLtgWarningSink& warn = {});

// Tells the user which nodes were changed: "Line breaks and NUL characters were
// written as blanks in the texts of nodes 3, 7."
QString blankedNodesText(const std::vector<int32_t>& nodes);

// Writes the .ltg file of a system.
class LtgWriter {
public:
    // Writes LtgText to `path` atomically: a failure leaves any previous file intact.
    bool write(const TMatrix& matrix, const QString& path, const TLtgWarningSink& warn = {});
    // After a failed write: the file and the system's reason.
    const QString& errorString() const { return m_error; }
    // Of the last write, whether or not the file was saved: see TLtgText.
    const std::vector<int32_t>& blankedNodes() const { return m_blankedNodes; }

private:
    QString m_error;
    std::vector<int32_t> m_blankedNodes;
};

} // namespace zelvorn
