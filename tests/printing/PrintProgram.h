#pragma once

#include "DesktopProgram.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace zelvorn::test {

// The program with a way to print through its Print dialog.
struct TPrintProgram : TDesktopProgram {
    TPrintProgram() : TDesktopProgram(2024) { TMessageBoxes::clearRecorded(); }

    // Chooses "&Print..." from the menu, ticks the boxes as `choice` says and
    // presses "&Ok". Returns whether the dialog was still open afterwards (it is
    // then cancelled, so that the command ends).
    bool PrintThroughDialog(const TPrintChoice& choice) {
        bool stayedOpen = false;
        QTimer::singleShot(0, [this, choice, &stayedOpen] {
            if (QApplication::activeModalWidget() != &form5)
                return;
            const bool ticks[4] = {choice.MatrixMap, choice.NodeNumber, choice.IceInformation,
                                   choice.Description};
            for (int n = 0; n < 4; ++n)
                form5.findChild<QCheckBox*>(QStringLiteral("CheckBox%1").arg(n + 1))
                    ->setChecked(ticks[n]);
            QTest::mouseClick(form5.findChild<QPushButton*>(QStringLiteral("Button1")),
                              Qt::LeftButton);
            stayedOpen = form5.isVisible();
            if (stayedOpen)
                form5.reject();
        });
        item("Imprimir1")->trigger();
        return stayedOpen;
    }
};

} // namespace zelvorn::test
