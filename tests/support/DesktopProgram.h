#pragma once

#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "dialogs/Form4.h"
#include "dialogs/Form5.h"
#include "dialogs/MessageBoxes.h"
#include "mainwindow/Form1.h"

#include <QAction>

#include <cstdint>

namespace zelvorn::test {

// The program as main() builds it, with message boxes recorded instead of shown.
struct TDesktopProgram {
    TForm1 form1;
    TForm2 form2{form1.Matrix().Settings, &form1};
    TForm3 form3{form1.Matrix(), form1.Random(), &form1};
    TForm4 form4{&form1};
    TForm5 form5{&form1};

    explicit TDesktopProgram(uint32_t seed) : form1(seed) {
        TMessageBoxes::recordInsteadOfShowing(true);
        form1.SetDialogs(&form2, &form3, &form4, &form5);
        form1.show();
    }

    QAction* item(const char* name) { return form1.findChild<QAction*>(name); }
};

} // namespace zelvorn::test
