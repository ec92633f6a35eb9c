#pragma once

#include "model/SystemCode.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace zelvorn {

// "Create from Code": one line for a system code. Enter creates, Esc cancels;
// a code that cannot be read keeps the dialog open and says which field is
// wrong and what it takes.
class SystemCodeDialog : public QDialog {
    Q_OBJECT
public:
    explicit SystemCodeDialog(QWidget* parent = nullptr);

    // Shows `code` selected, so that typing replaces it.
    void setCode(const QString& code);
    // The code the dialog was accepted with.
    const TSystemCode& code() const { return m_code; }
    // What is wrong with the code last tried; empty while nothing is.
    QString errorText() const;
    // The controls, for driving the dialog from outside.
    QLineEdit* codeEdit() const { return m_edit; }
    QLabel* errorLabel() const { return m_error; }
    QPushButton* createButton() const { return m_createButton; }

private:
    void tryAccept();

    QLineEdit* m_edit;
    QLabel* m_error;
    QPushButton* m_createButton;
    TSystemCode m_code;
};

} // namespace zelvorn
