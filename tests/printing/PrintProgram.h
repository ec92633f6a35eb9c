#pragma once

#include "DesktopProgram.h"
#include "dialogs/DescriptionViewer.h"
#include "dialogs/PrintDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace zelvorn::test {

// The program with a way to print through its Print dialog.
struct PrintProgram : DesktopProgram {
    PrintProgram() : DesktopProgram(2024) { MessageBoxes::clearRecorded(); }

    DescriptionViewer& viewer() { return dialog<DescriptionViewer>(); }

    // Chooses "&Print..." from the menu, ticks the boxes as `choice` says and
    // presses "&Ok". Returns whether the dialog was still open afterwards (it is
    // then cancelled, so that the command ends).
    bool printThroughDialog(const PrintChoice& choice) {
        bool stayedOpen = false;
        QTimer::singleShot(0, [this, choice, &stayedOpen] {
            auto& printDialog = dialog<PrintDialog>();
            if (QApplication::activeModalWidget() != &printDialog)
                return;
            const bool ticks[4] = {choice.MatrixMap, choice.NodeNumber, choice.IceInformation,
                                   choice.Description};
            const char* boxes[4] = {"matrixMapBox", "nodeNumberBox", "iceInformationBox",
                                    "descriptionBox"};
            for (int n = 0; n < 4; ++n)
                printDialog.findChild<QCheckBox*>(boxes[n])->setChecked(ticks[n]);
            QTest::mouseClick(printDialog.findChild<QPushButton*>(QStringLiteral("okButton")),
                              Qt::LeftButton);
            stayedOpen = printDialog.isVisible();
            if (stayedOpen)
                printDialog.reject();
        });
        item("printAction")->trigger();
        return stayedOpen;
    }
};

} // namespace zelvorn::test
