/*
 * Runs a generation passed in as a function and reports its outcome in a message box. run() gives
 * it a callback that can repaint the map at every step, then passes the result to report(), which
 * picks the text and icon.
 */
#include "GenerationRunner.h"

#include "CommandItems.h"
#include "GenerationMessages.h"
#include "MapView.h"
#include "dialogs/MessageBoxes.h"
#include "document/MatrixDocument.h"

#include <QAction>

namespace zelvorn {

GenerationRunner::GenerationRunner(const MatrixDocument& document, MapView& map, QWidget& window)
    : QObject(&window), m_document(document), m_map(map), m_window(window),
      m_viewProcessItem(commandItem(this, &window, "viewProcessAction",
                                    tr("View the process!!! (slow)"), QString(), QKeySequence())) {
    m_viewProcessItem->setCheckable(true);
}

void GenerationRunner::run(const Generation& generation) {
    report(generation([this] {
        // The item is asked at each step, not once at the start, so a change during a run would
        // count from the next step.
        if (m_viewProcessItem->isChecked())
            m_map.refreshMap();
    }));
}

void GenerationRunner::report(const TGeneration& result) {
    if (result.ok())
        MessageBoxes::show(&m_window, MessageBoxes::Icon::Information, ProgramCaption,
                           QString::fromStdString(completionMessage(*result)));
    else
        MessageBoxes::show(&m_window, MessageBoxes::Icon::Warning, ProgramCaption,
                           generationFailureText(result.why(), m_document.settings()));
}

} // namespace zelvorn
