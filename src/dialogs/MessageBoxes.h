#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace zelvorn {

// Every message box of the program goes through here, so that tests can let
// them pass without a modal loop and read back what would have been shown.
class MessageBoxes {
public:
    enum class Icon { None, Information, Warning, Error };

    struct Shown {
        Icon Kind;
        QString Caption;
        QString Text;
    };

    // Shows a box with one OK button and waits for it.
    static void show(QWidget* parent, Icon icon, const QString& caption, const QString& text);
    // Shows a warning with Yes and No, No the default; true for Yes.
    static bool ask(QWidget* parent, const QString& caption, const QString& text);

    // From now on boxes are recorded instead of shown (for tests); a recorded
    // question gets the answer set last, No until one is set.
    static void recordInsteadOfShowing(bool on);
    static void setNextAnswer(bool yes);
    static const QList<Shown>& recorded();
    static void clearRecorded();
};

} // namespace zelvorn
