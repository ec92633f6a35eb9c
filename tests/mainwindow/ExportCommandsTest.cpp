/*
 * Runs the main window's export commands end to end and checks the files they write: images of the
 * map, the players' version of it, PDF handouts and JSON. A test installs an answer for the file
 * dialog, uses whenModal to queue what happens in the options dialog where there is one, then
 * triggers the menu action. That order is required, since the trigger blocks while a modal dialog
 * is open. Results are compared with a direct call of the renderer or serializer, or through
 * sizes, pixels and text read back from the file.
 */
#include "mainwindow/ExportCommands.h"
#include "DesktopProgram.h"
#include "PrintedPdf.h"
#include "dialogs/DescriptionViewer.h"
#include "dialogs/ExportImageDialog.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/PrintDialog.h"
#include "files/MatrixFile.h"
#include "files/SystemJson.h"
#include "mainwindow/PlayerWindow.h"
#include "render/MapExport.h"
#include "render/MapImage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace zelvorn;

namespace {

const QString ImageFilter = QStringLiteral("PNG image|*.png|SVG drawing|*.svg|PDF document|*.pdf");

// An SPU above a CPU in column 6, rows 4 to 6, on a 12 x 10 grid: the system's
// extent is columns 5 to 7 and rows 3 to 7.
TMatrix smallSystem() {
    // With 12 cells to a row, the SPU has index 4 * 12 + 6 = 54 and the CPU 6 * 12 + 6 = 78. The
    // extent leaves one cell around the nodes, so it measures 3 by 5 cells; the image sizes
    // expected below follow from that.
    TMatrix matrix;
    matrix.Settings.GridWidth = 12;
    matrix.Settings.GridHeight = 10;
    matrix.cell(4, 6).NodeType = ntSPU;
    matrix.cell(4, 6).NodeNumber = 1;
    matrix.cell(4, 6).IceType = 2;
    matrix.cell(5, 6).NodeType = ntVertConnector;
    matrix.cell(5, 6).NodeNumber = -1;
    matrix.cell(6, 6).NodeType = ntCPU;
    matrix.cell(6, 6).NodeNumber = 2;
    matrix.cell(6, 6).SecurityCode = scRed;
    return matrix;
}

// The dialogs can be reached before their command runs, so a test can hand one to whenModal, which
// recognises it by its address.
struct Program : test::DesktopProgram {
    Program() : DesktopProgram(777) { document().reset(smallSystem()); }
    DescriptionViewer& viewer() { return dialog<DescriptionViewer>(); }
    ExportImageDialog& imageOptions() { return *window.exports().imageDialog(); }
    ExportImageDialog& playerOptions() { return *window.exports().playerMapDialog(); }
    PrintDialog& handoutDialog() { return *window.exports().handoutDialog(); }
};

// Runs `fill` on the next modal dialog once it is up; the dialog must be `expected`.
void whenModal(QWidget* expected, std::function<void()> fill, bool* seen = nullptr) {
    // The timer fires in the first event loop that runs, normally that of the modal dialog. With
    // another dialog or none on screen it gives up silently and seen stays false, so a test that
    // depends on the dialog has to check the flag. Whatever fill and seen refer to must still
    // exist at that moment.
    QTimer::singleShot(0, [expected, fill = std::move(fill), seen] {
        if (QApplication::activeModalWidget() != expected)
            return;
        if (seen)
            *seen = true;
        fill();
    });
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class ExportCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        test::quietDialogs();
    }

    // Sizes are cells times pixels per cell. At the window's scale of 20 the system's 3 by 5 cells
    // give 60 x 100 and the grid's 12 by 10 give 240 x 200; at 7 pixels the grid gives 84 x 70.
    void imageFileThenItsOptions_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pixelsPerCell"); // 0: the scale box as it stands
        QTest::addColumn<bool>("wholeGrid");
        QTest::addColumn<bool>("labels");
        QTest::addColumn<QSize>("size");
        QTest::newRow("PNG at the window's scale")
            << "m.png" << 0 << false << true << QSize(60, 100);
        QTest::newRow("PNG, 7 pixels a cell, whole grid")
            << "m.png" << 7 << true << true << QSize(84, 70);
        QTest::newRow("SVG without labels") << "m.svg" << 0 << false << false << QSize(60, 100);
        QTest::newRow("PDF of the whole grid") << "m.pdf" << 0 << true << true << QSize(240, 200);
    }

    // The file dialog offers the three formats, then the options dialog, set to
    // the window's scale, sets how the map is drawn.
    void imageFileThenItsOptions() {
        QFETCH(QString, name);
        QFETCH(int, pixelsPerCell);
        QFETCH(bool, wholeGrid);
        QFETCH(bool, labels);
        QFETCH(QSize, size);
        QTemporaryDir dir;
        Program program;
        // Sets 20 pixels a cell, the size a row with 0 in pixelsPerCell expects.
        program.item("scale2Action")->trigger();
        const QString path = dir.filePath(name);
        QString offeredFilter;
        QString offeredExt;
        QString offeredName;
        // Records how the dialog was set up at the moment it opened, then answers it with the
        // path.
        FileDialog::answerWith([&](const FileDialog& dialog) {
            offeredFilter = dialog.Filter;
            offeredExt = dialog.DefaultExt;
            offeredName = dialog.FileName;
            return path;
        });
        ExportImageDialog& options = program.imageOptions();
        QString shownSize;
        bool seen = false;
        whenModal(
            &options,
            [&] {
                // A row with 0 leaves the size choice untouched, which tests that the dialog took
                // over the window's scale by itself.
                if (pixelsPerCell) {
                    options.pixelsButton()->click();
                    options.pixelsBox()->setValue(pixelsPerCell);
                }
                if (wholeGrid)
                    options.gridButton()->click();
                options.labelsBox()->setChecked(labels);
                // Read after the choices are made and before OK, so it shows that the label
                // follows the boxes.
                shownSize = options.sizeLabel()->text();
                options.okButton()->click();
            },
            &seen);
        program.item("exportImageAction")->trigger();
        QVERIFY(seen);
        QVERIFY2(MessageBoxes::recorded().isEmpty(),
                 qPrintable(MessageBoxes::recorded().value(0).Text));
        QCOMPARE(offeredFilter, ImageFilter);
        QCOMPARE(offeredExt, QString("png"));
        QCOMPARE(offeredName, QString("untitled.png"));
        // The dialog for saving the matrix must keep its own filter and extension after an export
        // has used different ones.
        QCOMPARE(program.window.saveDialog().Filter, QString("Archivos de Matriz|*.mat"));
        QCOMPARE(program.window.saveDialog().DefaultExt, QString("mat"));
        QVERIFY2(
            shownSize.startsWith(QStringLiteral("%1 x %2 ").arg(size.width()).arg(size.height())),
            qPrintable(shownSize));

        // Rebuilds the options the dialog should have passed on, independently of the dialog, as
        // input for the expected picture.
        const MapExportOptions chosen{pixelsPerCell ? pixelsPerCell : 20,
                                      wholeGrid ? ExportExtent::Grid : ExportExtent::System,
                                      labels};
        const QByteArray written = contents(path);
        if (name.endsWith(".png")) {
            // The window's map, drawn by the same renderer.
            const QImage image =
                QImage::fromData(written, "PNG").convertToFormat(QImage::Format_RGB32);
            QCOMPARE(image.size(), size);
            const TMatrix matrix = smallSystem();
            // QImage equality also compares the pixel format, which is why the decoded PNG was
            // converted to RGB32. The renderer is called with the chosen options, so a wrong area,
            // scale or label setting shows as a difference.
            QCOMPARE(image,
                     renderMapArea(matrix, exportStyle(chosen, true), exportArea(matrix, chosen)));
        } else if (name.endsWith(".svg")) {
            QVERIFY(written.contains(QStringLiteral("<svg width=\"%1\" height=\"%2\"")
                                         .arg(size.width())
                                         .arg(size.height())
                                         .toUtf8()));
            // Labels are written as text elements, so their presence has to match the labels
            // choice exactly.
            QCOMPARE(written.contains("<text"), labels);
        } else {
            QCOMPARE(test::pdf::pages(path), 1);
            QCOMPARE(test::pdf::pageSize(path), size);
            // The label of the SPU, which is node 1 and has an ICE type set. The PDF row has
            // labels switched on, so the text must be there.
            QVERIFY(test::pdf::text(path).contains("(1) ICE"));
        }
    }

    // The players' map: what they were shown, as the player view draws it, with
    // its choice of code colours, and no sign of ICE anywhere.
    void playerMapShowsOnlyTheRevealedCells() {
        QTemporaryDir dir;
        Program program;
        program.item("scale2Action")->trigger();
        const TMatrix matrix = smallSystem();
        // indexOf takes the row first, then the column, as cell does.
        const int cpu = matrix.indexOf(6, 6);
        const int spu = matrix.indexOf(4, 6);
        // The CPU and the connector leading to it stay hidden, so the map has something to leave
        // out.
        QVERIFY(program.document().setRevealed(spu, true));
        QString offeredName;
        // Exports the whole grid in the format given by the extension of the name. With the whole
        // grid, a cell's pixels start at its column and row times 20, which the pixel checks below
        // use.
        const auto exportAs = [&](const QString& name) {
            FileDialog::answerWith([&, name](const FileDialog& dialog) {
                offeredName = dialog.FileName;
                return dir.filePath(name);
            });
            ExportImageDialog& options = program.playerOptions();
            bool seen = false;
            whenModal(
                &options,
                [&] {
                    options.gridButton()->click();
                    options.okButton()->click();
                },
                &seen);
            program.item("exportPlayerMapAction")->trigger();
            QVERIFY(seen);
            QVERIFY2(MessageBoxes::recorded().isEmpty(),
                     qPrintable(MessageBoxes::recorded().value(0).Text));
        };

        exportAs("players.png");
        QCOMPARE(offeredName, QString("untitled-player.png"));
        MapExportOptions chosen{20, ExportExtent::Grid, true};
        chosen.Player = true;
        // The expected map is built by hand: hidden cells become empty cells, and the revealed
        // node stays but loses its ICE.
        TMatrix shown = smallSystem();
        shown.CellList[cpu] = TMatrixCell{};
        // One row up is 12 cells back: 78 - 12 = 66, which is row 5, column 6.
        shown.CellList[cpu + 12 * -1] = TMatrixCell{}; // the connector above it
        shown.CellList[spu].IceType = 0;
        const QImage image =
            QImage(dir.filePath("players.png")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image, renderMapArea(shown, exportStyle(chosen, true), exportArea(shown, chosen)));
        // The point 125, 85 lies in the SPU's cell, column 6 and row 4; grey shows that code
        // colours are off. The point 130, 130 is the middle of the CPU's cell, which must look
        // empty.
        QCOMPARE(image.pixelColor(6 * 20 + 5, 4 * 20 + 5), QColor(192, 192, 192));
        QCOMPARE(image.pixelColor(6 * 20 + 10, 6 * 20 + 10), QColor(Qt::white));

        // With the codes on in the player view, and as a PDF: no ICE in its text.
        program.window.playerWindow()->setShowsCodes(true);
        exportAs("players.pdf");
        // Comparing the whole text also proves that the number of the hidden CPU is absent, not
        // just the word ICE.
        QCOMPARE(test::pdf::text(dir.filePath("players.pdf")).trimmed(), QString("(1)"));
        exportAs("players-codes.png");
        // The same point that was grey above now has the colour of the SPU's code, which
        // smallSystem leaves at its default.
        QCOMPARE(QImage(dir.filePath("players-codes.png")).pixelColor(6 * 20 + 5, 4 * 20 + 5),
                 QColor(0, 0, 255));
    }

    // The run's marks go into the players' map only: Export Image draws the
    // system alone, whatever happened at the table.
    void onlyThePlayerMapCarriesTheRun() {
        QTemporaryDir dir;
        Program program;
        const int spu = smallSystem().indexOf(4, 6);
        const int cpu = smallSystem().indexOf(6, 6);
        // Accepts the options as they stand and returns the bytes of the file. The calls use
        // different names, so a failed export cannot pass by returning an older file.
        const auto exportWith = [&](const char* item, ExportImageDialog& options,
                                    const QString& name) {
            FileDialog::answerWith([&](const FileDialog&) { return dir.filePath(name); });
            whenModal(&options, [&] { options.okButton()->click(); });
            program.item(item)->trigger();
            return contents(dir.filePath(name));
        };
        // The cell is revealed before the first two exports, so that later differences come from
        // the run's marks and not from the reveal.
        QVERIFY(program.document().setRevealed(spu, true));
        const QByteArray image = exportWith("exportImageAction", program.imageOptions(), "a.png");
        const QByteArray players =
            exportWith("exportPlayerMapAction", program.playerOptions(), "p.png");
        QVERIFY(!image.isEmpty() && !players.isEmpty());

        // A mark on a hidden cell would give away that something is there, and a note belongs to
        // the master. Neither may change a byte of the players' map.
        QVERIFY(program.document().toggleMark(cpu, TNodeMark::Crashed).ok());
        QVERIFY(program.document().setNote(spu, QStringLiteral("the sysop watches")).ok());
        QCOMPARE(exportWith("exportPlayerMapAction", program.playerOptions(), "p2.png"), players);
        // The SPU has been revealed, so its mark and the runner's position do show up for the
        // players.
        QVERIFY(program.document().toggleMark(spu, TNodeMark::BrokenIn).ok());
        QVERIFY(program.document().moveRunnerHere(spu).ok());
        QVERIFY(exportWith("exportPlayerMapAction", program.playerOptions(), "p3.png") != players);
        // Exported last, after the marks, the note and the move, and still identical to the first
        // image.
        QCOMPARE(exportWith("exportImageAction", program.imageOptions(), "b.png"), image);
    }

    void cancellingTheOptionsWritesNothing() {
        QTemporaryDir dir;
        Program program;
        FileDialog::answerWith([&](const FileDialog&) { return dir.filePath("m.png"); });
        // The file name is already chosen when the options come up, so rejecting them must still
        // leave that path untouched.
        ExportImageDialog& options = program.imageOptions();
        bool seen = false;
        whenModal(
            &options, [&] { options.reject(); }, &seen);
        program.item("exportImageAction")->trigger();
        QVERIFY(seen);
        QVERIFY(!QFile::exists(dir.filePath("m.png")));
        QVERIFY(MessageBoxes::recorded().isEmpty());
    }

    // Vector files take the five scales, the nearest standing in for pixels per
    // cell; what was chosen stays for the next export.
    void cellSizeChoicesFollowTheFormatAndStay() {
        QTemporaryDir dir;
        Program program;
        ExportImageDialog& options = program.imageOptions();
        QStringList offered;
        // The checks inside fill run within the dialog's event loop. One that fails leaves only
        // the lambda; the dialog is still accepted, so the command cannot hang.
        const auto exportAs = [&](const char* name, const std::function<void()>& fill) {
            FileDialog::answerWith([&](const FileDialog& dialog) {
                offered << dialog.FileName;
                return dir.filePath(name);
            });
            whenModal(&options, [&] {
                fill();
                options.accept();
            });
            program.item("exportImageAction")->trigger();
        };
        exportAs("a.png", [&] {
            QVERIFY(options.pixelsButton()->isEnabled());
            options.scaleButton()->click();
            // Index 3 stands for 40 pixels a cell, as the check after the SVG export shows.
            options.scaleBox()->setCurrentIndex(3);
        });
        // A later change of the window's scale must not override what was chosen in the dialog.
        program.item("scale5Action")->trigger();
        exportAs("b.svg", [&] {
            QVERIFY(!options.pixelsButton()->isEnabled());
            QVERIFY(!options.pixelsBox()->isEnabled());
            QCOMPARE(options.scaleBox()->currentIndex(), 3);
        });
        QCOMPARE(options.options().CellSize, 40);
        // The extent of 3 by 5 cells at 40 pixels gives 120 by 200.
        QVERIFY(contents(dir.filePath("b.svg")).contains("<svg width=\"120\" height=\"200\""));

        exportAs("c.png", [&] {
            options.pixelsButton()->click();
            options.pixelsBox()->setValue(33);
        });
        QCOMPARE(options.options().CellSize, 33);
        // Nothing is changed in the dialog. A PDF cannot take the 33 pixels left from the last
        // export, so the nearest scale applies: 30 is 3 away, 40 is 7 away.
        exportAs("d.pdf", [] {});
        QCOMPARE(options.options().CellSize, 30);
        // The offered name ends in .png each time, even after an SVG export.
        QCOMPARE(offered, QStringList(4, "untitled.png"));
        // The folder is shared with the dialog for saving the matrix, unlike the filter and the
        // name.
        QCOMPARE(program.window.saveDialog().folder(), dir.path());
    }

    void refusesANameWithoutAnImageExtension() {
        QTemporaryDir dir;
        Program program;
        FileDialog::answerWith([&](const FileDialog&) { return dir.filePath("m.gif"); });
        // The queued call refers to this flag and to the program, so it has to run before the test
        // returns. It then finds no modal dialog, does nothing and leaves the flag false.
        bool optionsShown = false;
        whenModal(
            &program.imageOptions(), [&] { program.imageOptions().reject(); }, &optionsShown);
        program.item("exportImageAction")->trigger();
        QVERIFY(!optionsShown);
        QCOMPARE(MessageBoxes::recorded().size(), 1);
        QCOMPARE(MessageBoxes::recorded()[0].Kind, MessageBoxes::Icon::Error);
        QVERIFY(MessageBoxes::recorded()[0].Text.contains("name it .png, .svg or .pdf"));
        QVERIFY(!QFile::exists(dir.filePath("m.gif")));
        // The options dialog never came: let its pending answer go now.
        QApplication::processEvents();
    }

    void aFileThatCannotBeWrittenIsNamed() {
        QTemporaryDir dir;
        Program program;
        // The folder does not exist, so the file cannot be created even though the name has a
        // valid extension.
        const QString path = dir.filePath("missing/m.png");
        FileDialog::answerWith([&](const FileDialog&) { return path; });
        whenModal(&program.imageOptions(), [&] { program.imageOptions().accept(); });
        program.item("exportImageAction")->trigger();
        QCOMPARE(MessageBoxes::recorded().size(), 1);
        QCOMPARE(MessageBoxes::recorded()[0].Text,
                 QStringLiteral("Cannot write %1: No such file or directory").arg(path));
    }

    void handout_data() {
        // In the braces the first value is the map and the last the description. With both chosen
        // each takes a page of its own.
        QTest::addColumn<PrintChoice>("choice");
        QTest::addColumn<int>("pages");
        QTest::newRow("map and description") << PrintChoice{true, true, true, true} << 2;
        QTest::newRow("map only") << PrintChoice{true, true, false, false} << 1;
        QTest::newRow("description only") << PrintChoice{false, true, true, true} << 1;
    }

    // The Print dialog's choices, for a file: the description is built first
    // when the viewer holds none, as printing does.
    void handout() {
        QFETCH(PrintChoice, choice);
        QFETCH(int, pages);
        QTemporaryDir dir;
        Program program;
        const QString path = dir.filePath("h.pdf");
        QString offeredFilter;
        FileDialog::answerWith([&](const FileDialog& dialog) {
            offeredFilter = dialog.Filter;
            return path;
        });
        PrintDialog& handoutDialog = program.handoutDialog();
        bool seen = false;
        whenModal(
            &handoutDialog,
            [&] {
                // The ticks and the boxes are listed in the same order, as the loop pairs them by
                // position.
                const bool ticks[4] = {choice.MatrixMap, choice.NodeNumber, choice.IceInformation,
                                       choice.Description};
                QCheckBox* boxes[4] = {handoutDialog.mapBox(), handoutDialog.nodeNumberBox(),
                                       handoutDialog.iceBox(), handoutDialog.descriptionBox()};
                for (int n = 0; n < 4; ++n)
                    boxes[n]->setChecked(ticks[n]);
                handoutDialog.okButton()->click();
            },
            &seen);
        // The viewer has to start empty: lines found in it afterwards prove that the export built
        // the description.
        QVERIFY(program.viewer().holdsNoLine());
        program.item("exportHandoutAction")->trigger();
        QVERIFY(seen);
        QVERIFY(!handoutDialog.isVisible());
        QCOMPARE(offeredFilter, QString("PDF document|*.pdf"));
        QCOMPARE(handoutDialog.windowTitle(), QString("Export PDF Handout"));
        QCOMPARE(test::pdf::pages(path), pages);
        // Text extracted from a PDF carries layout spaces and line breaks; simplified reduces them
        // to single spaces so that phrases can be matched.
        const QString text = test::pdf::text(path).simplified();
        QCOMPARE(text.contains("Sistema de Matriz. Nivel del Sistema:4"), choice.MatrixMap);
        QCOMPARE(text.contains("DESCRIPCION DEL SISTEMA DE MATRIZ"), choice.Description);
        // A handout without the description must not fill the viewer as a side effect.
        QCOMPARE(!program.viewer().holdsNoLine(), choice.Description);
    }

    void handoutPrintsTheViewersLinesAsTheyStand() {
        QTemporaryDir dir;
        Program program;
        // A viewer that already holds lines is not refilled, so text edited by the user reaches
        // the handout.
        program.viewer().setLines({"Notas del master", "Linea dos"});
        const QString path = dir.filePath("h.pdf");
        FileDialog::answerWith([&](const FileDialog&) { return path; });
        whenModal(&program.handoutDialog(), [&] {
            // With the map off, the PDF's text consists of the viewer's two lines alone and can be
            // compared as a whole.
            program.handoutDialog().mapBox()->setChecked(false);
            program.handoutDialog().descriptionBox()->setChecked(true);
            program.handoutDialog().okButton()->click();
        });
        program.item("exportHandoutAction")->trigger();
        QCOMPARE(test::pdf::text(path).simplified(), QString("Notas del master Linea dos"));
    }

    // With the description in English the handout holds it and is titled so.
    void handoutInEnglish() {
        QTemporaryDir dir;
        Program program;
        // Chosen before the export, because the empty viewer is filled in the language set at that
        // moment.
        program.item("descriptionEnglishAction")->trigger();
        const QString path = dir.filePath("h.pdf");
        FileDialog::answerWith([&](const FileDialog&) { return path; });
        whenModal(&program.handoutDialog(), [&] {
            program.handoutDialog().descriptionBox()->setChecked(true);
            program.handoutDialog().okButton()->click();
        });
        program.item("exportHandoutAction")->trigger();
        QCOMPARE(test::pdf::title(path), QString("Matrix System"));
        const QString text = test::pdf::text(path).simplified();
        QVERIFY2(text.contains("MATRIX SYSTEM DESCRIPTION"), qPrintable(text));
        // Checked over the whole handout, so a Spanish heading left beside the English one would
        // be caught.
        QVERIFY(!text.contains("DESCRIPCION"));
    }

    // A failed write keeps the dialog open, as a failed print does.
    void handoutThatCannotBeWrittenKeepsItsDialog() {
        QTemporaryDir dir;
        Program program;
        const QString path = dir.filePath("missing/h.pdf");
        FileDialog::answerWith([&](const FileDialog&) { return path; });
        bool stayedOpen = false;
        // The click on OK tries to write the file before it returns, so visibility can be read on
        // the next line. The dialog then has to be rejected, or the trigger below would wait for
        // it forever.
        whenModal(&program.handoutDialog(), [&] {
            program.handoutDialog().okButton()->click();
            stayedOpen = program.handoutDialog().isVisible();
            program.handoutDialog().reject();
        });
        program.item("exportHandoutAction")->trigger();
        QVERIFY(stayedOpen);
        QCOMPARE(MessageBoxes::recorded().size(), 1);
        QCOMPARE(MessageBoxes::recorded()[0].Text,
                 QStringLiteral("Cannot write %1: No such file or directory").arg(path));
    }

    // Named after the system's file, and the document stays as it was.
    void jsonOfTheOpenSystem() {
        QTemporaryDir dir;
        Program program;
        const QString mat = dir.filePath("vault.mat");
        MatrixFileWriter writer;
        // The system is written to a file and opened from there, so that the document has a file
        // name from which the export can derive its own.
        QVERIFY(writer.write(smallSystem(), mat));
        program.window.openMatrixFile(mat);
        QString offeredName;
        QString offeredFilter;
        FileDialog::answerWith([&](const FileDialog& dialog) {
            offeredName = dialog.FileName;
            offeredFilter = dialog.Filter;
            return dir.filePath("out.json");
        });
        program.item("exportJsonAction")->trigger();
        QVERIFY(MessageBoxes::recorded().isEmpty());
        QCOMPARE(offeredName, QString("vault.json"));
        QCOMPARE(offeredFilter, QString("JSON file|*.json"));
        // The file must hold exactly what systemJson returns for the open document, byte for byte.
        QCOMPARE(contents(dir.filePath("out.json")), systemJson(program.document().matrix()));
        QCOMPARE(program.document().fileName(), mat);
        QVERIFY(!program.document().isModified());
        // The exported name must not turn up in the dialog for saving the matrix, where it could
        // lead to a matrix being saved under a JSON name.
        QCOMPARE(program.window.saveDialog().FileName, QString());
    }
};

QTEST_MAIN(ExportCommandsTest)
#include "ExportCommandsTest.moc"
