// Tandem: the window.

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "commands/ProjectCommands.h"
#include "common/QtDialogs.h"
#include "common/Words.h"
#include "font/FontSubstitutes.h"
#include "window/StartSettings.h"
#include "window/TandemForm.h"
#include "window/WindowArguments.h"

namespace {

constexpr const char* kUsage = R"(Usage: tandem [--language en|ru] [FILE.tnd]
       tandem --help | --version

Designs a two-element tandem ultrasonic angle probe in a window: type the
plate, the probe and both transducers, and the sheet is drawn at once.
FILE.tnd, if given, is opened at start ("--" before a name that starts
with "-"). --language chooses the window's and the sheet's language for this
run; the menu "Справка" > "Язык / Language" chooses it for good. Without a
display, use tandem-cli.
)";

bool HasDisplay(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "-platform") return true;
    }
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
    const tandem::WindowArguments asked =
        tandem::ParseWindowArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (asked.help) {
        std::cout << kUsage;
        return 0;
    }
    if (asked.version) {
        std::cout << "tandem " << TANDEM_VERSION << "\n";
        return 0;
    }
    if (!asked.error.empty()) {
        std::cerr << "tandem: " << asked.error << "\n";
        return 2;
    }
    // Qt would abort with advice about reinstalling.
    if (!HasDisplay(argc, argv)) {
        std::cerr << "tandem: no display (DISPLAY and WAYLAND_DISPLAY are empty); the window "
                     "needs one. tandem-cli computes and draws without a display.\n";
        return 1;
    }
    // A save past the file-size limit fails with its message, and the
    // window and its unsaved design live on, instead of the signal ending
    // the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    QApplication::setStyle("Fusion");
    QApplication::setApplicationVersion(TANDEM_VERSION);
    QApplication::setWindowIcon(QIcon(":/tandem.svg"));
    tandem::InstallFontSubstitutes();
    // Qt's own dialogs and buttons speak Russian, as the window does, until
    // the settings or the command line choose English.
    tandem::InstallLanguage(tandem::Language::Russian);

    tandem::QtDialogs dialogs;
    const tandem::SettingsPlace place = tandem::StartSettingsPlace(
        QCoreApplication::applicationFilePath().toStdString(), std::cerr);
    tandem::TTandemForm form(dialogs, place.path, place.startFolder);
    if (asked.language) form.SetLanguageForRun(*asked.language);
    form.show();
    // What Qt left of the command line names the project to open, as
    // "Открыть" would.
    std::vector<std::string> left;
    for (const QString& argument : QApplication::arguments().mid(1)) {
        left.push_back(argument.toStdString());
    }
    const tandem::WindowArguments files = tandem::ParseWindowArguments(left);
    for (const std::string& file : files.ignored) {
        std::cerr << "tandem: one project at a time; not opened: " << file << "\n";
    }
    if (files.project) {
        const QString project =
            QFileInfo(QString::fromStdString(*files.project)).absoluteFilePath();
        form.Guarded([&] { form.Projects().OpenFile(project); });
    }
    return app.exec();
}
