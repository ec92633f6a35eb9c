/*
 * Shows the matrix's current cell in a form and writes it back when the user leaves. Opening the
 * dialog converts the cell to a TCellEntry and fills the controls; leaving gathers the controls
 * into a new entry and passes it to StoreCellEntry, which may refuse it and so keep the dialog
 * open. In between, an event filter checks number boxes as they lose focus, and the type list
 * decides which controls are enabled. The cell is looked up through the matrix cursor both when
 * loading and when storing, so the cursor must not move while the dialog is open.
 */
#include "Form3.h"

#include "DialogLook.h"
#include "MessageBoxes.h"
#include "model/Windows1252.h"
#include "model/Vocabulary.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <string>

namespace zelvorn {

namespace {
// File row i sits at 40 + 24 * i inside the group box, so the sixth row starts at 160 and its
// 21-pixel boxes end well within the group's height of 209.
constexpr int FileRowTop = 40;
constexpr int FileRowStep = 24;

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    PlaceAutoSized(*label, x, y);
    return label;
}

// The number only builds the object name, such as Edit7. A maxLength of 0 keeps QLineEdit's own
// default limit.
QLineEdit* MakeEdit(QWidget* parent, int number, int x, int y, int width, int maxLength) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("Edit%1").arg(number));
    edit->setGeometry(x, y, width, 21);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    return edit;
}

QComboBox* MakeList(QWidget* parent, const char* name, const QStringList& items, int x, int y,
                    int width) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->addItems(items);
    list->setGeometry(x, y, width, 21);
    return list;
}

// Row 0 stands for no ICE and the names start at code 1, which makes each row number equal to its
// ICE code. Adding or sorting rows would break that.
QStringList IceItems() {
    QStringList items{QStringLiteral("- No ICE in node -")};
    for (int32_t code = 1; code <= MaxIceCode; ++code) {
        std::string name;
        IceName(code, name);
        items << QString::fromStdString(name);
    }
    return items;
}

// Row numbers run one below the rating shown: row 0 is rating 1 and row 11 is rating 12.
QStringList RatingItems() {
    QStringList items;
    for (int rating = 1; rating <= 12; ++rating)
        items << QString::number(rating);
    return items;
}

// Switching to another window or opening a popup also takes the focus away, but the user has not
// finished with the box then, so no check should run. The cast relies on the caller having tested
// that this is a focus event.
bool LeftForAnotherControl(const QEvent* event) {
    const auto reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}
} // namespace

TForm3::TForm3(TMatrix& matrix, TRandomSource& random, QWidget* parent)
    : QDialog(parent), m_matrix(matrix), m_random(random) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Cell Properties"));
    // The platform's small dialog font: at 12 pixels the message caption would
    // not fit across the window.
    SetUpFixedDialog(*this, 411, 485, 11);

    Label1 = new QLabel(QStringLiteral("Node:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    QFont bold = font();
    bold.setPixelSize(15);
    bold.setBold(true);
    Label1->setFont(bold);
    PlaceAutoSized(*Label1, 8, 8);

    QLabel* messageCaption = MakeLabel(
        this, "Label11",
        QStringLiteral("Message to be displayed in the History Log of the Datavane program"), 8,
        32);
    FitCaption(*messageCaption, 411 - 8 - 8);
    Edit7 = MakeEdit(this, 7, 8, 48, 393, MessageCapacity);

    MakeLabel(this, "Label2", QStringLiteral("Type:"), 24, 88);
    // ComboBox1Change compares the row number with the node type constants, so these items must
    // stay in the order of those constants.
    ComboBox1 = MakeList(this, "ComboBox1",
                         {QStringLiteral("- Empty -"), QStringLiteral("SAN"), QStringLiteral("SPU"),
                          QStringLiteral("CPU"), QStringLiteral("DS"), QStringLiteral("SM"),
                          QStringLiteral("IOP"), QStringLiteral("Vertical Connector "),
                          QStringLiteral("Horizontal Connector ")},
                         184, 80, 185);
    MakeLabel(this, "Label4", QStringLiteral("Security Code:"), 24, 120);
    ComboBox2 = MakeList(this, "ComboBox2",
                         {QStringLiteral("0 - Blue"), QStringLiteral("1- Green"),
                          QStringLiteral("2 - Orange"), QStringLiteral("3 - Red")},
                         184, 112, 185);
    MakeLabel(this, "Label12", QStringLiteral("Security Rating:"), 24, 152);
    ComboBox4 = MakeList(this, "ComboBox4", RatingItems(), 184, 144, 185);
    MakeLabel(this, "Label3", QStringLiteral("ICE:"), 24, 200);
    ComboBox3 = MakeList(this, "ComboBox3", IceItems(), 104, 192, 265);

    GroupBox1 = new QGroupBox(QStringLiteral("Data Files: (DS node only)"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(24, 232, 361, 209);
    m_columnHeads = {
        MakeLabel(GroupBox1, "Label15", QStringLiteral("Filename (16 characters max.)"), 16, 24),
        MakeLabel(GroupBox1, "Label14", QStringLiteral("Size (Mp)"), 184, 24),
        MakeLabel(GroupBox1, "Label13", QStringLiteral("Value (NY)"), 280, 24)};
    // Keep a gap before the size column's head.
    FitCaption(*m_columnHeads[0], 184 - 16 - 6);
    for (int i = 0; i < FilesPerCell; ++i) {
        const int y = FileRowTop + FileRowStep * i;
        // Up to 16 may be typed; 15 are kept.
        m_nameBoxes[i] = MakeEdit(GroupBox1, 8 + i, 16, y, 145, FileNameCapacity + 1);
        // The first size box has no length limit.
        m_sizeBoxes[i] = MakeEdit(GroupBox1, 14 + i, 184, y, 57, i == 0 ? 0 : 7);
        // The three columns take separate number ranges for their object names: values from 1,
        // names from 8 and sizes from 14, with 7 left for the message box.
        m_valueBoxes[i] = MakeEdit(GroupBox1, 1 + i, 280, y, 57, 7);
        // The filter lets the dialog see a box lose focus without subclassing QLineEdit.
        m_sizeBoxes[i]->installEventFilter(this);
        m_valueBoxes[i]->installEventFilter(this);
    }
    // Leaving the second name box checks the first value box.
    m_nameBoxes[1]->installEventFilter(this);

    Button1 = new QPushButton(QStringLiteral("&Exit"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(167, 448, 89, 25);

    QWidget* previous = Edit7;
    // Holds the last linked widget by reference, so each call continues the tab order from the one
    // before.
    auto chain = [&previous](QWidget* next) {
        setTabOrder(previous, next);
        previous = next;
    };
    // The rating list comes before the ICE list to follow their order on the screen, not their
    // numbers.
    for (QWidget* list : {ComboBox1, ComboBox2, ComboBox4, ComboBox3})
        chain(list);
    for (int i = 0; i < FilesPerCell; ++i) {
        chain(m_nameBoxes[i]);
        chain(m_sizeBoxes[i]);
        chain(m_valueBoxes[i]);
    }
    chain(Button1);

    // Connected after the list was filled, since adding the first item already changes the current
    // index.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TForm3::ComboBox1Change);
    connect(Button1, &QPushButton::clicked, this, &TForm3::Button1Click);
}

// Leaves by the same path as the button, so a refused entry keeps the dialog open and a stored one
// ends with the accepted result, even after Esc.
void TForm3::reject() {
    Button1Click();
}

// QDialog would otherwise let Enter press a push button that has become the default automatically,
// and Enter in a box would then store and close. Other keys, Esc among them, go on to QDialog.
void TForm3::keyPressEvent(QKeyEvent* event) {
    // There is no default button: Enter in a box does nothing.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm3::showEvent(QShowEvent* event) {
    // A window restored by the system must keep the edits in progress, so the cell is loaded only
    // when the program shows the dialog.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

bool TForm3::eventFilter(QObject* watched, QEvent* event) {
    // Checks run only for a real move to another control, and not while ReturnFocusTo is itself
    // moving the focus. The event is passed on afterwards, so the box still handles its own loss
    // of focus.
    if (event->type() == QEvent::FocusOut && !m_returningFocus && LeftForAnotherControl(event)) {
        for (int i = 0; i < FilesPerCell; ++i) {
            if (watched == m_valueBoxes[i])
                CheckValueBox(i);
            else if (watched == m_sizeBoxes[i])
                CheckSizeBox(i);
        }
        if (watched == m_nameBoxes[1])
            CheckValueBox(0);
    }
    return QDialog::eventFilter(watched, event);
}

// The cursor must point at an existing cell. Message and file names are converted from
// Windows-1252 for display, while sizes and values are already text in the entry.
void TForm3::FormShow() {
    const TMatrixCell& cell = m_matrix.CellList.at(m_matrix.Cursor.CurIndex);
    const TCellEntry entry = CellEntryFromCell(cell);
    Label1->setText(QStringLiteral("Node: ") + QString::number(cell.NodeNumber));
    Label1->adjustSize();
    ComboBox1->setCurrentIndex(entry.NodeTypeIndex);
    ComboBox2->setCurrentIndex(entry.SecurityCodeIndex);
    ComboBox4->setCurrentIndex(entry.SecurityRatingIndex);
    ComboBox3->setCurrentIndex(entry.IceTypeIndex);
    for (int i = 0; i < FilesPerCell; ++i) {
        m_valueBoxes[i]->setText(entry.FileValue[i]);
        m_sizeBoxes[i]->setText(entry.FileSize[i]);
        m_nameBoxes[i]->setText(FromWindows1252(entry.FileName[i]));
    }
    Edit7->setText(FromWindows1252(entry.Message));
    // Setting the list to the row it already has raises no signal. If the first cell shown is
    // empty, row 0 is already current, and without this call the file boxes would stay enabled.
    ComboBox1Change();
}

// Connectors lose the security code and ICE lists but keep the rating list, and the file boxes
// need a data store. Disabling does not clear anything: the contents remain and are still read
// when the entry is gathered.
void TForm3::ComboBox1Change() {
    const int type = ComboBox1->currentIndex();
    const bool connector = type == ntVertConnector || type == ntHorzConnector;
    ComboBox2->setEnabled(!connector);
    ComboBox3->setEnabled(!connector);
    const bool dataStore = type == ntDS;
    for (int i = 0; i < FilesPerCell; ++i) {
        m_nameBoxes[i]->setEnabled(dataStore);
        m_sizeBoxes[i]->setEnabled(dataStore);
        m_valueBoxes[i]->setEnabled(dataStore);
    }
    for (QLabel* head : m_columnHeads)
        head->setEnabled(dataStore);
}

// Text that is not a number is replaced by 0 before the message appears; a number out of range is
// left as typed so that it can be corrected. Either way the focus goes back to the box once the
// message is closed.
void TForm3::CheckValueBox(int file) {
    QLineEdit* box = m_valueBoxes[file];
    switch (CheckFileBox(TFileBox::Value, box->text())) {
    case TBoxCheck::NotANumber:
        box->setText(QStringLiteral("0"));
        TMessageBoxes::show(this, TMessageBoxes::Icon::Error, QStringLiteral("Error"),
                            QStringLiteral("Valor Invalido"));
        ReturnFocusTo(box);
        break;
    case TBoxCheck::OutOfRange:
        TMessageBoxes::show(this, TMessageBoxes::Icon::Information, QStringLiteral("Information"),
                            QStringLiteral("El valor debe estar comprendido entre 0 y 1200000"));
        ReturnFocusTo(box);
        break;
    case TBoxCheck::Accepted:
        break;
    }
}

// Works as the value check does, with the limits for sizes.
void TForm3::CheckSizeBox(int file) {
    QLineEdit* box = m_sizeBoxes[file];
    switch (CheckFileBox(TFileBox::Size, box->text())) {
    case TBoxCheck::NotANumber:
        box->setText(QStringLiteral("0"));
        TMessageBoxes::show(this, TMessageBoxes::Icon::Error, QStringLiteral("Error"),
                            QStringLiteral("Invalid value"));
        ReturnFocusTo(box);
        break;
    case TBoxCheck::OutOfRange:
        TMessageBoxes::show(this, TMessageBoxes::Icon::Information, QStringLiteral("Information"),
                            QStringLiteral("Value must be between 0 and 1000"));
        ReturnFocusTo(box);
        break;
    case TBoxCheck::Accepted:
        break;
    }
}

void TForm3::ReturnFocusTo(QLineEdit* box) {
    // The control the focus was on its way to must not run its own check now.
    m_returningFocus = true;
    // setFocus delivers the focus-out event of the other control before it returns, so the flag
    // needs to be set just around this call. Without it, a second box with a bad number would
    // raise its own message.
    box->setFocus(Qt::OtherFocusReason);
    m_returningFocus = false;
}

// Reads every control, disabled ones included. Sizes and values are passed on as typed, so turning
// them into numbers is left to StoreCellEntry.
TCellEntry TForm3::EntryFromControls() const {
    TCellEntry entry;
    entry.NodeTypeIndex = ComboBox1->currentIndex();
    entry.SecurityCodeIndex = ComboBox2->currentIndex();
    entry.SecurityRatingIndex = ComboBox4->currentIndex();
    entry.IceTypeIndex = ComboBox3->currentIndex();
    entry.Message = ToWindows1252(Edit7->text());
    for (int i = 0; i < FilesPerCell; ++i) {
        entry.FileValue[i] = m_valueBoxes[i]->text();
        entry.FileSize[i] = m_sizeBoxes[i]->text();
        entry.FileName[i] = ToWindows1252(m_nameBoxes[i]->text());
    }
    return entry;
}

void TForm3::Button1Click() {
    // The focus checks do not cover everything that arrives here: Esc leaves without moving the
    // focus, so the box being edited may still hold unchecked text. StoreCellEntry reports such
    // text as a refusal.
    const std::optional<TEntryRefusal> refusal =
        StoreCellEntry(EntryFromControls(), m_matrix, m_matrix.Cursor.CurIndex, m_random);
    if (refusal) {
        const QString text =
            refusal->reason == TEntryRefusal::Reason::NotANumber
                ? QStringLiteral("'%1' is not a valid number.").arg(refusal->text)
                : QStringLiteral("'%1' is outside the range a cell can store.").arg(refusal->text);
        TMessageBoxes::show(this, TMessageBoxes::Icon::Error, QStringLiteral("Zelvorn"), text);
        // Returning without accept() keeps the dialog open with everything the user typed.
        return;
    }
    // Sent before the dialog closes, so directly connected receivers run while it is still open
    // and find the cell already stored.
    emit cellStored();
    accept();
}

} // namespace zelvorn
