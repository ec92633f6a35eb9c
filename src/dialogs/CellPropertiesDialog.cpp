/*
 * Edits one matrix cell through controls at fixed positions and moves its data both ways. Showing
 * the dialog fills the controls from the document's cell at m_index; leaving it gathers them into
 * a TCellEntry for the document, which may refuse it and so keep the dialog open. In between, an
 * event filter checks size and value boxes as the focus leaves them, and the node type decides
 * which controls are enabled. The index must not change while the dialog is open, or one cell's
 * contents would be stored into another.
 */
#include "CellPropertiesDialog.h"

#include "DialogLook.h"
#include "MessageBoxes.h"
#include "document/MatrixDocument.h"
#include "model/Limits.h"
#include "model/Vocabulary.h"
#include "model/Windows1252.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <string>
#include <utility>

namespace zelvorn {

namespace {
constexpr int FileRowTop = 40;
constexpr int FileRowStep = 24;

// What leaving a value or a size box says about a text it cannot take.
struct BoxMessages {
    QString NotANumber;
    QString OutOfRange;
};

BoxMessages messagesFor(TFileBox kind) {
    if (kind == TFileBox::Value)
        return {CellPropertiesDialog::tr("Valor Invalido"),
                CellPropertiesDialog::tr("El valor debe estar comprendido entre %1 y %2")
                    .arg(TypedFileValueLimits.Min)
                    .arg(TypedFileValueLimits.Max)};
    return {CellPropertiesDialog::tr("Invalid value"),
            CellPropertiesDialog::tr("Value must be between %1 and %2")
                .arg(TypedFileSizeLimits.Min)
                .arg(TypedFileSizeLimits.Max)};
}

// A maxLength of 0 leaves QLineEdit's built-in limit in place. A limit set here also cuts text
// that loadCell puts in, not just typing.
QLineEdit* addEdit(QWidget* parent, const QString& name, int x, int y, int width, int maxLength) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(x, y, width, 21);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}

QComboBox* addList(QWidget* parent, const char* name, const QStringList& items, int x, int y,
                   int width) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->addItems(items);
    list->setGeometry(x, y, width, 21);
    return list;
}

// The entry for no ICE takes position 0, so the entry for code n stands at position n and the list
// index can serve as the ICE code.
QStringList iceItems() {
    QStringList items{CellPropertiesDialog::tr("- No ICE in node -")};
    for (int32_t code = 1; code <= MaxIceCode; ++code) {
        std::string name;
        IceName(code, name);
        items << QString::fromStdString(name);
    }
    return items;
}

// Position 0 shows SecurityRatingLimits.Min, so the list index is the rating minus that minimum,
// not the rating itself. loadCell and entryFromControls both exchange the index.
QStringList ratingItems() {
    QStringList items;
    for (int rating = SecurityRatingLimits.Min; rating <= SecurityRatingLimits.Max; ++rating)
        items << QString::number(rating);
    return items;
}

// Expects a focus event, as the cast is unchecked; eventFilter tests the type first. Focus lost to
// another window or to a pop-up, such as the box's own context menu, does not count as leaving.
// This also keeps the message box that a failed check opens from setting off a check in the
// control that has just received the focus.
bool leftForAnotherControl(const QEvent* event) {
    const auto reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}
} // namespace

CellPropertiesDialog::CellPropertiesDialog(MatrixDocument& document, QWidget* parent)
    : QDialog(parent), m_document(document) {
    setObjectName(QStringLiteral("cellPropertiesDialog"));
    setWindowTitle(tr("Cell Properties"));
    // The platform's small dialog font: at 12 pixels the message caption would
    // not fit across the window.
    setUpFixedDialog(*this, 411, 485, 11);

    m_nodeLabel = new QLabel(tr("Node:"), this);
    m_nodeLabel->setObjectName(QStringLiteral("nodeLabel"));
    // The font goes on before placeAutoSized, which gives the label its preferred size; a later
    // change of font would leave that size too small or too large.
    QFont bold = font();
    bold.setPixelSize(15);
    bold.setBold(true);
    m_nodeLabel->setFont(bold);
    placeAutoSized(*m_nodeLabel, 8, 8);

    QLabel* messageCaption =
        addLabel(this, "messageLabel",
                 tr("Message to be displayed in the History Log of the Datavane program"), 8, 32);
    fitCaption(*messageCaption, 411 - 8 - 8);
    m_messageBox = addEdit(this, QStringLiteral("messageBox"), 8, 48, 393, MessageCapacity);
    // Screen readers name each field after its caption.
    messageCaption->setBuddy(m_messageBox);

    QLabel* typeCaption = addLabel(this, "typeLabel", tr("Type:"), 24, 88);
    // The order of the entries matters: enableForType compares the list index directly with ntDS,
    // ntVertConnector and ntHorzConnector, so an entry moved or inserted here would enable the
    // wrong controls.
    m_typeList =
        addList(this, "typeBox",
                {tr("- Empty -"), QStringLiteral("SAN"), QStringLiteral("SPU"),
                 QStringLiteral("CPU"), QStringLiteral("DS"), QStringLiteral("SM"),
                 QStringLiteral("IOP"), tr("Vertical Connector "), tr("Horizontal Connector ")},
                184, 80, 185);
    typeCaption->setBuddy(m_typeList);
    QLabel* codeCaption = addLabel(this, "securityCodeLabel", tr("Security Code:"), 24, 120);
    m_codeList =
        addList(this, "securityCodeBox",
                {tr("0 - Blue"), tr("1- Green"), tr("2 - Orange"), tr("3 - Red")}, 184, 112, 185);
    codeCaption->setBuddy(m_codeList);
    QLabel* ratingCaption = addLabel(this, "securityRatingLabel", tr("Security Rating:"), 24, 152);
    m_ratingList = addList(this, "securityRatingBox", ratingItems(), 184, 144, 185);
    ratingCaption->setBuddy(m_ratingList);
    QLabel* iceCaption = addLabel(this, "iceLabel", tr("ICE:"), 24, 200);
    m_iceList = addList(this, "iceBox", iceItems(), 104, 192, 265);
    iceCaption->setBuddy(m_iceList);

    m_filesGroup = new QGroupBox(tr("Data Files: (DS node only)"), this);
    m_filesGroup->setObjectName(QStringLiteral("dataFilesGroup"));
    m_filesGroup->setGeometry(24, 232, 361, 209);
    m_columnHeads = {
        addLabel(m_filesGroup, "fileNameHead", tr("Filename (16 characters max.)"), 16, 24),
        addLabel(m_filesGroup, "fileSizeHead", tr("Size (Mp)"), 184, 24),
        addLabel(m_filesGroup, "fileValueHead", tr("Value (NY)"), 280, 24)};
    // Keep a gap before the size column's head.
    fitCaption(*m_columnHeads[0], 184 - 16 - 6);
    for (int i = 0; i < FilesPerCell; ++i) {
        // Row i starts at 40 + 24 * i inside the group: the first row at 40, the second at 64.
        // Boxes 21 pixels high leave a gap of 3 between rows.
        const int y = FileRowTop + FileRowStep * i;
        // Up to 16 may be typed; 15 are kept.
        m_fileNameBoxes[i] = addEdit(m_filesGroup, QStringLiteral("fileName%1Box").arg(i + 1), 16,
                                     y, 145, FileNameCapacity + 1);
        // The first size box has no length limit.
        m_fileSizeBoxes[i] = addEdit(m_filesGroup, QStringLiteral("fileSize%1Box").arg(i + 1), 184,
                                     y, 57, i == 0 ? 0 : 7);
        m_fileValueBoxes[i] =
            addEdit(m_filesGroup, QStringLiteral("fileValue%1Box").arg(i + 1), 280, y, 57, 7);
        m_fileSizeBoxes[i]->installEventFilter(this);
        m_fileValueBoxes[i]->installEventFilter(this);
    }
    // The file boxes are named after their column and row.
    for (int i = 0; i < FilesPerCell; ++i) {
        m_fileNameBoxes[i]->setAccessibleName(tr("File %1 name").arg(i + 1));
        m_fileSizeBoxes[i]->setAccessibleName(tr("File %1 size").arg(i + 1));
        m_fileValueBoxes[i]->setAccessibleName(tr("File %1 value").arg(i + 1));
    }
    // Leaving the second name box checks the first value box.
    m_fileNameBoxes[1]->installEventFilter(this);

    m_exitButton = new QPushButton(tr("&Exit"), this);
    m_exitButton->setObjectName(QStringLiteral("exitButton"));
    m_exitButton->setGeometry(167, 448, 89, 25);

    // setTabOrder links two widgets at a time, so the lambda remembers the last one linked and the
    // next call continues from it. The order runs from the message through the lists, then row by
    // row through name, size and value, and ends at the button.
    QWidget* previous = m_messageBox;
    auto chain = [&previous](QWidget* next) {
        setTabOrder(previous, next);
        previous = next;
    };
    for (QWidget* list : {m_typeList, m_codeList, m_ratingList, m_iceList})
        chain(list);
    for (int i = 0; i < FilesPerCell; ++i) {
        chain(m_fileNameBoxes[i]);
        chain(m_fileSizeBoxes[i]);
        chain(m_fileValueBoxes[i]);
    }
    chain(m_exitButton);

    // Connected after the controls exist: filling an empty combo box selects its first entry and
    // signals the change, and enableForType would then reach for file boxes not yet created.
    connect(m_typeList, &QComboBox::currentIndexChanged, this,
            &CellPropertiesDialog::enableForType);
    connect(m_exitButton, &QPushButton::clicked, this, &CellPropertiesDialog::storeAndClose);
}

// QDialog calls this for Esc and for a close request. The base version is not called, so a refused
// entry leaves the dialog open; a stored one closes it through accept().
void CellPropertiesDialog::reject() {
    storeAndClose();
}

void CellPropertiesDialog::keyPressEvent(QKeyEvent* event) {
    // There is no default button: Enter in a box does nothing.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Accepting the event ends it here, before QDialog's handler, which presses a default
        // button on Enter. Other keys still reach that handler, which turns Esc into reject().
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void CellPropertiesDialog::showEvent(QShowEvent* event) {
    // A spontaneous show comes from the window system, for instance when a minimized window is
    // restored. Loading the cell again then would discard what the user has typed since opening.
    if (!event->spontaneous())
        loadCell();
    QDialog::showEvent(event);
}

// Runs the checks on the way out of a box but still passes the event to the base class, so the
// focus change itself goes ahead. A failed check brings the focus back afterwards.
bool CellPropertiesDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && !m_returningFocus && leftForAnotherControl(event)) {
        for (int i = 0; i < FilesPerCell; ++i) {
            if (watched == m_fileValueBoxes[i])
                checkFileBox(TFileBox::Value, i);
            else if (watched == m_fileSizeBoxes[i])
                checkFileBox(TFileBox::Size, i);
        }
        if (watched == m_fileNameBoxes[1])
            checkFileBox(TFileBox::Value, 0);
    }
    return QDialog::eventFilter(watched, event);
}

void CellPropertiesDialog::loadCell() {
    const TMatrixCell& cell = m_document.cellAt(m_index);
    const TCellEntry entry = cellEntryFromCell(cell);
    m_nodeLabel->setText(tr("Node: %1").arg(cell.NodeNumber));
    m_nodeLabel->adjustSize();
    m_typeList->setCurrentIndex(entry.NodeTypeIndex);
    m_codeList->setCurrentIndex(entry.SecurityCodeIndex);
    m_ratingList->setCurrentIndex(entry.SecurityRatingIndex);
    m_iceList->setCurrentIndex(entry.IceTypeIndex);
    for (int i = 0; i < FilesPerCell; ++i) {
        m_fileValueBoxes[i]->setText(entry.FileValue[i]);
        m_fileSizeBoxes[i]->setText(entry.FileSize[i]);
        m_fileNameBoxes[i]->setText(fromWindows1252(entry.FileName[i]));
    }
    m_messageBox->setText(fromWindows1252(entry.Message));
    // Needed even though the type list is connected to it: setCurrentIndex signals only a change,
    // so a cell of the same type as the one shown before would not trigger it.
    enableForType();
}

// Connectors lose the security code and ICE lists but keep the rating and the message; the file
// boxes and their heads are enabled for a DS node alone. Disabled controls keep their contents,
// and entryFromControls still reads them.
void CellPropertiesDialog::enableForType() {
    const int type = m_typeList->currentIndex();
    const bool connector = type == ntVertConnector || type == ntHorzConnector;
    m_codeList->setEnabled(!connector);
    m_iceList->setEnabled(!connector);
    const bool dataStore = type == ntDS;
    for (int i = 0; i < FilesPerCell; ++i) {
        m_fileNameBoxes[i]->setEnabled(dataStore);
        m_fileSizeBoxes[i]->setEnabled(dataStore);
        m_fileValueBoxes[i]->setEnabled(dataStore);
    }
    for (QLabel* head : m_columnHeads)
        head->setEnabled(dataStore);
}

// `file` indexes the box arrays unchecked, so it must lie in 0..FilesPerCell - 1. A text that is
// no number is replaced by "0" before the message appears, while a number out of range stays in
// the box for the user to correct.
void CellPropertiesDialog::checkFileBox(TFileBox kind, int file) {
    QLineEdit* box = (kind == TFileBox::Value ? m_fileValueBoxes : m_fileSizeBoxes)[file];
    const BoxMessages messages = messagesFor(kind);
    // The namespace is spelled out because this method hides the free function of the same name.
    switch (zelvorn::checkFileBox(kind, box->text())) {
    case TBoxCheck::NotANumber:
        box->setText(QStringLiteral("0"));
        MessageBoxes::show(this, MessageBoxes::Icon::Error, tr("Error"), messages.NotANumber);
        returnFocusTo(box);
        break;
    case TBoxCheck::OutOfRange:
        MessageBoxes::show(this, MessageBoxes::Icon::Information, tr("Information"),
                           messages.OutOfRange);
        returnFocusTo(box);
        break;
    case TBoxCheck::Accepted:
        break;
    }
}

void CellPropertiesDialog::returnFocusTo(QLineEdit* box) {
    // The control the focus was on its way to must not run its own check now.
    m_returningFocus = true;
    // The FocusOut is delivered during this call and carries a reason that leftForAnotherControl
    // accepts, so only the flag holds the check back. Otherwise, going from one bad box to another
    // would open a second message and send the focus to the wrong box.
    box->setFocus(Qt::OtherFocusReason);
    m_returningFocus = false;
}

// The counterpart of loadCell: lists travel as indices, and the message and file names go back to
// Windows-1252. Sizes and values stay as typed text, since storeCellEntry judges whether they are
// usable numbers.
TCellEntry CellPropertiesDialog::entryFromControls() const {
    TCellEntry entry;
    entry.NodeTypeIndex = m_typeList->currentIndex();
    entry.SecurityCodeIndex = m_codeList->currentIndex();
    entry.SecurityRatingIndex = m_ratingList->currentIndex();
    entry.IceTypeIndex = m_iceList->currentIndex();
    entry.Message = toWindows1252(m_messageBox->text());
    for (int i = 0; i < FilesPerCell; ++i) {
        entry.FileValue[i] = m_fileValueBoxes[i]->text();
        entry.FileSize[i] = m_fileSizeBoxes[i]->text();
        entry.FileName[i] = toWindows1252(m_fileNameBoxes[i]->text());
    }
    return entry;
}

// The document's verdict matters even with the checks on leaving a box: Esc can arrive while a box
// still has the focus and has not been checked. On refusal the controls stay as they are and the
// offending text is quoted in the message.
void CellPropertiesDialog::storeAndClose() {
    if (const auto stored = m_document.storeCellEntry(m_index, entryFromControls()); !stored.ok()) {
        const TEntryRefusal& refusal = stored.why();
        const QString text =
            refusal.Kind == TEntryRefusal::Reason::NotANumber
                ? tr("'%1' is not a valid number.").arg(refusal.Text)
                : tr("'%1' is outside the range a cell can store.").arg(refusal.Text);
        MessageBoxes::show(this, MessageBoxes::Icon::Error, QStringLiteral("Zelvorn"), text);
        return;
    }
    accept();
}

} // namespace zelvorn
