#pragma once

#include "model/Matrix.h"
#include "model/RevealSet.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

class QSettings;

namespace zelvorn {

// The system an earlier version of the program kept in its data folder when it
// ended with unsaved changes (unsaved.mat, its sidecar and a label in
// zelvorn.ini). Read once, it becomes a journal like any other.
class UnsavedSystem {
public:
    struct Kept {
        QDateTime Time;   // when it was kept
        QString FileName; // the file it had come from, if any
    };

    UnsavedSystem(const QString& folder, QSettings& settings);

    // What is kept, when a system is.
    std::optional<Kept> kept() const;
    // The kept system, its ratings lock included; null with errorString() set
    // when it cannot be read.
    std::unique_ptr<TMatrix> read();
    // What the players were shown of the kept system `matrix`; nothing when
    // that cannot be read.
    TRevealSet readRevealed(const TMatrix& matrix) const;
    void discard();

    const QString& errorString() const { return m_error; }

private:
    QString matrixPath() const;

    QString m_folder;
    QSettings& m_settings;
    QString m_error;
};

} // namespace zelvorn
