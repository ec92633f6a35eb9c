#pragma once

#include "model/CellEdit.h"
#include "model/MatrixCell.h"

#include <QDialog>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zelvorn {

class MatrixDocument;

// The Cell Properties dialog: shows the document's current cell and stores
// every control back into it when it is left. "&Exit" is its only way out, and
// Esc presses it.
class CellPropertiesDialog : public QDialog {
    Q_OBJECT
public:
    explicit CellPropertiesDialog(MatrixDocument& document, QWidget* parent = nullptr);

    // The cell the dialog shows and stores into the next time it opens.
    void setCell(int index) { m_index = index; }
    int cell() const { return m_index; }

    // The controls, for what drives the dialog from outside.
    QComboBox* typeList() const { return m_typeList; }
    QPushButton* exitButton() const { return m_exitButton; }

public slots:
    // Esc and the window manager's close leave through "&Exit", storing.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void loadCell();
    void enableForType();
    // The check a value or size box gets when the user leaves it; `file` is 0..5.
    void checkFileBox(TFileBox kind, int file);
    void storeAndClose();

    void returnFocusTo(QLineEdit* box);
    TCellEntry entryFromControls() const;

    MatrixDocument& m_document;
    int m_index = 0;
    bool m_returningFocus = false;

    QLabel* m_nodeLabel;
    QLineEdit* m_messageBox;
    QComboBox* m_typeList;
    QComboBox* m_codeList;
    QComboBox* m_ratingList;
    QComboBox* m_iceList;
    QGroupBox* m_filesGroup;
    std::array<QLabel*, 3> m_columnHeads{};
    std::array<QLineEdit*, FilesPerCell> m_fileNameBoxes{};
    std::array<QLineEdit*, FilesPerCell> m_fileSizeBoxes{};
    std::array<QLineEdit*, FilesPerCell> m_fileValueBoxes{};
    QPushButton* m_exitButton;
};

} // namespace zelvorn
