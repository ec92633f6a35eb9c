/*
 * Asks for a path, collects options where a format has them, and writes the open system, or what
 * the players have been shown of it, to that path. The constructor makes the actions and three
 * dialogs once and they are reused, so an image dialog is prepared again before it is shown and
 * the handout dialog gets a new print handler. An empty path or a rejected dialog ends an export
 * without a message. Failed writes are reported in a message box with the reason the writer, file
 * or document gives.
 */
#include "ExportCommands.h"

#include "CommandItems.h"
#include "DescriptionSource.h"
#include "MapView.h"
#include "PlayerWindow.h"
#include "dialogs/ExportImageDialog.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/PrintDialog.h"
#include "document/MatrixDocument.h"
#include "files/LtgExport.h"
#include "files/SaveFile.h"
#include "model/PlayersView.h"
#include "printing/Handout.h"
#include "printing/PrinterPaper.h"
#include "render/MapExport.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <utility>

namespace zelvorn {

ExportCommands::ExportCommands(MatrixDocument& document, const MapView& map,
                               const PlayerWindow& players, SaveFileChooser chooseSaveFile,
                               DescriptionSource& description, QWidget& window)
    : QObject(&window), m_document(document), m_map(map), m_players(players),
      m_chooseSaveFile(std::move(chooseSaveFile)), m_description(description), m_window(window) {
    // The order of this list is the order items() hands out, so moving an entry moves it in the
    // menu.
    m_items = {
        commandItem(this, &window, "exportLtgAction", tr("Save as Datavane (.LTG) format..."),
                    tr("Save as Datavane format (wow!!)"), QKeySequence("Ctrl+L"),
                    [this] { exportLtg(); }),
        commandItem(this, &window, "exportImageAction", tr("Export &Image..."),
                    tr("Export the map as a PNG image, an SVG drawing or a PDF page"),
                    QKeySequence(QStringLiteral("Ctrl+E")), [this] { exportImage(); }),
        commandItem(this, &window, "exportPlayerMapAction", tr("Export &Player Map..."),
                    tr("Export what the players have been shown, as the player view draws it"),
                    QKeySequence(), [this] { exportPlayerMap(); }),
        commandItem(this, &window, "exportHandoutAction", tr("Export PDF &Handout..."),
                    tr("Export the pages Print would print as one PDF"), QKeySequence(),
                    [this] { exportHandout(); }),
        commandItem(this, &window, "exportJsonAction", tr("Export &JSON..."),
                    tr("Export the system as JSON for other programs"), QKeySequence(),
                    [this] { exportJson(); }),
    };

    m_imageDialog = new ExportImageDialog(
        [this](const MapExportOptions& options) {
            // The matrix is fetched when the dialog asks, not when the dialog is built, so the
            // size belongs to the system open at that moment.
            return exportArea(m_document.matrix(), options).size();
        },
        &window);
    m_playerMapDialog = new ExportImageDialog(
        [this](const MapExportOptions& options) {
            // The clock's strip, while the players see it, makes the picture larger.
            const TPlayersView shown = playersView(m_document.matrix(), m_document.run(), {});
            // The same overlay steps as in exportPlayerMap(). If the two drift apart, the size the
            // dialog is told no longer matches the picture written.
            const RunOverlay run = playersOverlay(shown, m_description.chosenLanguage());
            return overlaidArea(exportArea(shown.Shown, options), &run).size();
        },
        &window);
    // Both image dialogs have the same class and parent; the object name tells this one apart in a
    // search.
    m_playerMapDialog->setObjectName(QStringLiteral("playerExportDialog"));
    // The Print dialog's choices, for pages that go to a file.
    m_handoutDialog = new PrintDialog(&window);
    m_handoutDialog->setObjectName(QStringLiteral("handoutDialog"));
    m_handoutDialog->setWindowTitle(tr("Export PDF Handout"));
}

// Builds the bytes in memory, shows one box for each damaged item, then writes. The damage boxes
// only inform: the export goes on after them.
void ExportCommands::exportLtg() {
    // The save dialog proposes the name chosen here at the next "&Save...".
    const QString path = m_chooseSaveFile(
        {tr("Matrix(*.ltg)|*.ltg"), QStringLiteral("ltg"), QStringLiteral("untitled.ltg"), true});
    if (path.isEmpty())
        return;
    const TLtgText text = ltgText(m_document.matrix());
    for (const TLtgDamage& damage : text.Damaged)
        MessageBoxes::show(
            &m_window, MessageBoxes::Icon::None, tr("Error"),
            QCoreApplication::translate("zelvorn::LtgExport", ltgWarningText(damage.Warning)));
    SaveFile file(path);
    if (!file.save(text.Bytes)) {
        MessageBoxes::show(&m_window, MessageBoxes::Icon::Error, ProgramCaption,
                           file.errorString());
        // Leaving here keeps the warning about blanked nodes for files that were really written.
        return;
    }
    // A shared or damaged file can hide line breaks in its texts; the other
    // program would read them as lines of their own, so the user learns which
    // nodes lost them.
    if (!text.BlankedNodes.empty())
        MessageBoxes::show(&m_window, MessageBoxes::Icon::Warning, ProgramCaption,
                           blankedNodesText(text.BlankedNodes));
}

QString ExportCommands::chooseExportFile(const QString& filter, const QString& extension,
                                         const QString& nameEnding) {
    // Named after the system's file when it has one; the next "&Save..."
    // proposes what it did before.
    const QString& system = m_document.fileName();
    // Only the last suffix is dropped: for "alpha.v2.ltg" with the ending "-player" and extension
    // "png" the proposal is "alpha.v2-player.png". A system without a file gives
    // "untitled-player.png".
    const QString name =
        (system.isEmpty() ? QStringLiteral("untitled") : QFileInfo(system).completeBaseName()) +
        nameEnding + QLatin1Char('.') + extension;
    return m_chooseSaveFile({filter, extension, name, false});
}

std::optional<std::pair<QString, ImageFormat>>
ExportCommands::chooseImageFile(const QString& nameEnding) {
    // The chooser returns a path and not the filter picked, so the format has to be told from the
    // file's extension; "png" is the default extension.
    const QString path =
        chooseExportFile(tr("PNG image|*.png|SVG drawing|*.svg|PDF document|*.pdf"),
                         QStringLiteral("png"), nameEnding);
    if (path.isEmpty())
        return std::nullopt;
    const std::optional<ImageFormat> format = imageFormatOf(path);
    if (!format) {
        MessageBoxes::show(&m_window, MessageBoxes::Icon::Error, ProgramCaption,
                           tr("Cannot tell the format of %1: name it .png, .svg or .pdf.")
                               .arg(QDir::toNativeSeparators(path)));
        // Callers get the same empty result as for a cancelled dialog and simply stop, so the
        // message has to be shown here.
        return std::nullopt;
    }
    return std::make_pair(path, *format);
}

// The file comes before the options because its extension decides the format the dialog is
// prepared for.
void ExportCommands::exportImage() {
    const auto file = chooseImageFile();
    if (!file)
        return;
    // These names refer into `file`, which must stay alive until the write is done.
    const auto& [path, format] = *file;
    // The dialog outlives one export, so the format and the map's present cell size are handed
    // over every time.
    m_imageDialog->prepare(format, m_map.cellSize());
    if (m_imageDialog->exec() != QDialog::Accepted)
        return;
    MapImageWriter writer;
    if (!writer.write(m_document.matrix(), path, format, m_imageDialog->options()))
        MessageBoxes::show(&m_window, MessageBoxes::Icon::Error, ProgramCaption,
                           writer.errorString());
}

void ExportCommands::exportPlayerMap() {
    const auto file = chooseImageFile(QStringLiteral("-player"));
    if (!file)
        return;
    const auto& [path, format] = *file;
    m_playerMapDialog->prepare(format, m_map.cellSize());
    m_playerMapDialog->setWindowTitle(tr("Export Player Map: %1").arg(imageFormatName(format)));
    if (m_playerMapDialog->exec() != QDialog::Accepted)
        return;
    // A copy, because the two player settings below come from here and not from the dialog's
    // choices.
    MapExportOptions options = m_playerMapDialog->options();
    options.Player = true;
    // Read after the dialog closes. The same value goes to playersView() and, within the options,
    // to the writer, so both agree about the codes.
    options.PlayerCodes = m_players.mapView()->showsCodes();
    MapImageWriter writer;
    // Built anew from the document rather than kept from the dialog's size callback, which makes
    // its own view without passing a code setting.
    const TPlayersView shown =
        playersView(m_document.matrix(), m_document.run(), {options.PlayerCodes});
    const RunOverlay run = playersOverlay(shown, m_description.chosenLanguage());
    // The writer gets shown.Shown and not the document's matrix; passing the latter would draw the
    // system itself instead of the players' view of it. The overlay is a local, so its address is
    // good for this call only.
    if (!writer.write(shown.Shown, path, format, options, &run))
        MessageBoxes::show(&m_window, MessageBoxes::Icon::Error, ProgramCaption,
                           writer.errorString());
}

void ExportCommands::exportHandout() {
    const QString path = chooseExportFile(tr("PDF document|*.pdf"), QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    // The handler is replaced at every export because it holds the path by value; one left from an
    // earlier run would write to the earlier file.
    m_handoutDialog->setPrintHandler([this, path](const PrintChoice& choice) {
        // Stays false unless writeHandout() returns true, so a command that ends early also counts
        // as not written. The inner function captures this local by reference and has to run
        // before runCommand() returns.
        bool written = false;
        runCommand(&m_window, [&] { written = writeHandout(choice, path); });
        return written;
    });
    m_handoutDialog->exec();
}

bool ExportCommands::writeHandout(const PrintChoice& choice, const QString& path) {
    // The description as the description job prints it.
    const QStringList description = choice.Description ? m_description.lines() : QStringList();
    // With the description on the pages, the language follows the text that is there; without it,
    // the language now chosen is used.
    const TDescriptionLanguage language =
        choice.Description ? m_description.textLanguage() : m_description.chosenLanguage();
    HandoutWriter writer;
    if (writer.write(m_document.matrix(), description,
                     {choice.MatrixMap, choice.NodeNumber, choice.IceInformation,
                      choice.Description, language},
                     defaultPrinterPaper(), path))
        return true;
    // The box belongs to the handout dialog, not the window as in the other exports, because that
    // dialog is still open while its handler runs.
    MessageBoxes::show(m_handoutDialog, MessageBoxes::Icon::Error, ProgramCaption,
                       writer.errorString());
    return false;
}

void ExportCommands::exportJson() {
    const QString path = chooseExportFile(tr("JSON file|*.json"), QStringLiteral("json"));
    if (path.isEmpty())
        return;
    // The document writes the file itself and returns a result that converts to false on failure
    // and then carries the reason in why().
    if (const auto exported = m_document.exportJson(path); !exported)
        MessageBoxes::show(&m_window, MessageBoxes::Icon::Error, ProgramCaption, exported.why());
}

} // namespace zelvorn
