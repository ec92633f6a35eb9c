/*
 * Restores a dock's area, floating state, geometry and visibility from QSettings, then writes them
 * back as the user changes them. rememberDock makes a DockMemory as a child of the dock, so both
 * end together. Visibility is stored from the toggle action and the close event, the place from
 * the dock's own signals.
 */
#include "DockMemory.h"

#include <QAction>
#include <QDockWidget>
#include <QEvent>
#include <QMainWindow>
#include <QSettings>

namespace zelvorn {

namespace {

// Holds the window and the settings by reference, so both must stay alive as long as the dock can
// still signal.
class DockMemory : public QObject {
public:
    DockMemory(QDockWidget& dock, QMainWindow& window, QSettings& memory, const QString& key)
        : QObject(&dock), m_dock(dock), m_window(window), m_memory(memory),
          m_shownKey(key + QStringLiteral("Shown")), m_areaKey(key + QStringLiteral("Area")),
          m_floatingKey(key + QStringLiteral("Floating")),
          m_geometryKey(key + QStringLiteral("Geometry")) {}

    void restore(Qt::DockWidgetArea firstArea) {
        const auto area = Qt::DockWidgetArea(m_memory.value(m_areaKey, int(firstArea)).toInt());
        // A damaged or hand-edited file may name any number.
        const bool allowed = (area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea ||
                              area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea) &&
                             m_dock.isAreaAllowed(area);
        // Comes first even for a dock that will float, so that it has an area to return to when
        // docked again.
        m_window.addDockWidget(allowed ? area : firstArea, &m_dock);
        if (m_memory.value(m_floatingKey, false).toBool()) {
            // Floating is set before the geometry, which describes a window of its own.
            m_dock.setFloating(true);
            m_dock.restoreGeometry(m_memory.value(m_geometryKey).toByteArray());
        }
        const bool shown = m_memory.value(m_shownKey, false).toBool();
        m_dock.setVisible(shown);
        m_dock.toggleViewAction()->setChecked(shown);
    }

    void watch() {
        // triggered follows the user's use of the item; toggled would also fire when the dock is
        // hidden along with its window.
        connect(m_dock.toggleViewAction(), &QAction::triggered, this,
                [this](bool on) { m_memory.setValue(m_shownKey, on); });
        connect(&m_dock, &QDockWidget::dockLocationChanged, this, [this] { rememberPlace(); });
        connect(&m_dock, &QDockWidget::topLevelChanged, this, [this] { rememberPlace(); });
        m_dock.installEventFilter(this);
    }

protected:
    // Only the dock's own close button closes it; the window going away hides it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_dock && event->type() == QEvent::Close)
            m_memory.setValue(m_shownKey, false);
        // The close event is only observed here; passing it on lets the dock close as usual.
        return QObject::eventFilter(watched, event);
    }

private:
    void rememberPlace() {
        m_memory.setValue(m_areaKey, int(m_window.dockWidgetArea(&m_dock)));
        m_memory.setValue(m_floatingKey, m_dock.isFloating());
        // While docked, the stored geometry is left alone, so the last floating place saved is not
        // overwritten.
        if (m_dock.isFloating())
            m_memory.setValue(m_geometryKey, m_dock.saveGeometry());
    }

    QDockWidget& m_dock;
    QMainWindow& m_window;
    QSettings& m_memory;
    const QString m_shownKey, m_areaKey, m_floatingKey, m_geometryKey;
};

} // namespace

void rememberDock(QDockWidget& dock, QMainWindow& window, QSettings& memory, const QString& key,
                  Qt::DockWidgetArea firstArea) {
    auto* watch = new DockMemory(dock, window, memory, key);
    // Restored before it watches: putting the dock back is no choice of the user's.
    watch->restore(firstArea);
    watch->watch();
}

} // namespace zelvorn
