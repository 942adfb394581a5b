// The main of the test programs that need a Qt application: offscreen unless
// told otherwise, with the sheet's font substitutes installed.

#include <gtest/gtest.h>

#include <QApplication>

#include "font/FontSubstitutes.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tandem::InstallFontSubstitutes();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
