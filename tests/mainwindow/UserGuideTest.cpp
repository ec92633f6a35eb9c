// Help > User Guide: the guide the build made, in the interface's language,
// whole: every page it links, every picture it shows, every menu command named.
#include "DesktopProgram.h"
#include "mainwindow/InterfaceLanguage.h"
#include "mainwindow/PlayerWindow.h"
#include "mainwindow/UserGuide.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>

using namespace zelvorn;
using test::DesktopProgram;

namespace {

// A file that cannot be opened reads as an empty page, with no links and no text. The crawl in
// pagesOf() therefore carries on past a missing page, and the tests on existence or wording are
// what fail.
QString readPage(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Collects one value per tag, in page order, so `<img class="x" src="a.png">` gives a.png for img
// and src. The word boundary after the tag name keeps "a" from matching `<abbr`. Only non-empty
// values in double quotes are found, and both names go into the pattern unescaped, so they must be
// plain words.
QStringList attributes(const QString& html, const QString& tag, const QString& attribute) {
    QStringList values;
    const QRegularExpression pattern(
        QStringLiteral("<%1\\b[^>]*\\b%2=\"([^\"]+)\"").arg(tag, attribute));
    for (const QRegularExpressionMatch& match : pattern.globalMatch(html))
        values << match.captured(1);
    return values;
}

// The pages reached from the contents through the guide's own links.
QStringList pagesOf(const QString& folder) {
    QStringList pages{QStringLiteral("index.html")};
    // The list is its own queue: links found on page i are appended and read in a later turn,
    // which is why the loop goes by index and asks for the size each time. The check for
    // duplicates ends the crawl when pages link back to each other. A link with a colon, such as
    // one with a scheme, is not a page of the folder.
    for (qsizetype i = 0; i < pages.size(); ++i)
        for (const QString& link : attributes(readPage(QDir(folder).filePath(pages[i])),
                                              QStringLiteral("a"), QStringLiteral("href")))
            if (!link.contains(QLatin1Char(':')) && !pages.contains(link))
                pages << link;
    return pages;
}

// What a menu item says, as a reader finds it in the guide.
QString plainCaption(QString text) {
    // "Save &As..." becomes "Save As": the mnemonic mark and the trailing dots belong to the menu,
    // not to the prose.
    text.remove(QLatin1Char('&'));
    if (text.endsWith(QStringLiteral("...")))
        text.chop(3);
    return text;
}

// Walks the menu depth first, with a submenu's own caption ahead of its items.
QStringList menuCommands(const QMenu& menu) {
    QStringList commands;
    for (QAction* item : menu.actions()) {
        if (item->isSeparator())
            continue;
        // Added before the check below, so the captions of recentMenu and scaleMenu are still
        // required in the guide though their contents are not.
        commands << plainCaption(item->text());
        // What Open Recent holds changes with use; the scales are digits.
        if (item->menu() && item->menu()->objectName() != QLatin1String("recentMenu") &&
            item->menu()->objectName() != QLatin1String("scaleMenu"))
            commands << menuCommands(*item->menu());
    }
    return commands;
}

// A data folder whose program chose `language` in Options > Language.
QString folderChoosing(const QTemporaryDir& folder, const QString& language) {
    // The QSettings object is a temporary, so it is destroyed, and the file written, at the end of
    // this statement. The path returned afterwards already holds the choice when the program
    // starts on it.
    QSettings(programMemoryFile(folder.path()), QSettings::IniFormat)
        .setValue(QStringLiteral("interface/language"), language);
    return folder.path();
}

// The language is written while the base class argument is evaluated, thus before the program is
// built. The QTemporaryDir has to outlive the Guide, so the tests declare it first.
struct Guide : DesktopProgram {
    explicit Guide(const QTemporaryDir& folder, const QString& language)
        : DesktopProgram(3, folderChoosing(folder, language)) {}
    QWidget* guideWindow() { return window.findChild<QWidget*>("userGuideWindow"); }
    QTextBrowser* browser() { return window.findChild<QTextBrowser*>("userGuideBrowser"); }
};

} // namespace

// The functions ending in _data supply one row per language, and each test that needs the program
// starts a new one on an empty folder for its row. The checks on pages and wording read the HTML
// directly, not through the guide window.
class UserGuideTest : public QObject {
    Q_OBJECT

private slots:
    void init() { test::quietDialogs(); }
    // Runs after each row, passed or failed, since an interface language set within the process
    // could otherwise last into the next row.
    void cleanup() { translateInterface(false); }

    void opensInTheInterfacesLanguage_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("caption");
        // The caption keeps its ampersand because it is compared with the raw text of the action.
        QTest::newRow("English") << "en" << "Zelvorn User Guide" << "&User Guide";
        QTest::newRow("Spanish") << "es" << QString::fromUtf8("Guía del usuario de Zelvorn")
                                 << QString::fromUtf8("&Guía del usuario");
    }
    void opensInTheInterfacesLanguage() {
        QFETCH(QString, folder);
        QFETCH(QString, title);
        QFETCH(QString, caption);
        QTemporaryDir data;
        Guide guide(data, folder);
        QAction* item = guide.item("userGuideAction");
        QCOMPARE(item->text(), caption);
        QCOMPARE(item->shortcut(), QKeySequence(Qt::Key_F1));
        QVERIFY(guide.window.findChild<QMenu*>("helpMenu")->actions().contains(item));
        item->trigger();
        QVERIFY(guide.guideWindow()->isVisible());
        QCOMPARE(guide.browser()->documentTitle(), title);
        // The title alone would not show which file was loaded. The Spanish row expects
        // es/index.html below the guide's folder.
        QCOMPARE(guide.browser()->source().toLocalFile(),
                 QDir(userGuideFolder()).filePath(folder + QStringLiteral("/index.html")));
        QVERIFY(!guide.browser()->accessibleName().isEmpty());
        QVERIFY(MessageBoxes::recorded().isEmpty());
    }

    void everyPageAndPictureItNamesExists_data() {
        QTest::addColumn<QString>("folder");
        QTest::newRow("English") << "en";
        QTest::newRow("Spanish") << "es";
    }
    void everyPageAndPictureItNamesExists() {
        QFETCH(QString, folder);
        const QString root = QDir(userGuideFolder()).filePath(folder);
        const QStringList pages = pagesOf(root);
        // Both languages tell the same chapters.
        QCOMPARE(QSet<QString>(pages.begin(), pages.end()),
                 [] {
                     // Compared as sets, because the two contents pages may lead to the chapters
                     // in a different order. A chapter linked in one language only fails here.
                     const QStringList english = pagesOf(QDir(userGuideFolder()).filePath("en"));
                     return QSet<QString>(english.begin(), english.end());
                 }());
        QTextBrowser browser;
        int pictures = 0;
        for (const QString& page : pages) {
            const QString path = QDir(root).filePath(page);
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));
            browser.setSource(QUrl::fromLocalFile(path));
            QVERIFY2(!browser.documentTitle().isEmpty(), qPrintable(page));
            for (const QString& picture :
                 attributes(readPage(path), QStringLiteral("img"), QStringLiteral("src"))) {
                // A picture is named relative to its page, so images/a.png on en/index.html means
                // en/images/a.png. The source set above is the base for this.
                const QUrl url = browser.source().resolved(QUrl(picture));
                QVERIFY2(QFileInfo::exists(url.toLocalFile()), qPrintable(url.toLocalFile()));
                // Goes through the browser's own loading, so a file that exists but gives no
                // picture fails too. The variant may hold a QImage or a QPixmap, and either one
                // will do.
                const QVariant loaded =
                    browser.document()->resource(QTextDocument::ImageResource, url);
                QVERIFY2(!loaded.value<QImage>().isNull() || !loaded.value<QPixmap>().isNull(),
                         qPrintable(picture));
                ++pictures;
            }
        }
        // Without this the test would pass when no img tag was found at all.
        QVERIFY(pictures > 0);
    }

    // The page on the Player View names each item of its right-click menu by
    // the caption the window shows.
    void thePlayerViewPageNamesItsMenu_data() { everyPageAndPictureItNamesExists_data(); }
    void thePlayerViewPageNamesItsMenu() {
        QFETCH(QString, folder);
        QTemporaryDir data;
        Guide guide(data, folder);
        QTextDocument page;
        page.setHtml(readPage(QDir(userGuideFolder()).filePath(folder + "/players.html")));
        // Runs of white space become single spaces, so a caption broken over two lines of text is
        // still found.
        const QString text = page.toPlainText().simplified();
        const QWidget* players = guide.window.playerWindow();
        QVERIFY(players);
        // An empty list would let the loop below pass without checking anything.
        QVERIFY(!players->actions().isEmpty());
        for (QAction* item : players->actions())
            QVERIFY2(text.contains(plainCaption(item->text()), Qt::CaseInsensitive),
                     qPrintable(item->text()));
    }

    void namesEveryMenuCommand_data() { everyPageAndPictureItNamesExists_data(); }
    void namesEveryMenuCommand() {
        QFETCH(QString, folder);
        QTemporaryDir data;
        Guide guide(data, folder);
        const QString root = QDir(userGuideFolder()).filePath(folder);
        QString text;
        QTextDocument page;
        for (const QString& name : pagesOf(root)) {
            page.setHtml(readPage(QDir(root).filePath(name)));
            // The newline keeps the last word of one page from joining the first of the next and
            // forming a match that no page contains.
            text += page.toPlainText() + QLatin1Char('\n');
        }
        // A command may be named on any page, since the text of all of them is searched together.
        // Each entry of the menu bar must have a menu, which is used here without a check.
        for (QAction* menu : guide.window.menuBar()->actions())
            for (const QString& command : menuCommands(*menu->menu()))
                QVERIFY2(text.contains(command, Qt::CaseInsensitive), qPrintable(command));
    }
};

QTEST_MAIN(UserGuideTest)
#include "UserGuideTest.moc"
