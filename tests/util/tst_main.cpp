#include "tst_util.h"

#include <QApplication>
#include <QTest>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    int status = 0;
    {
        TestText t;
        status |= QTest::qExec(&t, argc, argv);
    }
    {
        TestControls t;
        status |= QTest::qExec(&t, argc, argv);
    }
    return status;
}
