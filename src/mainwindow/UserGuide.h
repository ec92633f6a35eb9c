#pragma once

#include <QObject>
#include <QString>

class QAction;
class QTextBrowser;
class QWidget;

namespace zelvorn {

// The folder that holds the user guide, one folder per language: beside the
// installed program in its data folder, else in the build tree it was built in.
QString userGuideFolder();

// Help > "&User Guide" (F1): the guide in the interface's language, in a
// window of the program's own, which needs no browser.
class UserGuideCommands : public QObject {
    Q_OBJECT

public:
    // The guide's window stands over `window`.
    explicit UserGuideCommands(QWidget& window);

    QAction* guideItem() const { return m_guideItem; }
    void showGuide();
    // The window's page, made when the guide first shows.
    QTextBrowser* browser() const { return m_browser; }

private:
    QWidget& m_window;
    QAction* m_guideItem;
    QWidget* m_guideWindow = nullptr;
    QTextBrowser* m_browser = nullptr;
};

} // namespace zelvorn
