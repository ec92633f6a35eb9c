/*
 * Edits the list of runners as rows of widgets and turns them back into runners on OK.
 * setRunners() rebuilds the rows and keeps a copy of the list in m_runners; rows are added and
 * removed only at the end, so a row's index is also its index in that copy. tryAccept() checks the
 * rows from the top and replaces the copy only when all pass. Cancel leaves m_runners as it was,
 * but edited rows stay until the next setRunners().
 */
#include "RunnersDialog.h"

#include "RunDialogParts.h"
#include "model/RunActions.h"

#include <QColor>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelvorn {

namespace {
// Colours that stay apart on the white map and from the security codes' own.
struct NamedColour {
    const char* Name;
    uint32_t Rgb;
};
// The names are only marked for translation here; addRow() translates them with tr(), so the
// context given has to be this class's. New runners are given the colours in this order.
constexpr NamedColour Colours[] = {
    {QT_TRANSLATE_NOOP("zelvorn::RunnersDialog", "Purple"), 0x7b2fbe},
    {QT_TRANSLATE_NOOP("zelvorn::RunnersDialog", "Teal"), 0x008080},
    {QT_TRANSLATE_NOOP("zelvorn::RunnersDialog", "Brown"), 0x8b4513},
    {QT_TRANSLATE_NOOP("zelvorn::RunnersDialog", "Magenta"), 0xc2185b},
    {QT_TRANSLATE_NOOP("zelvorn::RunnersDialog", "Black"), 0x000000},
    {QT_TRANSLATE_NOOP("zelvorn::RunnersDialog", "Navy"), 0x1a237e},
    {QT_TRANSLATE_NOOP("zelvorn::RunnersDialog", "Olive"), 0x6b6b00},
    {QT_TRANSLATE_NOOP("zelvorn::RunnersDialog", "Grey"), 0x616161},
};

// QColor::fromRgb() ignores the alpha byte, so plain 0xRRGGBB values give opaque squares.
QIcon swatch(uint32_t rgb) {
    QPixmap square(12, 12);
    square.fill(QColor::fromRgb(rgb));
    return QIcon(square);
}
} // namespace

RunnersDialog::RunnersDialog(QWidget* parent)
    : QDialog(parent), m_grid(new QGridLayout), m_refusal(addRefusalLine(*this)) {
    setObjectName(QStringLiteral("runnersDialog"));
    setWindowTitle(tr("Runners"));
    m_grid->addWidget(new QLabel(tr("Name"), this), 0, 0);
    m_grid->addWidget(new QLabel(tr("Letter"), this), 0, 1);
    m_grid->addWidget(new QLabel(tr("Colour"), this), 0, 2);
    m_add = new QPushButton(tr("&Add Runner"), this);
    m_add->setObjectName(QStringLiteral("addRunnerButton"));
    m_remove = new QPushButton(tr("&Remove Last"), this);
    m_remove->setObjectName(QStringLiteral("removeRunnerButton"));
    connect(m_add, &QPushButton::clicked, this, [this] {
        TRunner runner;
        // The proposals follow from the number of rows before the new one: with two rows the new
        // runner is "Runner 3", letter "C", in the third colour, Brown. The ninth runner starts
        // the colours again, as 8 % 8 = 0.
        runner.Name = tr("Runner %1").arg(m_rows.size() + 1).toStdString();
        runner.Letter = std::string(1, char('A' + m_rows.size()));
        runner.Colour = Colours[size_t(m_rows.size()) % std::size(Colours)].Rgb;
        addRow(runner);
        m_rows.back().Name->setFocus();
        m_rows.back().Name->selectAll();
    });
    connect(m_remove, &QPushButton::clicked, this, &RunnersDialog::removeLastRow);
    auto* rowButtons = new QHBoxLayout;
    rowButtons->addWidget(m_add);
    rowButtons->addWidget(m_remove);
    rowButtons->addStretch();
    auto* layout = new QVBoxLayout(this);
    // The grid was created without a parent; adding it here makes it part of the dialog's layout.
    layout->addLayout(m_grid);
    layout->addLayout(rowButtons);
    layout->addWidget(m_refusal);
    layout->addWidget(addOkCancel(*this, [this] { tryAccept(); }));
}

void RunnersDialog::setRunners(const std::vector<TRunner>& runners) {
    while (!m_rows.isEmpty())
        removeLastRow();
    for (const TRunner& runner : runners)
        addRow(runner);
    m_runners = runners;
    tellRefusal(*m_refusal, QString());
    // Needed for an empty list given to a dialog without rows: neither loop above runs then, so
    // nothing else would set the buttons.
    updateButtons();
}

void RunnersDialog::addRow(const TRunner& runner) {
    // Counts from 1, because row 0 of the grid holds the headings. The same number goes into the
    // object names and the accessible names.
    const int row = m_rows.size() + 1;
    Row made{new QLineEdit(QString::fromStdString(runner.Name), this),
             new QLineEdit(QString::fromStdString(runner.Letter), this), new QComboBox(this)};
    made.Name->setObjectName(QStringLiteral("runnerNameBox%1").arg(row));
    made.Name->setAccessibleName(tr("Runner %1 name").arg(row));
    made.Name->setMaxLength(RunMaxTextLength);
    made.Letter->setObjectName(QStringLiteral("runnerLetterBox%1").arg(row));
    made.Letter->setAccessibleName(tr("Runner %1 letter").arg(row));
    made.Letter->setMaxLength(1);
    made.Letter->setMaximumWidth(made.Letter->fontMetrics().averageCharWidth() * 5);
    made.Colour->setObjectName(QStringLiteral("runnerColourBox%1").arg(row));
    made.Colour->setAccessibleName(tr("Runner %1 colour").arg(row));
    for (const NamedColour& colour : Colours)
        made.Colour->addItem(swatch(colour.Rgb), tr(colour.Name), colour.Rgb);
    int chosen = made.Colour->findData(runner.Colour);
    // A colour outside the fixed list gets an entry of its own, named by its hex value such as
    // "#123456", so that opening the dialog and pressing OK doesn't change it.
    if (chosen < 0) {
        made.Colour->addItem(swatch(runner.Colour),
                             QColor::fromRgb(runner.Colour).name(QColor::HexRgb), runner.Colour);
        chosen = made.Colour->count() - 1;
    }
    made.Colour->setCurrentIndex(chosen);
    m_grid->addWidget(made.Name, row, 0);
    m_grid->addWidget(made.Letter, row, 1);
    m_grid->addWidget(made.Colour, row, 2);
    m_rows << made;
    updateButtons();
}

// Doesn't check the lower limit, because setRunners() uses it to clear all rows; for the user the
// disabled button keeps the limit. Deleting the widgets also takes them out of the grid, which
// frees the row for the next addRow().
void RunnersDialog::removeLastRow() {
    if (m_rows.isEmpty())
        return;
    const Row last = m_rows.takeLast();
    delete last.Name;
    delete last.Letter;
    delete last.Colour;
    updateButtons();
}

void RunnersDialog::updateButtons() {
    m_add->setEnabled(m_rows.size() < RunnerCountLimits.Max);
    m_remove->setEnabled(m_rows.size() > RunnerCountLimits.Min);
}

QString RunnersDialog::refusal() const {
    // isVisible() is also false while the dialog itself is hidden, so a refusal is reported only
    // while the dialog is on screen.
    return m_refusal->isVisible() ? m_refusal->text() : QString();
}

void RunnersDialog::tryAccept() {
    std::vector<TRunner> runners;
    for (int row = 0; row < m_rows.size(); ++row) {
        const Row& fields = m_rows[row];
        // Starting from the stored runner at this index carries over what the rows don't show,
        // such as the node it stands on. Rows beyond the stored list start from a default runner.
        TRunner runner = size_t(row) < m_runners.size() ? m_runners[size_t(row)] : TRunner{};
        runner.Name = fields.Name->text().trimmed().toStdString();
        runner.Letter = fields.Letter->text().trimmed().toStdString();
        runner.Colour = fields.Colour->currentData().toUInt();
        QLineEdit* wrong = nullptr;
        QString why;
        if (runner.Name.empty() || runTextRefusal(runner.Name)) {
            wrong = fields.Name;
            why = tr("Runner %1 needs a name on one line").arg(row + 1);
        } else if (fields.Letter->text().trimmed().size() != 1) {
            // The length is taken from the QString, not from runner.Letter, which holds UTF-8: "é"
            // is one character here but two bytes there. The box admits one character at most, so
            // this catches an empty or blank one.
            wrong = fields.Letter;
            why = tr("Runner %1 needs one letter to be marked by").arg(row + 1);
        }
        if (wrong) {
            tellRefusal(*m_refusal, why);
            wrong->setFocus();
            // Stops at the first wrong row with m_runners untouched and the dialog still open.
            return;
        }
        runners.push_back(runner);
    }
    m_runners = runners;
    tellRefusal(*m_refusal, QString());
    accept();
}

} // namespace zelvorn
