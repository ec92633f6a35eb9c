#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace zelvorn {

// An open or save dialog that keeps its filter, default extension and last file
// name between showings, as the window's two file dialogs do. Tests answer it
// in advance instead of driving a modal dialog.
class FileDialog {
public:
    enum class Kind { Open, Save };

    explicit FileDialog(Kind kind) : m_kind(kind) {}

    // "Description|*.pattern", as the program states its filters.
    QString Filter;
    QString DefaultExt;
    QString FileName;

    Kind kind() const { return m_kind; }

    // Shows the dialog; true with FileName set when the user chose a file.
    bool execute(QWidget* parent);

    // Tests: answers every dialog from now on (an empty answer cancels);
    // an empty function shows real dialogs again.
    using Answer = std::function<QString(const FileDialog&)>;
    static void answerWith(Answer answer);

private:
    Kind m_kind;
};

} // namespace zelvorn
