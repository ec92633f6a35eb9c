/*
 * Finds the user guide on disk and shows its contents page in a window of the program's own. The
 * F1 command calls showGuide(), which builds the page's path from userGuideFolder() and the
 * interface's language code, and stops with a warning when that page is missing. The window and
 * its browser are made together on the first successful call and reused afterwards.
 */
#include "UserGuide.h"

#include "CommandItems.h"
#include "InterfaceLanguage.h"
#include "ProgramIcon.h"
#include "ScreenRoom.h"
#include "dialogs/MessageBoxes.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace zelvorn {

namespace {
const QString ContentsPage = QStringLiteral("index.html");
} // namespace

QString userGuideFolder() {
    // bin/zelvorn finds share/zelvorn/guide wherever the prefix is.
    const QString installed = QDir(QCoreApplication::applicationDirPath())
                                  .absoluteFilePath(QStringLiteral("../share/zelvorn/guide"));
    if (QFileInfo::exists(installed))
        return QDir::cleanPath(installed);
    // A path fixed at build time and not tested here; showGuide() checks the page itself before
    // opening it.
    return QStringLiteral(ZELVORN_BUILD_GUIDE_DIR);
}

UserGuideCommands::UserGuideCommands(QWidget& window) : QObject(&window), m_window(window) {
    m_guideItem = commandItem(this, &window, "userGuideAction", tr("&User Guide"),
                              tr("Read how every command works"), QKeySequence(Qt::Key_F1),
                              [this] { showGuide(); });
}

void UserGuideCommands::showGuide() {
    // With the language code "en", for example, this gives the guide folder followed by
    // en/index.html.
    const QString contents =
        QDir(userGuideFolder()).filePath(interfaceLanguageCode() + QLatin1Char('/') + ContentsPage);
    if (!QFileInfo::exists(contents)) {
        MessageBoxes::show(&m_window, MessageBoxes::Icon::Warning, tr("User Guide"),
                           tr("The user guide is not installed: %1 is missing.")
                               .arg(QDir::toNativeSeparators(contents)));
        return;
    }
    // Closing the window only hides it, as it is not set to delete itself, so later calls find it
    // with the size and place the user gave it.
    if (!m_guideWindow) {
        m_guideWindow = new QWidget(&m_window, Qt::Window);
        m_guideWindow->setObjectName(QStringLiteral("userGuideWindow"));
        m_guideWindow->setWindowTitle(tr("Zelvorn User Guide"));
        m_guideWindow->setWindowIcon(programIcon());
        m_browser = new QTextBrowser(m_guideWindow);
        m_browser->setObjectName(QStringLiteral("userGuideBrowser"));
        m_browser->setAccessibleName(tr("User guide"));
        auto* layout = new QVBoxLayout(m_guideWindow);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_browser);
        // Sized before it is moved, because the centring reads its own centre. At (0, 0) and
        // without a frame that centre is (429, 339); a main window centred on (600, 500) then puts
        // the guide at (171, 161).
        m_guideWindow->resize(860, 680);
        // Over the window it helps with, as a dialog would open.
        m_guideWindow->move(m_window.frameGeometry().center() -
                            m_guideWindow->frameGeometry().center() + m_guideWindow->pos());
        keepInsideScreen(*m_guideWindow);
    }
    // Set on every call, so F1 leads back to the contents page even when the user had followed
    // links elsewhere.
    m_browser->setSource(QUrl::fromLocalFile(contents));
    m_guideWindow->show();
    // A guide already open behind other windows comes to the front and takes the keyboard.
    m_guideWindow->raise();
    m_guideWindow->activateWindow();
}

} // namespace zelvorn
