#pragma once

#include "model/Run.h"

#include <QGroupBox>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace zelvorn {

class MatrixDocument;

// The Node panel's part for the run: what the runners did to the node shown
// (its four marks, the files taken) and the game master's note on it. A
// mark's check and the note, when left or on Enter, are each one undo step.
class NodeRunState : public QGroupBox {
    Q_OBJECT
public:
    NodeRunState(MatrixDocument& document, QWidget* parent);

    // Shows the run state of the node at `cell`, or hides for a cell that is none.
    void showCell(int cell);

    QCheckBox* markBox(TNodeMark mark) const { return m_marks[size_t(mark)]; }
    QLabel* filesLabel() const { return m_files; }
    QLineEdit* noteBox() const { return m_note; }
    // Why the last change was refused; empty when it was not.
    QString refusal() const;

private:
    void toggle(TNodeMark mark);
    void commitNote();

    MatrixDocument& m_document;
    int m_cell = -1;
    std::array<QCheckBox*, 4> m_marks{};
    QLabel* m_files;
    QLineEdit* m_note;
    QLabel* m_refusal;
};

} // namespace zelvorn
