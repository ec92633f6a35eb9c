#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace zelvorn {

// One use of a dialog for a kind of file it does not keep: the filter, default
// extension and proposed name it shows with.
struct FileChoice {
    QString Filter;
    QString DefaultExt;
    QString FileName;
    // The name proposed or chosen stays in the dialog afterwards, so that its
    // next showing proposes it; otherwise the dialog's own name comes back.
    bool KeepsName = false;
};

// Shows the window's save dialog set up for one use; the chosen file, empty
// when the user cancelled.
using SaveFileChooser = std::function<QString(const FileChoice& choice)>;

// An open or save dialog that keeps its filter, default extension and last file
// name between showings, as the window's two file dialogs do. Every dialog
// opens in the folder one of them was last used in, which `lastFolder`
// (owned by the caller) holds. Tests answer it in advance instead of driving a
// modal dialog.
class FileDialog {
public:
    enum class Kind { Open, Save };

    FileDialog(Kind kind, QString& lastFolder) : m_kind(kind), m_lastFolder(lastFolder) {}

    // "Description|*.pattern", as the program states its filters.
    QString Filter;
    QString DefaultExt;
    // Proposed by its name alone: the folder is the last one used.
    QString FileName;

    Kind kind() const { return m_kind; }
    // Where the dialog opens; empty for the working folder.
    const QString& folder() const { return m_lastFolder; }

    // Shows the dialog; true with FileName set, and the folder noted as the
    // last used, when the user chose a file.
    bool execute(QWidget* parent);

    // Shows the dialog set up for `choice`; its own filter and default
    // extension come back however it ends, and its file name too unless the
    // choice keeps it. The chosen file; empty when the user cancelled.
    QString choose(QWidget* parent, const FileChoice& choice);

    // Tests: answers every dialog from now on (an empty answer cancels);
    // an empty function shows real dialogs again.
    using Answer = std::function<QString(const FileDialog&)>;
    static void answerWith(Answer answer);

private:
    Kind m_kind;
    QString& m_lastFolder;
};

} // namespace zelvorn
