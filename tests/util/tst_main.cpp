/*
 * Runs the text, control and file suites in one QApplication.
 */
#include "support/TestMain.h"
#include "tst_util.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    return runTestClasses<TestText, TestControls, TestFiles>(argc, argv);
}
