// Tandem: the window.

#include <QApplication>

#include "FontSubstitutes.h"
#include "QtDialogs.h"
#include "TandemForm.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    tandem::InstallFontSubstitutes();

    tandem::QtDialogs dialogs;
    tandem::TTandemForm form(dialogs);
    form.show();
    return app.exec();
}
