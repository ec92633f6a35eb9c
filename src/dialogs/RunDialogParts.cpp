/*
 * Builds the button row and the refusal line that the run's dialogs share. Both widgets become
 * children of the dialog, but the caller still has to put them into its layout.
 */
#include "RunDialogParts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

#include <utility>

namespace zelvorn {

QDialogButtonBox* addOkCancel(QDialog& dialog, std::function<void()> tryAccept) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    // OK doesn't close the dialog by itself: `tryAccept` has to call accept().
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, std::move(tryAccept));
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    return buttons;
}

QLabel* addRefusalLine(QDialog& dialog) {
    auto* line = new QLabel(&dialog);
    line->setObjectName(QStringLiteral("refusalLabel"));
    line->setWordWrap(true);
    line->setForegroundRole(QPalette::Highlight);
    // An explicitly hidden child stays hidden when the dialog is shown, and takes no room in the
    // layout.
    line->hide();
    return line;
}

void tellRefusal(QLabel& line, const QString& why) {
    line.setText(why);
    line.setVisible(!why.isEmpty());
}

} // namespace zelvorn
