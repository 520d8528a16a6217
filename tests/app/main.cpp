/*
 * Creates the QApplication the widget tests need, then returns runTestClasses' result over the six
 * app test classes.
 */
#include "AppTests.h"
#include "support/TestMain.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    return runTestClasses<TestMenu, TestLogin, TestWaitWindow, TestLanguage, TestShippedFonts,
                          TestWindowsIcon>(argc, argv);
}
