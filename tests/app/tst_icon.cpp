// The Windows icon file kept in the sources is the program's drawing.
#include "AppTests.h"
#include "app/WindowsIcon.h"

#include <QFile>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

void TestWindowsIcon::fileIsTheProgramsDrawing()
{
#ifdef Q_OS_WIN
    QSKIP("the icon file is written by the Linux build, with its fonts");
#endif
    QFile kept(QStringLiteral(QARN_SOURCE_DIR) + u"/packaging/windows/qarn-cliente.ico"_s);
    QVERIFY2(kept.open(QIODevice::ReadOnly), qPrintable(kept.fileName()));
    QVERIFY2(kept.readAll() == windowsIconFile(),
             "the drawing changed: run build/app/qarn-windows-icon packaging/windows/qarn-cliente.ico");
}
