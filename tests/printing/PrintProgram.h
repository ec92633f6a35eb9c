#pragma once

#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "dialogs/Form4.h"
#include "dialogs/Form5.h"
#include "dialogs/MessageBoxes.h"
#include "mainwindow/Form1.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace zelvorn::test {

// The program as main() builds it, with message boxes recorded instead of shown.
struct TPrintProgram {
    TForm1 form1{2024};
    TForm2 form2{form1.Matrix().Settings, &form1};
    TForm3 form3{form1.Matrix(), form1.Random(), &form1};
    TForm4 form4{&form1};
    TForm5 form5{&form1};

    TPrintProgram() {
        TMessageBoxes::recordInsteadOfShowing(true);
        TMessageBoxes::clearRecorded();
        form1.SetDialogs(&form2, &form3, &form4, &form5);
        form1.show();
    }

    QAction* item(const char* name) { return form1.findChild<QAction*>(name); }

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
