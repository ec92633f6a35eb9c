/*
 * Shows a grid with two checkboxes for each file of a node and reads the marks back as arrays
 * indexed by file number. Filling the dialog rebuilds the rows along with three parallel lists,
 * the files and their two columns of boxes. Reading a result or finding a box goes through the
 * shared position in those lists, so they must be filled together and in the same order.
 */
#include "TakeFilesDialog.h"

#include "RunDialogParts.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

namespace zelvorn {

TakeFilesDialog::TakeFilesDialog(QWidget* parent)
    : QDialog(parent), m_caption(new QLabel(this)), m_list(new QWidget(this)),
      m_grid(new QGridLayout(m_list)) {
    setObjectName(QStringLiteral("takeFilesDialog"));
    setWindowTitle(tr("Take Files"));
    m_list->setObjectName(QStringLiteral("fileList"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_caption);
    layout->addWidget(m_list);
    layout->addWidget(addOkCancel(*this, [this] { accept(); }));
}

void TakeFilesDialog::setFiles(const QString& node, const QList<File>& files) {
    // Deleting the old labels and boxes also takes them out of the grid layout, which is no widget
    // and so survives. The two box lists point at deleted objects until they are cleared just
    // below.
    qDeleteAll(m_list->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    m_copied.clear();
    m_erased.clear();
    m_files = files;
    m_caption->setText(tr("Files of %1:").arg(node));
    m_grid->addWidget(new QLabel(tr("File"), m_list), 0, 0);
    m_grid->addWidget(new QLabel(tr("Copied"), m_list), 0, 1);
    m_grid->addWidget(new QLabel(tr("Erased"), m_list), 0, 2);
    int row = 1;
    for (const File& file : files) {
        const QString name = file.Name.isEmpty() ? tr("File %1").arg(file.Number) : file.Name;
        m_grid->addWidget(
            new QLabel(tr("%1 (%2 NY)").arg(name, QLocale().toString(file.Worth)), m_list), row, 0);
        auto* copied = new QCheckBox(m_list);
        copied->setObjectName(QStringLiteral("copiedBox%1").arg(file.Number));
        copied->setAccessibleName(tr("%1 copied").arg(name));
        copied->setChecked(file.Copied);
        auto* erased = new QCheckBox(m_list);
        erased->setObjectName(QStringLiteral("erasedBox%1").arg(file.Number));
        erased->setAccessibleName(tr("%1 erased").arg(name));
        erased->setChecked(file.Erased);
        m_grid->addWidget(copied, row, 1, Qt::AlignHCenter);
        m_grid->addWidget(erased, row, 2, Qt::AlignHCenter);
        m_copied << copied;
        m_erased << erased;
        ++row;
    }
    if (!m_copied.isEmpty())
        m_copied.front()->setFocus();
}

std::array<bool, FilesPerCell> TakeFilesDialog::checked(bool copied) const {
    // Starts all false, so a file without a row reads as unmarked.
    std::array<bool, FilesPerCell> taken{};
    // The position in the list need not match the number: a first row for file 3 sets taken[2].
    // Numbers must lie in 1 to FilesPerCell, or the write lands outside the array.
    for (int i = 0; i < m_files.size(); ++i)
        taken[size_t(m_files[i].Number - 1)] = (copied ? m_copied : m_erased)[i]->isChecked();
    return taken;
}

std::array<bool, FilesPerCell> TakeFilesDialog::copied() const {
    return checked(true);
}

std::array<bool, FilesPerCell> TakeFilesDialog::erased() const {
    return checked(false);
}

QCheckBox* TakeFilesDialog::boxOf(const QList<QCheckBox*>& boxes, int number) const {
    // If two files carried the same number, the first row would win.
    for (int i = 0; i < m_files.size(); ++i)
        if (m_files[i].Number == number)
            return boxes[i];
    return nullptr;
}

QCheckBox* TakeFilesDialog::copiedBox(int number) const {
    return boxOf(m_copied, number);
}

QCheckBox* TakeFilesDialog::erasedBox(int number) const {
    return boxOf(m_erased, number);
}

} // namespace zelvorn
