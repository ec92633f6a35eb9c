/*
 * Shows an open or save dialog set up from the object's fields and stores the result back in them.
 * execute() takes the path from a preset answer if there is one, otherwise from a QFileDialog; a
 * non-empty path updates FileName and the shared folder. choose() swaps other values into the
 * fields for one call of execute().
 */
#include "FileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

#include <utility>

namespace zelvorn {

namespace {
// One static answer serves all FileDialog objects; it starts empty, which means real dialogs.
FileDialog::Answer& nextAnswer() {
    static FileDialog::Answer answer;
    return answer;
}

// "Archivos de Matriz|*.mat" becomes Qt's "Archivos de Matriz (*.mat)".
QString qtNameFilter(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList filters;
    // Parts are read in pairs: "A|*.a|B|*.b" gives "A (*.a);;B (*.b)", and a last part without a
    // pattern is dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts[i], parts[i + 1]);
    return filters.join(QStringLiteral(";;"));
}
} // namespace

void FileDialog::answerWith(Answer answer) {
    nextAnswer() = std::move(answer);
}

bool FileDialog::execute(QWidget* parent) {
    QString chosen;
    if (nextAnswer()) {
        chosen = nextAnswer()(*this);
    } else {
        QFileDialog dialog(parent);
        dialog.setNameFilter(qtNameFilter(Filter));
        dialog.setDefaultSuffix(DefaultExt);
        // With several formats on offer, a name typed without an extension takes
        // that of the filter chosen: "SVG drawing (*.svg)".
        QObject::connect(
            &dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
                static const QRegularExpression suffix(QStringLiteral("\\(\\*\\.(\\w+)\\)"));
                const QRegularExpressionMatch found = suffix.match(filter);
                // A filter with several patterns or "*.*" does not match and leaves the suffix as
                // it was.
                if (found.hasMatch())
                    dialog.setDefaultSuffix(found.captured(1));
            });
        if (m_kind == Kind::Open) {
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(QFileDialog::ExistingFile);
        } else {
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setFileMode(QFileDialog::AnyFile);
        }
        if (!m_lastFolder.isEmpty() && QDir(m_lastFolder).exists())
            dialog.setDirectory(m_lastFolder);
        if (!FileName.isEmpty())
            dialog.selectFile(QFileInfo(FileName).fileName());
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            chosen = dialog.selectedFiles().constFirst();
    }
    if (chosen.isEmpty())
        return false;
    FileName = chosen;
    m_lastFolder = QFileInfo(chosen).absolutePath();
    return true;
}

QString FileDialog::choose(QWidget* parent, const FileChoice& choice) {
    const QString ownFilter = std::exchange(Filter, choice.Filter);
    const QString ownExt = std::exchange(DefaultExt, choice.DefaultExt);
    const QString ownName = std::exchange(FileName, choice.FileName);
    // Taken before FileName is put back below. A cancelled dialog leaves FileName as proposed, so
    // KeepsName then keeps the proposal.
    const QString chosen = execute(parent) ? FileName : QString();
    Filter = ownFilter;
    DefaultExt = ownExt;
    if (!choice.KeepsName)
        FileName = ownName;
    return chosen;
}

} // namespace zelvorn
