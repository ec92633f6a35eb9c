#pragma once

#include <QAbstractListModel>

namespace zelvorn {

class MatrixDocument;

// The run's log as a list, newest last, each line worded when it is shown:
// a long log costs only the lines in view. It follows the log by appending
// and removing rows, never by starting over.
class RunLogModel : public QAbstractListModel {
    Q_OBJECT
public:
    // The node an event was about, -1 for none.
    static constexpr int CellRole = Qt::UserRole;

    explicit RunLogModel(const MatrixDocument& document, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Catches up with the log as it now stands.
    void follow();

private:
    const MatrixDocument& m_document;
    int m_rows = 0;
};

} // namespace zelvorn
