/*
 * Checks that the description viewer returns the lines it was given or that a user typed, and that
 * it closes by click, Enter and Escape without losing them. Tests set the text through setLines or
 * by keys sent to the text box, then read it with lines and holdsNoLine. Each test builds its own
 * viewer, so they share no state.
 */
#include "dialogs/DescriptionViewer.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace zelvorn;

class DescriptionViewerTest : public QObject {
    Q_OBJECT

private slots:
    void startsHoldingNoLine();
    void linesComeBackAsTheyWereSet_data();
    void linesComeBackAsTheyWereSet();
    void userEditsAreTheLines();
    void okEnterAndEscapeClose_data();
    void okEnterAndEscapeClose();
};

void DescriptionViewerTest::startsHoldingNoLine() {
    DescriptionViewer viewer;
    QVERIFY(viewer.holdsNoLine());
    QVERIFY(viewer.lines().isEmpty());
    // One empty line is not the same as no line, although both look blank on screen; the viewer
    // has to tell them apart.
    viewer.setLines({QString()});
    QVERIFY(!viewer.holdsNoLine());
    viewer.setLines({});
    QVERIFY(viewer.holdsNoLine());
}

void DescriptionViewerTest::linesComeBackAsTheyWereSet_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("one") << QStringList{"DESCRIPCION DEL SISTEMA DE MATRIZ"};
    // Empty lines at the end are the easiest to lose when lines are joined into one text and split
    // again: three lines must come back as three.
    QTest::newRow("trailing empty lines") << QStringList{"Valor2=800.", "", ""};
    QTest::newRow("leading and inner empty lines") << QStringList{"", "a", "", "b"};
    QTest::newRow("one empty line") << QStringList{""};
    QTest::newRow("accented") << QStringList{"Código de Seguridad del Sistema: 1"};
}

void DescriptionViewerTest::linesComeBackAsTheyWereSet() {
    QFETCH(QStringList, lines);
    DescriptionViewer viewer;
    viewer.setLines(lines);
    QCOMPARE(viewer.lines(), lines);
    // Setting replaces; it never appends.
    viewer.setLines(lines);
    QCOMPARE(viewer.lines(), lines);
}

void DescriptionViewerTest::userEditsAreTheLines() {
    DescriptionViewer viewer;
    viewer.show();
    QVERIFY(QTest::qWaitForWindowActive(&viewer));
    // Found by object name, so the test depends on the name given in the dialog.
    auto* memo = viewer.findChild<QPlainTextEdit*>("descriptionText");
    QVERIFY(memo->lineWrapMode() == QPlainTextEdit::NoWrap);
    QVERIFY(!memo->isReadOnly());
    memo->setFocus();
    QTest::keyClicks(memo, QStringLiteral("uno"));
    QTest::keyClick(memo, Qt::Key_Return);
    // Return in the text box must start a new line and not press the Ok button, which would close
    // the viewer.
    QVERIFY(viewer.isVisible());
    QTest::keyClicks(memo, QStringLiteral("dos"));
    QCOMPARE(viewer.lines(), (QStringList{"uno", "dos"}));
    // A line break at the end opens no line of its own.
    QTest::keyClick(memo, Qt::Key_Return);
    QCOMPARE(viewer.lines(), (QStringList{"uno", "dos"}));

    // Deleting all the text by hand has to give the same state as setting no lines.
    memo->selectAll();
    QTest::keyClick(memo, Qt::Key_Delete);
    QVERIFY(viewer.holdsNoLine());
}

void DescriptionViewerTest::okEnterAndEscapeClose_data() {
    QTest::addColumn<int>("key"); // 0 for a click
    QTest::newRow("click") << 0;
    QTest::newRow("enter on the button") << int(Qt::Key_Return);
    QTest::newRow("escape") << int(Qt::Key_Escape);
}

void DescriptionViewerTest::okEnterAndEscapeClose() {
    QFETCH(int, key);
    DescriptionViewer viewer;
    viewer.setLines({"kept"});
    viewer.show();
    QVERIFY(QTest::qWaitForWindowActive(&viewer));
    auto* ok = viewer.findChild<QPushButton*>("okButton");
    QCOMPARE(ok->text(), QStringLiteral("&Ok"));
    if (key == 0) {
        QTest::mouseClick(ok, Qt::LeftButton);
    } else {
        // A push button does not handle Escape, so that key passes on to the viewer, while Return
        // presses the button itself.
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key(key));
    }
    QVERIFY(!viewer.isVisible());
    // Closing only hides the viewer, so the lines can still be read afterwards.
    QCOMPARE(viewer.lines(), QStringList{"kept"});
}

// Provides main with a QApplication, which the widgets need before they can be created.
QTEST_MAIN(DescriptionViewerTest)
#include "DescriptionViewerTest.moc"
