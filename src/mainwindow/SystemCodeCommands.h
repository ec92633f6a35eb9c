#pragma once

#include <QObject>

class QAction;
class QLabel;

namespace zelvorn {

class MainWindow;
class MatrixDocument;
class SystemCodeDialog;

// The system codes: the status bar's panel with the code of the system on the
// map, and the Matrix menu's commands that make a system from a code and copy
// the code.
class SystemCodeCommands : public QObject {
    Q_OBJECT

public:
    SystemCodeCommands(MatrixDocument& document, MainWindow& window);

    QAction* createFromCodeItem() const { return m_createItem; }
    QAction* copyCodeItem() const { return m_copyItem; }
    // Status panel 2, for the window's status bar.
    QLabel* codePanel() const { return m_panel; }

    // A system from a typed code; its settings become the Preferences'.
    void createFromCode();
    void copySystemCode();

private:
    void showSystemCode();

    MatrixDocument& m_document;
    MainWindow& m_window;
    QAction* m_createItem;
    QAction* m_copyItem;
    QLabel* m_panel;
    SystemCodeDialog* m_dialog;
};

} // namespace zelvorn
