/*
 * Builds the dock's controls once and from then on refills them from the document. A selection
 * change or a document change leads to showCell, which records the cell in m_shownCell and fills
 * the fields through showField. In the other direction, a finished edit or a chosen list item goes
 * through commitEdit or commitChoice to the document's editNodeField, and a value that fails ends
 * in refuse. Each control's handler finds its Field by position in m_fields, so that list must
 * keep its order once built.
 */
#include "NodePanel.h"

#include "DockMemory.h"
#include "NodeRunState.h"
#include "document/CellSelection.h"
#include "document/MatrixDocument.h"
#include "model/NumberText.h"
#include "model/Vocabulary.h"
#include "model/Windows1252.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <string>

namespace zelvorn {

namespace {
// The kinds of cell in the order the type list shows them, with their codes.
const QList<int> TypeCodes{ntEmpty, ntSAN, ntSPU,           ntCPU,           ntDS,
                           ntSM,    ntIOP, ntVertConnector, ntHorzConnector, ntPending};

// Runs parallel to TypeCodes: addList pairs the two by position and showCell takes a heading from
// here by an index found there. A kind added to one needs its name or code at the same place in
// the other.
QStringList typeNames() {
    return {NodePanel::tr("Empty cell"),
            QStringLiteral("SAN"),
            QStringLiteral("SPU"),
            QStringLiteral("CPU"),
            QStringLiteral("DS"),
            QStringLiteral("SM"),
            QStringLiteral("IOP"),
            NodePanel::tr("Vertical connector"),
            NodePanel::tr("Horizontal connector"),
            NodePanel::tr("Pending cell")};
}

// The last code is included: codesUpTo(3) gives 0, 1, 2, 3, so the list of names that goes with it
// needs last + 1 entries.
QList<int> codesUpTo(int last) {
    QList<int> codes;
    for (int code = 0; code <= last; ++code)
        codes << code;
    return codes;
}

// A file's value is kept in hundreds and shown, typed and limited in NY.
bool inNy(TNodeFieldRef ref) {
    return ref.Field == TNodeField::FileValue;
}

QString fieldName(TNodeFieldRef ref) {
    switch (ref.Field) {
    case TNodeField::NodeType:
        return NodePanel::tr("Type");
    case TNodeField::NodeNumber:
        return NodePanel::tr("Number");
    case TNodeField::SecurityCode:
        return NodePanel::tr("Security code");
    case TNodeField::SecurityRating:
        return NodePanel::tr("Security rating");
    case TNodeField::IceType:
        return NodePanel::tr("ICE");
    case TNodeField::IceRating:
        return NodePanel::tr("ICE rating");
    case TNodeField::Message:
        return NodePanel::tr("Message");
    case TNodeField::FileName:
        return NodePanel::tr("File %1 name").arg(ref.File + 1);
    case TNodeField::FileSize:
        return NodePanel::tr("File %1 size").arg(ref.File + 1);
    case TNodeField::FileValue:
        return NodePanel::tr("File %1 value").arg(ref.File + 1);
    }
    return QString();
}

// As wide as the widest of its fields beside the vertical scroll bar, which
// the panel needs whenever it is shorter than its fields: whatever cell it
// shows, nothing is hidden to the right.
class FieldScroller : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override {
        // FieldsWidth is 0 until buildFields has measured the rows, so the hint is right only
        // after that.
        return QSize(FieldsWidth + verticalScrollBar()->sizeHint().width() + 2 * frameWidth(),
                     QScrollArea::sizeHint().height());
    }

    int FieldsWidth = 0;
};

QString limitsText(TNodeFieldRef ref) {
    // A file value's limits are given in NY, the unit the user types, and not in the stored
    // hundreds; commitEdit checks against the same limits.
    const TLimits limits = inNy(ref) ? TypedFileValueLimits : nodeFieldLimits(ref.Field);
    const QLocale locale;
    return NodePanel::tr("Allowed: %1 to %2")
        .arg(locale.toString(limits.Min), locale.toString(limits.Max));
}
} // namespace

NodePanel::NodePanel(MatrixDocument& document, QSettings& memory, QMainWindow* window)
    : QDockWidget(tr("Node Panel"), window), m_document(document) {
    setObjectName(QStringLiteral("nodePanel"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    // The fields have to exist before the first showCell below and before the signals are
    // connected, since showCell uses the labels and lists without checking them for null.
    buildFields();

    m_toggle = toggleViewAction();
    m_toggle->setObjectName(QStringLiteral("nodePanelAction"));
    m_toggle->setText(tr("&Node Panel"));
    m_toggle->setStatusTip(tr("Show the selected cell and edit its node"));
    m_toggle->setShortcut(QKeySequence(QStringLiteral("Ctrl+I")));
    // The window is dereferenced here, so it must not be null, even though a dock widget by itself
    // could do without a parent.
    rememberDock(*this, *window, memory, QStringLiteral("view/nodePanel"));

    connect(document.selection(), &CellSelection::selectionChanged, this, [this] { showCell(); });
    connect(&document, &MatrixDocument::changed, this, [this](DocumentChange what, int index) {
        // A change to a cell other than the one shown is skipped, as a reload would hide refusals
        // and overwrite text still being typed. A cell change with a negative index names no
        // single cell, so it reloads like the remaining kinds of change.
        if (what == DocumentChange::Reveal ||
            (what == DocumentChange::Cell && index >= 0 && index != m_shownCell))
            return;
        showCell();
    });
    showCell();
}

void NodePanel::buildFields() {
    auto* contents = new QWidget;
    auto* layout = new QVBoxLayout(contents);
    auto* scroller = new FieldScroller(this);
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidget(contents);
    // Set before any field is made: addRefusal, addList and addEdit take widget() as the parent of
    // their controls, and the layouts move those to their final parent later.
    setWidget(scroller);

    m_heading = new QLabel(contents);
    m_heading->setObjectName(QStringLiteral("nodeHeading"));
    QFont bold = m_heading->font();
    bold.setBold(true);
    m_heading->setFont(bold);
    m_place = new QLabel(contents);
    m_place->setObjectName(QStringLiteral("nodePlace"));
    m_place->setWordWrap(true);
    layout->addWidget(m_heading);
    layout->addWidget(m_place);

    // Each field with its caption before it and, after it, why a value was refused.
    m_cellFields = new QWidget(contents);
    auto* grid = new QGridLayout(m_cellFields);
    grid->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    const auto placeRow = [&](const QString& text, QWidget* control, QLabel* refusal) {
        auto* label = new QLabel(text, m_cellFields);
        label->setBuddy(control);
        control->setAccessibleName(text);
        grid->addWidget(label, row, 0);
        grid->addWidget(control, row, 1);
        if (refusal)
            grid->addWidget(refusal, row, 2);
        // Every row but the type's is a node's alone.
        if (row > 0)
            m_nodeOnly << label << control;
        // The row counter also decides what is hidden for a cell that is no node: row 0 alone
        // stays out of m_nodeOnly, so the type has to be placed first.
        ++row;
    };
    const auto newField = [this](TNodeField which, int file, QLabel* refusal) -> Field& {
        // The reference points into m_fields and would dangle if the vector grew, which the
        // reserve below prevents. A null refusal gives the field a label of its own; the data
        // files pass in one they share.
        Field& field = m_fields.emplace_back(Field{{which, file}});
        field.Refusal = refusal ? refusal : addRefusal();
        return field;
    };
    const auto listRow = [&](TNodeField which, const QStringList& items, const QList<int>& codes) {
        Field& field = newField(which, 0, nullptr);
        QComboBox* list = addList(field, items, codes);
        placeRow(fieldName(field.Ref), list, field.Refusal);
        return list;
    };
    const auto editRow = [&](TNodeField which, int maxLength) {
        Field& field = newField(which, 0, nullptr);
        placeRow(fieldName(field.Ref), addEdit(field, maxLength), field.Refusal);
    };
    // Room for every field: they are found by their place in the list.
    m_fields.reserve(7 + 3 * FilesPerCell);

    // Kept in m_typeList because showCell sets this list for cells that are no node too, when
    // showField is not called.
    m_typeList = listRow(TNodeField::NodeType, typeNames(), TypeCodes);
    editRow(TNodeField::NodeNumber, 0);
    // In the order of the codes, scBlue to scRed.
    const QStringList codes{tr("Blue"), tr("Green"), tr("Orange"), tr("Red")};
    listRow(TNodeField::SecurityCode, codes, codesUpTo(scRed));
    editRow(TNodeField::SecurityRating, 0);
    // Item 0 stands for code 0, and the loop adds the names from code 1 on, so each item's
    // position equals its code and codesUpTo(MaxIceCode) matches in length.
    QStringList ices{tr("No ICE")};
    for (int ice = 1; ice <= MaxIceCode; ++ice) {
        std::string name;
        IceName(ice, name);
        ices << QString::fromLatin1(name.c_str());
    }
    listRow(TNodeField::IceType, ices, codesUpTo(MaxIceCode));
    editRow(TNodeField::IceRating, 0);
    editRow(TNodeField::Message, MessageCapacity);
    grid->setColumnStretch(1, 1);
    layout->addWidget(m_cellFields);

    auto* files = new QGroupBox(tr("Data files"), contents);
    files->setObjectName(QStringLiteral("dataFiles"));
    m_fileFields = files;
    auto* fileGrid = new QGridLayout(files);
    fileGrid->addWidget(new QLabel(tr("Name"), files), 0, 1);
    fileGrid->addWidget(new QLabel(tr("Size (Mp)"), files), 0, 2);
    fileGrid->addWidget(new QLabel(tr("Value (NY)"), files), 0, 3);
    // One label serves all the file fields; refuse puts the field's name in front of the limits to
    // tell which of them is meant.
    m_fileRefusal = addRefusal();
    for (int file = 0; file < FilesPerCell; ++file) {
        auto* label = new QLabel(tr("File %1").arg(file + 1), files);
        fileGrid->addWidget(label, file + 1, 0);
        int column = 1;
        for (TNodeField which :
             {TNodeField::FileName, TNodeField::FileSize, TNodeField::FileValue}) {
            Field& field = newField(which, file, m_fileRefusal);
            QLineEdit* edit = addEdit(field, which == TNodeField::FileName ? FileNameCapacity : 0);
            edit->setAccessibleName(fieldName(field.Ref));
            if (which == TNodeField::FileName)
                label->setBuddy(edit);
            fileGrid->addWidget(edit, file + 1, column++);
        }
    }
    fileGrid->setColumnStretch(1, 2);
    fileGrid->setColumnStretch(2, 1);
    fileGrid->setColumnStretch(3, 1);
    // Row 0 holds the column titles and the files take rows 1 to FilesPerCell, so the refusal goes
    // in the row after them, across all four columns.
    fileGrid->addWidget(m_fileRefusal, FilesPerCell + 1, 0, 1, 4);
    layout->addWidget(files);
    m_runState = new NodeRunState(m_document, contents);
    layout->addWidget(m_runState);
    layout->addStretch(1);
    // Measured while every row shows: a node's and a DS's count even while the
    // cell shown hides them.
    const QMargins margins = layout->contentsMargins();
    scroller->FieldsWidth =
        std::max(m_cellFields->sizeHint().width(), m_fileFields->sizeHint().width()) +
        margins.left() + margins.right();
}

QLabel* NodePanel::addRefusal() {
    auto* label = new QLabel(widget());
    label->setObjectName(QStringLiteral("refusal"));
    label->setWordWrap(true);
    QPalette warning = label->palette();
    warning.setColor(QPalette::WindowText, QColor(176, 0, 0));
    label->setPalette(warning);
    label->hide();
    return label;
}

QComboBox* NodePanel::addList(Field& field, const QStringList& items, const QList<int>& codes) {
    auto* list = new QComboBox(widget());
    // The code travels as the item's data, so commitChoice and showField work with codes and do
    // not depend on where an item stands in the list.
    for (qsizetype i = 0; i < items.size(); ++i)
        list->addItem(items[i], codes[i]);
    field.List = list;
    // The caller must have just added this field, as its position is taken to be the last. The
    // position is captured and looked up again at each signal.
    const size_t at = m_fields.size() - 1;
    // The activated signal comes only from the user's choice; setCurrentIndex in showCell and
    // showField does not raise it, so showing a cell commits nothing.
    connect(list, &QComboBox::activated, this,
            [this, at](int index) { commitChoice(m_fields[at], index); });
    return list;
}

QLineEdit* NodePanel::addEdit(Field& field, int maxLength) {
    auto* edit = new QLineEdit(widget());
    // A maximum of 0 means no length is set here. The number fields pass 0 and rely on the limits
    // checked when the edit is committed.
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    field.Edit = edit;
    const size_t at = m_fields.size() - 1;
    // The signal comes with Enter as well as with loss of focus, so one edit can be reported
    // twice; commitEdit finds the second equal to the stored value and makes no further edit.
    connect(edit, &QLineEdit::editingFinished, this, [this, at] { commitEdit(m_fields[at]); });
    edit->installEventFilter(this);
    return edit;
}

const NodePanel::Field* NodePanel::findField(TNodeFieldRef ref) const {
    for (const Field& field : m_fields)
        if (field.Ref == ref)
            return &field;
    return nullptr;
}

QWidget* NodePanel::fieldWidget(TNodeFieldRef ref) const {
    const Field* field = findField(ref);
    if (!field)
        return nullptr;
    return field->Edit ? static_cast<QWidget*>(field->Edit) : field->List;
}

QString NodePanel::refusalOf(TNodeFieldRef ref) const {
    const Field* field = findField(ref);
    // File fields share a label, so its "field" property, set by refuse, must hold this field's
    // position before the text counts as this field's. Visibility is asked relative to the
    // scroller, so a refusal is still reported while the dock itself is hidden.
    return field && field->Refusal->property("field").toInt() == int(field - m_fields.data()) &&
                   field->Refusal->isVisibleTo(widget())
               ? field->Refusal->text()
               : QString();
}

void NodePanel::showCell() {
    const int index = m_document.selection()->selectedCell();
    // Recorded before anything is filled in, because showField reads its cell from m_shownCell and
    // the commit methods write to it.
    m_shownCell = index;
    for (const Field& field : m_fields)
        field.Refusal->hide();
    if (index < 0) {
        m_heading->setText(tr("No cell selected"));
        m_place->setText(tr("Click a cell of the map, or move with the arrow keys while the map "
                            "has the focus."));
        m_cellFields->hide();
        m_fileFields->hide();
        m_runState->showCell(-1);
        return;
    }
    const TMatrix& matrix = m_document.matrix();
    const TMatrixCell& cell = matrix.CellList[index];
    const bool node = isNode(cell.NodeType);
    // The result is -1 for a code that TypeCodes lacks. The heading then shows the bare code, and
    // setting the list to -1 leaves it blank.
    const int kind = TypeCodes.indexOf(cell.NodeType);
    m_heading->setText(node ? QStringLiteral("%1 %2")
                                  .arg(QString::fromLatin1(nodeTypeWord(cell.NodeType)))
                                  .arg(cell.NodeNumber)
                       : kind >= 0 ? typeNames()[kind]
                                   : tr("Unknown cell %1").arg(cell.NodeType));
    // Rows and columns count from 0, with the cells stored row by row: index 25 in a grid 10 wide
    // is row 2, column 5.
    m_place->setText(
        tr("Row %1, column %2").arg(index / matrix.GridWidth()).arg(index % matrix.GridWidth()));
    m_cellFields->show();
    for (QWidget* part : m_nodeOnly)
        part->setVisible(node);
    m_typeList->setEnabled(node);
    // A node becomes another kind of node here; what else a cell becomes is
    // the Cell Properties dialog's business.
    auto* kinds = static_cast<QStandardItemModel*>(m_typeList->model());
    // Items were added in the order of TypeCodes, so the same index serves both. Items that are no
    // node stay in the list, disabled, so that such a cell can still show its kind.
    for (int i = 0; i < TypeCodes.size(); ++i)
        kinds->item(i)->setEnabled(isNode(TypeCodes[i]));
    m_typeList->setCurrentIndex(kind);
    m_fileFields->setVisible(cell.NodeType == ntDS);
    m_runState->showCell(index);
    // For other cells the fields keep their old text; they are hidden, and commitEdit ignores
    // them.
    if (node)
        for (const Field& field : m_fields)
            showField(field);
}

void NodePanel::showField(const Field& field) {
    const TNodeFieldValue value =
        nodeFieldValue(m_document.matrix().CellList[m_shownCell], field.Ref);
    if (field.List) {
        // A code without an item makes findData return -1, which blanks the list and does not show
        // a wrong choice.
        field.List->setCurrentIndex(field.List->findData(std::get<int32_t>(value)));
    } else if (const std::string* text = std::get_if<std::string>(&value)) {
        field.Edit->setText(fromWindows1252(*text));
    } else {
        // Widened to 64 bits before the multiplication: a stored 30000000 becomes 3000000000 NY,
        // more than 32 bits can hold.
        const int64_t number = std::get<int32_t>(value);
        field.Edit->setText(QString::number(inNy(field.Ref) ? number * 100 : number));
    }
}

void NodePanel::commitEdit(const Field& field) {
    // Leaving a field can report an edit when no node is shown any more; without this check the
    // cell list would be read at -1, or a node's field written to another kind of cell.
    if (m_shownCell < 0 || !isNode(m_document.matrix().CellList[m_shownCell].NodeType))
        return;
    const TNodeFieldValue stored =
        nodeFieldValue(m_document.matrix().CellList[m_shownCell], field.Ref);
    TNodeFieldValue typed;
    if (isTextField(field.Ref.Field)) {
        typed = toWindows1252(field.Edit->text());
    } else {
        std::optional<double> number = readDecimal(field.Edit->text());
        // The limits are checked in NY before the division: 12300 typed becomes 123 stored. A
        // value outside them turns into no number at all and is refused below together with
        // unreadable text.
        if (number && inNy(field.Ref))
            number =
                TypedFileValueLimits.allows(*number) ? std::optional(*number / 100) : std::nullopt;
        const std::optional<int32_t> whole =
            number ? roundHalfEvenWithin(*number, std::numeric_limits<int32_t>::min(),
                                         std::numeric_limits<int32_t>::max())
                   : std::nullopt;
        if (!whole) {
            refuse(field);
            return;
        }
        typed = *whole;
    }
    // An earlier refusal goes as soon as the text can be read as a value; if the document turns
    // the value down, refuse brings the label back.
    field.Refusal->hide();
    // Leaving a field as it was is no edit, whatever the file brought into it.
    if (typed == stored) {
        // Shows the stored value again, so that another way of writing the same number, or spaces
        // around it, does not stay in the field.
        showField(field);
        return;
    }
    // The limits of the other fields are not checked in this method; the document's answer
    // decides, and false leads to the refusal.
    if (!m_document.editNodeField(m_shownCell, field.Ref, typed))
        refuse(field);
}

void NodePanel::commitChoice(const Field& field, int index) {
    if (m_shownCell < 0 || index < 0)
        return;
    const TNodeFieldValue chosen = int32_t(field.List->itemData(index).toInt());
    // Choosing the item already set is no edit, so the document is asked only when the code
    // differs.
    if (chosen != nodeFieldValue(m_document.matrix().CellList[m_shownCell], field.Ref) &&
        !m_document.editNodeField(m_shownCell, field.Ref, chosen))
        refuse(field);
}

void NodePanel::refuse(const Field& field) {
    const bool shared = field.Refusal == m_fileRefusal;
    field.Refusal->setText(
        shared ? QStringLiteral("%1: %2").arg(fieldName(field.Ref), limitsText(field.Ref))
               : limitsText(field.Ref));
    // The subtraction gives the field's position, so the argument must be an element of m_fields
    // and not a copy.
    field.Refusal->setProperty("field", int(&field - m_fields.data()));
    field.Refusal->show();
    // Puts the stored value back in the control, so what was refused does not remain there to be
    // committed again when the field is left.
    showField(field);
}

bool NodePanel::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        for (const Field& field : m_fields) {
            if (field.Edit == watched && m_shownCell >= 0) {
                field.Refusal->hide();
                showField(field);
                // Reports the key as handled, so Esc in a field only restores that field and goes
                // no further. With no cell shown there is no stored value, and the key takes its
                // usual way.
                return true;
            }
        }
    }
    return QDockWidget::eventFilter(watched, event);
}

} // namespace zelvorn
