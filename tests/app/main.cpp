#include "AppTests.h"

#include <QApplication>
#include <QTest>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    int status = 0;
    {
        TestMenu t;
        status |= QTest::qExec(&t, argc, argv);
    }
    {
        TestLogin t;
        status |= QTest::qExec(&t, argc, argv);
    }
    return status;
}
