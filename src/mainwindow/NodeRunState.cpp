/*
 * Shows the run's marks, taken files and note for one node and sends the user's changes to the
 * document. showCell is the one way in: it fills the controls from the document's run and
 * remembers the cell, and toggle and commitNote then act on that cell. A change the document turns
 * down leaves its reason in the refusal label.
 */
#include "NodeRunState.h"

#include "RunWording.h"
#include "document/MatrixDocument.h"
#include "model/Windows1252.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QStringList>

namespace zelvorn {

NodeRunState::NodeRunState(MatrixDocument& document, QWidget* parent)
    : QGroupBox(tr("Run"), parent), m_document(document), m_files(new QLabel(this)),
      m_note(new QLineEdit(this)), m_refusal(new QLabel(this)) {
    setObjectName(QStringLiteral("nodeRunState"));
    const struct {
        TNodeMark Mark;
        const char* Name;
        QString Caption;
    } marks[] = {
        {TNodeMark::Visited, "visitedBox", tr("Visited")},
        {TNodeMark::BrokenIn, "brokenInBox", tr("Broken in")},
        {TNodeMark::IceDefeated, "iceDefeatedBox", tr("ICE defeated")},
        {TNodeMark::Crashed, "crashedBox", tr("Crashed")},
    };
    auto* grid = new QGridLayout(this);
    for (const auto& mark : marks) {
        auto* box = new QCheckBox(mark.Caption, this);
        box->setObjectName(QLatin1String(mark.Name));
        const TNodeMark which = mark.Mark;
        // Only what the user clicks is an event; showing a node changes nothing.
        connect(box, &QCheckBox::clicked, this, [this, which] { toggle(which); });
        // The mark's value places its box, two to a row: value 3 goes to row 1, column 1. It is
        // also the index into m_marks, so the values must fit that array.
        const int at = int(which);
        grid->addWidget(box, at / 2, at % 2);
        m_marks[size_t(which)] = box;
    }
    m_files->setObjectName(QStringLiteral("filesTakenLabel"));
    m_files->setWordWrap(true);
    grid->addWidget(m_files, 2, 0, 1, 2);
    auto* caption = new QLabel(tr("Note:"), this);
    caption->setBuddy(m_note);
    m_note->setObjectName(QStringLiteral("runNoteBox"));
    m_note->setAccessibleName(tr("Run note"));
    m_note->setMaxLength(RunMaxTextLength);
    connect(m_note, &QLineEdit::editingFinished, this, &NodeRunState::commitNote);
    grid->addWidget(caption, 3, 0, 1, 2);
    grid->addWidget(m_note, 4, 0, 1, 2);
    m_refusal->setObjectName(QStringLiteral("runRefusal"));
    m_refusal->setWordWrap(true);
    m_refusal->hide();
    grid->addWidget(m_refusal, 5, 0, 1, 2);
}

QString NodeRunState::refusal() const {
    // Asked relative to this box, so the text is found even while the box or the dock around it is
    // hidden.
    return m_refusal->isVisibleTo(this) ? m_refusal->text() : QString();
}

void NodeRunState::showCell(int cell) {
    const TMatrix& matrix = m_document.matrix();
    if (cell < 0 || !isNode(matrix.CellList[size_t(cell)].NodeType)) {
        // With no cell remembered, commitNote does nothing, and the next node shown counts as a
        // new one and clears an old refusal.
        m_cell = -1;
        hide();
        return;
    }
    // Redrawing the same cell keeps the refusal; toggle relies on this, as it calls showCell right
    // after setting the text.
    if (cell != m_cell)
        m_refusal->hide();
    m_cell = cell;
    const TMatrixCell& node = matrix.CellList[size_t(cell)];
    const TNodeState& state = m_document.run().stateOf(cell);
    for (TNodeMark mark :
         {TNodeMark::Visited, TNodeMark::BrokenIn, TNodeMark::IceDefeated, TNodeMark::Crashed})
        markBox(mark)->setChecked(hasMark(state, mark));
    // A node without ICE cannot be given this mark, but one that already has it keeps the box
    // enabled so that it can be cleared.
    markBox(TNodeMark::IceDefeated)->setEnabled(node.IceType != 0 || state.IceDefeated);
    QStringList copied;
    QStringList erased;
    for (int file = 0; file < FilesPerCell; ++file) {
        const QString name = fromWindows1252(node.FileName[size_t(file)].view());
        // A file without a name is listed by its number counted from 1, so index 2 reads "File 3".
        const QString shown = name.isEmpty() ? tr("File %1").arg(file + 1) : name;
        if (state.FilesCopied[size_t(file)])
            copied << shown;
        if (state.FilesErased[size_t(file)])
            erased << shown;
    }
    QString files;
    if (node.NodeType == ntDS)
        files = copied.isEmpty() ? tr("No files taken")
                                 : tr("Copied: %1 (%2 NY)")
                                       .arg(copied.join(QStringLiteral(", ")),
                                            QLocale().toString(qlonglong(
                                                zelvorn::copiedWorth(node, state.FilesCopied))));
    if (!erased.isEmpty())
        files += (files.isEmpty() ? QString() : QStringLiteral("\n")) +
                 tr("Erased: %1").arg(erased.join(QStringLiteral(", ")));
    m_files->setText(files);
    m_files->setVisible(!files.isEmpty());
    // While the note has the focus its text is left alone, so a redraw does not overwrite what is
    // being typed.
    if (!m_note->hasFocus())
        m_note->setText(QString::fromStdString(state.Note));
    show();
}

void NodeRunState::toggle(TNodeMark mark) {
    // Copied first, so the redraw below goes to the cell that was clicked even if m_cell changes
    // during the call.
    const int cell = m_cell;
    const MatrixDocument::RunResult toggled = m_document.toggleMark(cell, mark);
    if (!toggled) {
        m_refusal->setText(runRefusalText(toggled.why()));
        m_refusal->show();
    }
    // The click has already flipped the box; after a refusal this sets it back to the document's
    // mark.
    showCell(cell);
}

void NodeRunState::commitNote() {
    if (m_cell < 0)
        return;
    const QString note = m_note->text().trimmed();
    // The note is compared after trimming, so leaving the field unchanged, or with only spaces
    // added at its ends, sends nothing to the document.
    if (note == QString::fromStdString(m_document.run().stateOf(m_cell).Note))
        return;
    const int cell = m_cell;
    const MatrixDocument::RunResult set = m_document.setNote(cell, note);
    if (!set) {
        m_refusal->setText(runRefusalText(set.why()));
        m_refusal->show();
    }
}

} // namespace zelvorn
