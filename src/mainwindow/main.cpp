#include "Form1.h"
#include "ProgramIcon.h"
#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "dialogs/Form4.h"
#include "dialogs/Form5.h"
#include "model/RandomSource.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Zelvorn");
    QApplication::setApplicationVersion(ZELVORN_VERSION);
    // The dialogs show the program's icon too.
    QApplication::setWindowIcon(zelvorn::ProgramIcon());

    using namespace zelvorn;
    TForm1 form1(SeedFromClock());
    TForm2 form2(form1.Matrix().Settings, &form1);
    TForm3 form3(form1.Matrix(), form1.Random(), &form1);
    TForm4 form4(&form1);
    TForm5 form5(&form1);
    form1.SetDialogs(&form2, &form3, &form4, &form5);
    form1.show();
    return app.exec();
}
