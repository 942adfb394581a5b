// Tandem: the window.

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <csignal>

#include "FileNames.h"
#include "FontSubstitutes.h"
#include "QtDialogs.h"
#include "TandemForm.h"

int main(int argc, char** argv) {
    // A save past the file-size limit fails with its message, and the
    // window and its unsaved design live on, instead of the signal ending
    // the program.
    std::signal(SIGXFSZ, SIG_IGN);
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
