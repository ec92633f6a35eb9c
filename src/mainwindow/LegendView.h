#pragma once

#include "model/MatrixCell.h"
#include "render/RunMarks.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

namespace zelvorn {

// What the map's shapes, colours and labels mean, each drawn by the map's own
// renderer at scale 3 beside its name.
class LegendView : public QWidget {
    Q_OBJECT
public:
    static constexpr int CellSize = 30;

    struct Entry {
        TMatrixCell Sample;  // the cell drawn
        QPoint TopLeft;      // where its cell's box starts
        bool Labelled;       // drawn with its label, as the map draws it
        QRect Drawn;         // everything the renderer drew for it
        QString Text;        // what it means
        CellMarks Marks;     // the run's marks drawn over it
    };

    explicit LegendView(QWidget* parent = nullptr);

    const QList<Entry>& entries() const { return m_entries; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Heading {
        QPoint Baseline;
        QString Text;
    };
    void layOut();

    QList<Entry> m_entries;
    QList<Heading> m_headings;
    QSize m_size;
};

} // namespace zelvorn
