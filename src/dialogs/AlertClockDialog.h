#pragma once

#include "model/Run.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace zelvorn {

// "Alert Clock": how many segments the clock has, its three named
// thresholds and whether the players see the clock and the round. A
// threshold past the last segment is refused.
class AlertClockDialog : public QDialog {
    Q_OBJECT
public:
    explicit AlertClockDialog(QWidget* parent = nullptr);

    void setClock(const TAlertClock& clock);
    const TAlertClock& clock() const { return m_clock; }

    QSpinBox* segmentsBox() const { return m_segments; }
    QLineEdit* thresholdNameBox(int i) const { return m_names[size_t(i)]; }
    QSpinBox* thresholdSegmentBox(int i) const { return m_at[size_t(i)]; }
    QCheckBox* shownBox() const { return m_shown; }
    QString refusal() const;

private:
    void tryAccept();

    TAlertClock m_clock;
    QSpinBox* m_segments;
    std::array<QLineEdit*, AlertThresholdCount> m_names{};
    std::array<QSpinBox*, AlertThresholdCount> m_at{};
    QCheckBox* m_shown;
    QLabel* m_refusal;
};

} // namespace zelvorn
