/*
 * Writes the current system out as an image, a player map, a PDF handout or JSON. Each command
 * first asks for a file through chooseExportFile, which borrows the dialog the Save commands use
 * and leaves the chosen path in m_exportPath. The image commands then read the format from that
 * path and let an options dialog finish the choice, while the handout is written from inside its
 * own dialog by a handler. createExportDialogs has to run before the image and handout commands,
 * as they use its dialogs unchecked. A failed write ends in a message box.
 */
#include "MainWindow.h"

#include "MapView.h"
#include "PlayerWindow.h"
#include "dialogs/DescriptionViewer.h"
#include "dialogs/ExportImageDialog.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/PrintDialog.h"
#include "document/MatrixDocument.h"
#include "model/RevealedSystem.h"
#include "printing/Handout.h"
#include "printing/PrinterPaper.h"
#include "render/MapExport.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include <optional>

namespace zelvorn {

namespace {
// Each filter is a list of descriptions and patterns divided by bars. PNG comes first, in step
// with the "png" extension that chooseImageFile passes as the default.
const QString ImageFilter = QStringLiteral("PNG image|*.png|SVG drawing|*.svg|PDF document|*.pdf");
const QString PdfFilter = QStringLiteral("PDF document|*.pdf");
const QString JsonFilter = QStringLiteral("JSON file|*.json");
const QString Caption = QStringLiteral("Zelvorn");
} // namespace

void MainWindow::addExportItems(QMenu* file) {
    addItem(file, "exportImageItem", tr("Export &Image..."),
            tr("Export the map as a PNG image, an SVG drawing or a PDF page"),
            QKeySequence(tr("Ctrl+E")), &MainWindow::exportImage);
    addItem(file, "exportPlayerMapItem", tr("Export &Player Map..."),
            tr("Export what the players have been shown, as the player view draws it"),
            QKeySequence(), &MainWindow::exportPlayerMap);
    addItem(file, "exportHandoutItem", tr("Export PDF &Handout..."),
            tr("Export the pages Print would print as one PDF"), QKeySequence(),
            &MainWindow::exportHandout);
    addItem(file, "exportJsonItem", tr("Export &JSON..."),
            tr("Export the system as JSON for other programs"), QKeySequence(),
            &MainWindow::exportJson);
}

// Builds the three dialogs once, for reuse by every later export. Their callbacks capture the
// window rather than a matrix, so they work on whatever system the document holds when they are
// called.
void MainWindow::createExportDialogs() {
    m_exportImageDialog = new ExportImageDialog(
        [this](const TMapExportOptions& options) {
            return exportArea(m_document->matrix(), options).size();
        },
        this);
    m_playerExportDialog = new ExportImageDialog(
        [this](const TMapExportOptions& options) {
            // Measured on the revealed part of the system, the same input exportPlayerMap hands to
            // the writer, so that the size belongs to the map that will be written.
            return exportArea(revealedSystem(m_document->matrix(), m_document->revealed()), options)
                .size();
        },
        this);
    m_playerExportDialog->setObjectName(QStringLiteral("playerExportDialog"));
    // The Print dialog's choices, for pages that go to a file.
    m_handoutDialog = new PrintDialog(this);
    m_handoutDialog->setObjectName(QStringLiteral("handoutDialog"));
    m_handoutDialog->setWindowTitle(tr("Export PDF Handout"));
    m_handoutDialog->setPrintHandler([this](const PrintChoice& choice) {
        bool written = false;
        // The lambda given to runCommand returns nothing, so the result comes out through the
        // captured local. It starts as false and turns true only when writeHandout reports
        // success.
        runCommand([&] { written = writeHandout(choice); });
        return written;
    });
}

// Returns whether a file was chosen. Only then is m_exportPath new; after a cancel it still holds
// the path of an earlier export, so callers must stop on false. A document file "alpha.v2.dat"
// with the ending "-player" and the extension "png" proposes "alpha.v2-player.png"; a document
// without a file proposes "untitled-player.png".
bool MainWindow::chooseExportFile(const QString& filter, const QString& extension,
                                  const QString& nameEnding) {
    // m_saveDialog is shared with the Save commands, so its three settings are kept here and put
    // back below, whether or not a file was chosen.
    const QString keptFilter = m_saveDialog.Filter;
    const QString keptExt = m_saveDialog.DefaultExt;
    const QString keptName = m_saveDialog.FileName;
    m_saveDialog.Filter = filter;
    m_saveDialog.DefaultExt = extension;
    // Named after the system's file when it has one; the dialog opens in the
    // folder used last.
    m_saveDialog.FileName =
        (m_document->fileName().isEmpty() ? QStringLiteral("untitled")
                                          : QFileInfo(m_document->fileName()).completeBaseName()) +
        nameEnding + QLatin1Char('.') + extension;
    // The chosen name must reach m_exportPath before FileName is put back, or it would be lost.
    const bool chosen = m_saveDialog.execute(this);
    if (chosen)
        m_exportPath = m_saveDialog.FileName;
    // The next "&Save..." proposes what it did before.
    m_saveDialog.Filter = keptFilter;
    m_saveDialog.DefaultExt = keptExt;
    m_saveDialog.FileName = keptName;
    return chosen;
}

// Gives nothing both on a cancel, which stays silent, and on a name without a known image format,
// which is reported here. Callers can therefore just return.
std::optional<TImageFormat> MainWindow::chooseImageFile(const QString& nameEnding) {
    if (!chooseExportFile(ImageFilter, QStringLiteral("png"), nameEnding))
        return std::nullopt;
    // The path decides the format, not the filter picked in the dialog: a name ending in .svg
    // gives an SVG drawing even while the PNG filter is selected.
    const std::optional<TImageFormat> format = imageFormatOf(m_exportPath);
    if (!format)
        MessageBoxes::show(this, MessageBoxes::Icon::Error, Caption,
                           tr("Cannot tell the format of %1: name it .png, .svg or .pdf.")
                               .arg(QDir::toNativeSeparators(m_exportPath)));
    return format;
}

void MainWindow::exportImage() {
    const std::optional<TImageFormat> format = chooseImageFile();
    if (!format)
        return;
    const QString path = m_exportPath;
    m_exportImageDialog->prepare(*format, m_cellSize);
    if (m_exportImageDialog->exec() != QDialog::Accepted)
        return;
    TMapImageWriter writer;
    if (!writer.write(m_document->matrix(), path, *format, m_exportImageDialog->options()))
        MessageBoxes::show(this, MessageBoxes::Icon::Error, Caption, writer.errorString());
}

void MainWindow::exportPlayerMap() {
    const std::optional<TImageFormat> format = chooseImageFile(QStringLiteral("-player"));
    if (!format)
        return;
    const QString path = m_exportPath;
    m_playerExportDialog->prepare(*format, m_cellSize);
    m_playerExportDialog->setWindowTitle(tr("Export Player Map: %1").arg(imageFormatName(*format)));
    if (m_playerExportDialog->exec() != QDialog::Accepted)
        return;
    // The dialog's options are copied so that the two player settings can be added. Codes appear
    // in the file exactly when the player window's map shows them at this moment.
    TMapExportOptions options = m_playerExportDialog->options();
    options.Player = true;
    options.PlayerCodes = m_playerWindow->mapView()->showsCodes();
    TMapImageWriter writer;
    if (!writer.write(revealedSystem(m_document->matrix(), m_document->revealed()), path, *format,
                      options))
        MessageBoxes::show(this, MessageBoxes::Icon::Error, Caption, writer.errorString());
}

void MainWindow::exportHandout() {
    if (!chooseExportFile(PdfFilter, QStringLiteral("pdf")))
        return;
    // The result of exec is not needed: the writing and any error message happen in the print
    // handler, which reaches writeHandout while the dialog is open.
    m_handoutDialog->exec();
}

bool MainWindow::writeHandout(const PrintChoice& choice) {
    // The description as the description job prints it: the viewer's lines,
    // built first when it holds none.
    if (choice.Description && m_descriptionViewer->holdsNoLine())
        createDescription();
    // Read after the step above, which may only just have filled the viewer. Without the
    // description job the list stays empty.
    const QStringList description =
        choice.Description ? m_descriptionViewer->lines() : QStringList();
    THandoutWriter writer;
    // The four choices are passed by position, so their order here must match the members they
    // fill. The path comes from m_exportPath because the print handler receives nothing but the
    // choice.
    if (writer.write(
            m_document->matrix(), description,
            {choice.MatrixMap, choice.NodeNumber, choice.IceInformation, choice.Description},
            defaultPrinterPaper(), m_exportPath))
        return true;
    // The message belongs to the handout dialog, which is still open when its handler runs.
    MessageBoxes::show(m_handoutDialog, MessageBoxes::Icon::Error, Caption, writer.errorString());
    return false;
}

void MainWindow::exportJson() {
    if (!chooseExportFile(JsonFilter, QStringLiteral("json")))
        return;
    if (!m_document->exportJson(m_exportPath))
        MessageBoxes::show(this, MessageBoxes::Icon::Error, Caption, m_document->errorString());
}

} // namespace zelvorn
