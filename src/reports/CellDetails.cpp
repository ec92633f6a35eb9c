/*
 * Turns one grid cell into a single line of text. Connectors, pending cells and empty cells get a
 * fixed phrase, while a node gets several parts, each built by a small helper from the cell's
 * fields and joined with a middle dot. Codes without a word are shown by number.
 */
#include "CellDetails.h"

#include "model/Vocabulary.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <string>

namespace zelvorn {

namespace {

// The status bar's words, in the language of the program's windows; a program
// that installs no translation, as the tool, keeps them English.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(zelvorn::CellDetails)
};

QString codeWord(int32_t code) {
    switch (code) {
    case scBlue:
        return Words::tr("Blue");
    case scGreen:
        return Words::tr("Green");
    case scOrange:
        return Words::tr("Orange");
    case scRed:
        return Words::tr("Red");
    default:
        break;
    }
    return Words::tr("Code %1").arg(code);
}

QString grouped(int64_t value) {
    // The locale is fixed, so 4500 reads "4,500" whatever the user's regional settings are.
    static const QLocale English(QLocale::English, QLocale::UnitedStates);
    return English.toString(qlonglong(value));
}

QString codePart(const TMatrixCell& cell) {
    return codeWord(cell.SecurityCode) + QStringLiteral(" %1").arg(cell.SecurityRating);
}

QString icePart(const TMatrixCell& cell) {
    if (cell.IceType == 0)
        return Words::tr("No ICE");
    // IceName leaves the string alone for a code it does not know, so an empty name selects the
    // numbered wording.
    std::string name;
    IceName(cell.IceType, name);
    const QString shown = name.empty() ? Words::tr("Unknown ICE %1").arg(cell.IceType)
                                       : QString::fromLatin1(name.c_str());
    return shown + QStringLiteral(" %1").arg(cell.IceRating);
}

// The files the Cell Properties dialog would show: those with a value.
QString filesPart(const TMatrixCell& cell) {
    int files = 0;
    int64_t value = 0;
    // Values are stored in hundreds: 20 and 25 add up to 4500. The product is widened first so
    // that it cannot overflow 32 bits; zero and negative entries are not counted as files.
    for (const int32_t hundreds : cell.FileValue) {
        if (hundreds > 0) {
            ++files;
            value += int64_t(hundreds) * 100;
        }
    }
    if (files == 0)
        return Words::tr("no files");
    return (files == 1 ? Words::tr("%1 file, %2 NY") : Words::tr("%1 files, %2 NY"))
        .arg(files)
        .arg(grouped(value));
}

} // namespace

QString cellDetails(const TMatrix& matrix, int32_t col, int32_t row) {
    // The bounds check has to come before the cell is read. Note the order: this function takes
    // column then row, the matrix takes row then column.
    if (!matrix.insideGrid(row, col))
        return QString();
    const TMatrixCell& cell = matrix.cell(row, col);
    switch (cell.NodeType) {
    case ntVertConnector:
        return Words::tr("Vertical connector");
    case ntHorzConnector:
        return Words::tr("Horizontal connector");
    case ntPending:
        return Words::tr("Pending cell");
    // Said with its place, so that a screen reader tells one from the next.
    case ntEmpty:
        return Words::tr("Empty cell, row %1, column %2").arg(row).arg(col);
    default: break;
    }
    if (!isNode(cell.NodeType))
        return QString();
    QStringList parts{QStringLiteral("%1 %2")
                          .arg(QString::fromLatin1(nodeTypeWord(cell.NodeType)))
                          .arg(cell.NodeNumber),
                      codePart(cell), icePart(cell)};
    // Other node types get no files part, even if their cells hold file values.
    if (cell.NodeType == ntDS)
        parts << filesPart(cell);
    return parts.join(QStringLiteral(" \u00B7 "));
}

} // namespace zelvorn
