// Tandem: the window.

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "FileNames.h"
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
    // The settings file lies beside the program and bears its name.
    const std::string settings =
        tandem::ReplaceExtension(QCoreApplication::applicationFilePath().toStdString(), ".ini");
    tandem::TTandemForm form(dialogs, settings);
    form.show();
    return app.exec();
}
