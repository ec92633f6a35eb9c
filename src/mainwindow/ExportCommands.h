#pragma once

#include "FileDialog.h"
#include "dialogs/PrintChoice.h"
#include "render/MapExportOptions.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class QAction;

namespace zelvorn {

class DescriptionSource;
class ExportImageDialog;
class MapView;
class MatrixDocument;
class PlayerWindow;
class PrintDialog;

// The File menu's exports, each to a file the user names in the window's save
// dialog: the LTG file for the Datavane program, the map as a PNG, SVG or PDF,
// the players' map as the player view draws it, the printed pages as one PDF,
// and the system as JSON.
class ExportCommands : public QObject {
    Q_OBJECT

public:
    // The image exports propose the cell size of `map`; the players' map shows
    // the security codes when `players` does. The dialogs and message boxes
    // show over `window`.
    ExportCommands(MatrixDocument& document, const MapView& map, const PlayerWindow& players,
                   SaveFileChooser chooseSaveFile, DescriptionSource& description, QWidget& window);

    // In menu order: the LTG export, then the files for other programs.
    QList<QAction*> items() const { return m_items; }
    ExportImageDialog* imageDialog() const { return m_imageDialog; }
    ExportImageDialog* playerMapDialog() const { return m_playerMapDialog; }
    PrintDialog* handoutDialog() const { return m_handoutDialog; }

    void exportLtg();
    void exportImage();
    void exportPlayerMap();
    void exportHandout();
    void exportJson();

private:
    // The file chosen for an export, proposed under the system's name with
    // `nameEnding` added; empty when the user cancels.
    QString chooseExportFile(const QString& filter, const QString& extension,
                             const QString& nameEnding = QString());
    // The image file chosen for an export and its format, told by its
    // extension; nothing when the user cancels or the extension names none.
    std::optional<std::pair<QString, ImageFormat>>
    chooseImageFile(const QString& nameEnding = QString());
    // The handout dialog's "&Ok": writes the chosen pages to `path`; false
    // keeps the dialog open.
    bool writeHandout(const PrintChoice& choice, const QString& path);

    MatrixDocument& m_document;
    const MapView& m_map;
    const PlayerWindow& m_players;
    SaveFileChooser m_chooseSaveFile;
    DescriptionSource& m_description;
    QWidget& m_window;
    QList<QAction*> m_items;
    ExportImageDialog* m_imageDialog;
    ExportImageDialog* m_playerMapDialog;
    PrintDialog* m_handoutDialog;
};

} // namespace zelvorn
