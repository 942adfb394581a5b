// Tandem: the window.

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "FontSubstitutes.h"
#include "QtDialogs.h"
#include "TandemForm.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    tandem::InstallFontSubstitutes();
    // Qt's own dialogs and buttons speak Russian, as the window does.
    QTranslator translator;
    if (translator.load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&translator);
    }

    tandem::QtDialogs dialogs;
    tandem::TTandemForm form(dialogs);
    form.show();
    return app.exec();
}
