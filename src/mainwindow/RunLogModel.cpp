/*
 * Offers the events of the document's run to a view as rows, read straight from the document,
 * while m_rows keeps the number of rows the views were told of. follow() has to be called after
 * the log changes to bring the two together.
 */
#include "RunLogModel.h"

#include "RunWording.h"
#include "document/MatrixDocument.h"

namespace zelvorn {

RunLogModel::RunLogModel(const MatrixDocument& document, QObject* parent)
    : QAbstractListModel(parent), m_document(document), m_rows(int(document.run().Events.size())) {}

int RunLogModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

QVariant RunLogModel::data(const QModelIndex& index, int role) const {
    const std::vector<TRunEvent>& events = m_document.run().Events;
    // Checked against the events and not m_rows, since the log may already be shorter before
    // follow() has run.
    if (!index.isValid() || index.row() >= int(events.size()))
        return QVariant();
    const TRunEvent& event = events[size_t(index.row())];
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
        return interfaceLogLine(event);
    if (role == CellRole)
        return event.Cell;
    return QVariant();
}

void RunLogModel::follow() {
    const int rows = int(m_document.run().Events.size());
    if (rows > m_rows) {
        // Qt wants the first and last new row, both included: growing from 5 to 8 announces rows 5
        // to 7. The count changes between begin and end.
        beginInsertRows(QModelIndex(), m_rows, rows - 1);
        m_rows = rows;
        endInsertRows();
    } else if (rows < m_rows) {
        beginRemoveRows(QModelIndex(), rows, m_rows - 1);
        m_rows = rows;
        endRemoveRows();
    }
}

} // namespace zelvorn
