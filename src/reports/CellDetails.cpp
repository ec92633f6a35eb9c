#include "CellDetails.h"

#include "model/Vocabulary.h"

#include <QLocale>
#include <QStringList>

#include <string>

namespace zelvorn {

namespace {

QString grouped(int64_t value) {
    static const QLocale English(QLocale::English, QLocale::UnitedStates);
    return English.toString(qlonglong(value));
}

QString codePart(const TMatrixCell& cell) {
    const QString word = QString::fromLatin1(securityCodeWord(cell.SecurityCode));
    return (word.isEmpty() ? QStringLiteral("Code %1").arg(cell.SecurityCode) : word) +
           QStringLiteral(" %1").arg(cell.SecurityRating);
}

QString icePart(const TMatrixCell& cell) {
    if (cell.IceType == 0)
        return QStringLiteral("No ICE");
    std::string name;
    IceName(cell.IceType, name);
    const QString shown = name.empty() ? QStringLiteral("Unknown ICE %1").arg(cell.IceType)
                                       : QString::fromLatin1(name.c_str());
    return shown + QStringLiteral(" %1").arg(cell.IceRating);
}

// The files the Cell Properties dialog would show: those with a value.
QString filesPart(const TMatrixCell& cell) {
    int files = 0;
    int64_t value = 0;
    for (const int32_t hundreds : cell.FileValue) {
        if (hundreds > 0) {
            ++files;
            value += int64_t(hundreds) * 100;
        }
    }
    if (files == 0)
        return QStringLiteral("no files");
    return QStringLiteral("%1 %2, %3 NY")
        .arg(files)
        .arg(files == 1 ? QStringLiteral("file") : QStringLiteral("files"))
        .arg(grouped(value));
}

} // namespace

QString cellDetails(const TMatrix& matrix, int32_t col, int32_t row) {
    if (!matrix.insideGrid(row, col))
        return QString();
    const TMatrixCell& cell = matrix.cell(row, col);
    switch (cell.NodeType) {
    case ntVertConnector: return QStringLiteral("Vertical connector");
    case ntHorzConnector: return QStringLiteral("Horizontal connector");
    case ntPending: return QStringLiteral("Pending cell");
    // Said with its place, so that a screen reader tells one from the next.
    case ntEmpty:
        return QStringLiteral("Empty cell, row %1, column %2").arg(row).arg(col);
    default: break;
    }
    if (!isNode(cell.NodeType))
        return QString();
    QStringList parts{QStringLiteral("%1 %2")
                          .arg(QString::fromLatin1(nodeTypeWord(cell.NodeType)))
                          .arg(cell.NodeNumber),
                      codePart(cell), icePart(cell)};
    if (cell.NodeType == ntDS)
        parts << filesPart(cell);
    return parts.join(QStringLiteral(" \u00B7 "));
}

} // namespace zelvorn
