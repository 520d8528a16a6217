/*
 * Runs each tst_net test class in turn, deleting each one before the next is made, and exits with
 * 1 when any test failed.
 */
#include "NetTests.h"

#include <QApplication>
#include <QTest>

#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    int failed = 0;
    for (auto make :
         {newFormatTests, newSocketTests, newHttpTests, newSiteAccessTests, newInteropTests, newNginxTests}) {
        const std::unique_ptr<QObject> tests(make());
        failed += QTest::qExec(tests.get(), argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
