#pragma once

#include "model/Run.h"

#include <QDialog>
#include <QList>

#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zelvorn {

// "Runners": who breaks in, one row each: a name, the letter that marks the
// runner on the map and a colour. One runner at least, 26 at most.
class RunnersDialog : public QDialog {
    Q_OBJECT
public:
    explicit RunnersDialog(QWidget* parent = nullptr);

    void setRunners(const std::vector<TRunner>& runners);
    // As the rows left them; a runner kept keeps the node it stands on.
    const std::vector<TRunner>& runners() const { return m_runners; }

    int rowCount() const { return m_rows.size(); }
    QLineEdit* nameBox(int row) const { return m_rows[row].Name; }
    QLineEdit* letterBox(int row) const { return m_rows[row].Letter; }
    QComboBox* colourBox(int row) const { return m_rows[row].Colour; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* removeButton() const { return m_remove; }
    QString refusal() const;

private:
    struct Row {
        QLineEdit* Name;
        QLineEdit* Letter;
        QComboBox* Colour;
    };
    void addRow(const TRunner& runner);
    void removeLastRow();
    void updateButtons();
    void tryAccept();

    std::vector<TRunner> m_runners;
    QGridLayout* m_grid;
    QList<Row> m_rows;
    QPushButton* m_add;
    QPushButton* m_remove;
    QLabel* m_refusal;
};

} // namespace zelvorn
