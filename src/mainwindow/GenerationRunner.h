#pragma once

#include "model/GenerationResult.h"

#include <QObject>

#include <functional>

class QAction;
class QWidget;

namespace zelvorn {

class MapView;
class MatrixDocument;

// Runs the generations the commands start (Create Matrix, Create from Code):
// draws every step on the map while "View the process!!! (slow)" is checked,
// and tells in a message box how it went.
class GenerationRunner : public QObject {
    Q_OBJECT

public:
    // A generation, given what to call at every step.
    using Generation = std::function<TGeneration(const std::function<void()>& progressPoint)>;

    // The message boxes show over `window`.
    GenerationRunner(const MatrixDocument& document, MapView& map, QWidget& window);

    // "View the process!!! (slow)", for the Options menu.
    QAction* viewProcessItem() const { return m_viewProcessItem; }

    void run(const Generation& generation);

private:
    void report(const TGeneration& result);

    const MatrixDocument& m_document;
    MapView& m_map;
    QWidget& m_window;
    QAction* m_viewProcessItem;
};

} // namespace zelvorn
