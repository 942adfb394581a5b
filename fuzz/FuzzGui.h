#pragma once
// Texts are rendered through Qt, which needs a GUI application; the targets
// that draw make one, offscreen, once.

#include <QGuiApplication>

namespace tandem {

inline void StartOffscreenGui() {
    static int argc = 1;
    static char name[] = "tandem-fuzz";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance() != nullptr) return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(argc, argv);
}

}  // namespace tandem
