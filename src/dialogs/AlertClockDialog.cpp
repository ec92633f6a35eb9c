/*
 * Edits an alert clock on a copy held by the dialog. setClock fills the boxes, the user changes
 * them, and OK runs tryAccept, which reads them back and either stores the new clock and closes or
 * shows a refusal and stays open. Until that succeeds clock() returns what setClock was given, so
 * a caller sets the clock before showing the dialog and reads it after acceptance.
 */
#include "AlertClockDialog.h"

#include "RunDialogParts.h"
#include "model/RunActions.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace zelvorn {

AlertClockDialog::AlertClockDialog(QWidget* parent)
    : QDialog(parent), m_segments(new QSpinBox(this)),
      m_shown(new QCheckBox(tr("The players &see the clock and the round"), this)),
      m_refusal(addRefusalLine(*this)) {
    setObjectName(QStringLiteral("alertClockDialog"));
    setWindowTitle(tr("Alert Clock"));
    auto* grid = new QGridLayout;
    auto* segmentsCaption = new QLabel(tr("S&egments:"), this);
    segmentsCaption->setBuddy(m_segments);
    m_segments->setObjectName(QStringLiteral("segmentsBox"));
    m_segments->setAccessibleName(tr("Segments"));
    m_segments->setRange(AlertSegmentLimits.Min, AlertSegmentLimits.Max);
    // Column 1 stays empty in this row, so that this box lines up with the threshold segments in
    // column 2.
    grid->addWidget(segmentsCaption, 0, 0);
    grid->addWidget(m_segments, 0, 2);
    const QString captions[AlertThresholdCount] = {tr("Threshold &1:"), tr("Threshold &2:"),
                                                   tr("Threshold &3:")};
    for (int i = 0; i < AlertThresholdCount; ++i) {
        auto* caption = new QLabel(captions[i], this);
        m_names[size_t(i)] = new QLineEdit(this);
        m_names[size_t(i)]->setObjectName(QStringLiteral("thresholdNameBox%1").arg(i + 1));
        m_names[size_t(i)]->setAccessibleName(tr("Threshold %1 name").arg(i + 1));
        m_names[size_t(i)]->setMaxLength(RunMaxTextLength);
        caption->setBuddy(m_names[size_t(i)]);
        m_at[size_t(i)] = new QSpinBox(this);
        m_at[size_t(i)]->setObjectName(QStringLiteral("thresholdSegmentBox%1").arg(i + 1));
        m_at[size_t(i)]->setAccessibleName(tr("Threshold %1 segment").arg(i + 1));
        // The upper end is the limit for any clock, not the number of segments chosen above, so a
        // threshold can stand past the last segment until tryAccept refuses it.
        m_at[size_t(i)]->setRange(1, AlertSegmentLimits.Max);
        m_at[size_t(i)]->setPrefix(tr("at "));
        grid->addWidget(caption, i + 1, 0);
        grid->addWidget(m_names[size_t(i)], i + 1, 1);
        grid->addWidget(m_at[size_t(i)], i + 1, 2);
    }
    m_shown->setObjectName(QStringLiteral("clockShownBox"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(m_shown);
    layout->addWidget(m_refusal);
    layout->addWidget(addOkCancel(*this, [this] { tryAccept(); }));
}

void AlertClockDialog::setClock(const TAlertClock& clock) {
    m_clock = clock;
    m_segments->setValue(clock.Segments);
    for (int i = 0; i < AlertThresholdCount; ++i) {
        m_names[size_t(i)]->setText(QString::fromStdString(clock.Thresholds[size_t(i)].Name));
        m_at[size_t(i)]->setValue(clock.Thresholds[size_t(i)].Segment);
    }
    m_shown->setChecked(clock.ShownToPlayers);
    // Clears a refusal left from an earlier use of the dialog.
    tellRefusal(*m_refusal, QString());
    m_segments->setFocus();
}

// A widget counts as visible only while its window is shown, so this is empty for a hidden dialog
// too.
QString AlertClockDialog::refusal() const {
    return m_refusal->isVisible() ? m_refusal->text() : QString();
}

// Builds the clock in a local, so a refusal halfway leaves m_clock untouched. Thresholds are
// checked in order, and the first problem puts the focus on its box and stops there.
void AlertClockDialog::tryAccept() {
    TAlertClock clock;
    clock.Segments = m_segments->value();
    clock.ShownToPlayers = m_shown->isChecked();
    for (int i = 0; i < AlertThresholdCount; ++i) {
        TAlertThreshold& threshold = clock.Thresholds[size_t(i)];
        threshold.Name = m_names[size_t(i)]->text().trimmed().toStdString();
        threshold.Segment = m_at[size_t(i)]->value();
        // The name is trimmed first, so one made of blanks only counts as empty.
        if (threshold.Name.empty() || runTextRefusal(threshold.Name)) {
            tellRefusal(*m_refusal, tr("Threshold %1 needs a name on one line").arg(i + 1));
            m_names[size_t(i)]->setFocus();
            return;
        }
        // The last segment itself is allowed: with 8 segments a threshold at 8 passes and one at 9
        // is refused.
        if (threshold.Segment > clock.Segments) {
            tellRefusal(
                *m_refusal,
                tr("Threshold %1 lies past the last segment, %2").arg(i + 1).arg(clock.Segments));
            m_at[size_t(i)]->setFocus();
            return;
        }
    }
    // Stored before accept(), so that whatever reacts to the acceptance already reads the new
    // clock.
    m_clock = clock;
    tellRefusal(*m_refusal, QString());
    accept();
}

} // namespace zelvorn
