#pragma once

#include "CommandItems.h"

#include <QObject>

class QAction;
class QLabel;
class QStatusBar;

namespace zelvorn {

class GenerationRunner;
class MatrixDocument;
class SystemCodeDialog;

// The system codes: the status bar's panel with the code of the system on the
// map (marked "edited" once the system no longer is what its code makes), and
// the Matrix menu's commands that make a system from a code and copy the code.
class SystemCodeCommands : public QObject {
    Q_OBJECT

public:
    // Systems made from a code are made by `generation`; the code panel is
    // measured in the font of `statusBar`, which it is for; the dialog shows
    // over `window`.
    SystemCodeCommands(MatrixDocument& document, GenerationRunner& generation, HintSink showHint,
                       QStatusBar& statusBar, QWidget& window);

    QAction* createFromCodeItem() const { return m_createItem; }
    QAction* copyCodeItem() const { return m_copyItem; }
    // Status panel 2, for the window's status bar.
    QLabel* codePanel() const { return m_panel; }

    // A system from a typed code; its settings become the Preferences'.
    void createFromCode();
    void copySystemCode();

private:
    // The panel's text for a system edited since it was made from `code`.
    static QString editedCode(const QString& code);
    void showSystemCode();

    MatrixDocument& m_document;
    GenerationRunner& m_generation;
    HintSink m_showHint;
    QAction* m_createItem;
    QAction* m_copyItem;
    QLabel* m_panel;
    SystemCodeDialog* m_dialog;
};

} // namespace zelvorn
