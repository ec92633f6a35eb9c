#pragma once

#include "model/MatrixCell.h"

#include <QDialog>
#include <QList>

#include <array>
#include <cstdint>

class QCheckBox;
class QGridLayout;
class QLabel;

namespace zelvorn {

// "Take Files": which of a DS's files the runners copied and which they
// erased, two checks per file.
class TakeFilesDialog : public QDialog {
    Q_OBJECT
public:
    struct File {
        int Number = 1; // 1..6
        QString Name;
        int64_t Worth = 0; // NY
        bool Copied = false;
        bool Erased = false;
    };

    explicit TakeFilesDialog(QWidget* parent = nullptr);

    // The files of the DS called `node`, as they stand.
    void setFiles(const QString& node, const QList<File>& files);
    // Indexed 0..5 for files 1..6; a file not shown is neither.
    std::array<bool, FilesPerCell> copied() const;
    std::array<bool, FilesPerCell> erased() const;
    // The checks of file `number` (1..6); null for a file not shown.
    QCheckBox* copiedBox(int number) const;
    QCheckBox* erasedBox(int number) const;

private:
    // The box of file `number` among `boxes`, which follow m_files.
    QCheckBox* boxOf(const QList<QCheckBox*>& boxes, int number) const;
    std::array<bool, FilesPerCell> checked(bool copied) const;

    QLabel* m_caption;
    QWidget* m_list;
    QGridLayout* m_grid;
    QList<File> m_files;
    QList<QCheckBox*> m_copied;
    QList<QCheckBox*> m_erased;
};

} // namespace zelvorn
