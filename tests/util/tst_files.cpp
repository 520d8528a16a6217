#include "support/FileFaults.h"
#include "tst_util.h"
#include "util/SafeFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cerrno>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

const QByteArray kOld = "old content\r\n\x80\xff";

} // namespace

void TestFiles::failedWriteKeepsTheOldFile_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("size");
    // Sizes below, at and above the toolkit's write buffer: a small file was
    // only written when committed, where a full disk went unreported.
    for (const int size : {1, 1000, 16384, 100000}) {
        for (const auto kind : {FileFault::FullDisk, FileFault::ReadOnlyFolder, FileFault::MissingFolder})
            QTest::addRow("%s, %d bytes", FileFault::name(kind), size) << int(kind) << size;
    }
}

void TestFiles::failedWriteKeepsTheOldFile()
{
    QFETCH(int, fault);
    QFETCH(int, size);
    QARN_SKIP_UNMADE_FAULT(FileFault::Kind(fault));
    FileFault scene{FileFault::Kind(fault)};
    const QString path = scene.path(u"file.txt"_s);
    if (fault != FileFault::MissingFolder)
        scene.putOldFile(u"file.txt"_s, kOld);
    const QStringList before = scene.files();

    scene.arm();
    QString reason;
    const bool written = writeWholeFile(path, QByteArray(size, 'x'), &reason);
    scene.disarm();

    QVERIFY(!written);
    QCOMPARE(reason, scene.reason());
    if (fault != FileFault::MissingFolder)
        QCOMPARE(readFile(path), kOld);
    QCOMPARE(scene.files(), before); // no temporary file left behind

    // The same write succeeds once the fault is gone.
    if (fault != FileFault::MissingFolder) {
        QVERIFY(writeWholeFile(path, QByteArray(size, 'y'), &reason));
        QCOMPARE(readFile(path), QByteArray(size, 'y'));
    }
}

void TestFiles::streamedWriteSeesEveryFailure()
{
    // A writer that streams through the device and never checks its writes
    // (as the PDF writer does) still gets a failed commit with the reason.
    QARN_SKIP_UNMADE_FAULT(FileFault::FullDisk);
    FileFault scene(FileFault::FullDisk);
    scene.putOldFile(u"report.pdf"_s, kOld);
    SafeFile file(scene.path(u"report.pdf"_s));
    QVERIFY(file.open());
    scene.arm();
    for (int i = 0; i < 100; ++i)
        file.device()->write("a small piece that stays in a buffer\n");
    QVERIFY(!file.commit());
    scene.disarm();
    QCOMPARE(file.failure(), scene.reason());
    QCOMPARE(readFile(scene.path(u"report.pdf"_s)), kOld);
    QCOMPARE(scene.files(), QStringList{u"report.pdf"_s});
}

void TestFiles::replaceFileTakesTheName()
{
    QARN_SKIP_UNMADE_FAULT(FileFault::ReadOnlyFolder);
    FileFault scene(FileFault::ReadOnlyFolder);
    scene.putOldFile(u"a.png"_s, kOld);
    scene.putOldFile(u"a.png.part"_s, "new");
    scene.arm();
    QString reason;
    QVERIFY(!replaceFile(scene.path(u"a.png.part"_s), scene.path(u"a.png"_s), &reason));
    scene.disarm();
    QCOMPARE(reason, scene.reason());
    QCOMPARE(readFile(scene.path(u"a.png"_s)), kOld);
    QVERIFY(replaceFile(scene.path(u"a.png.part"_s), scene.path(u"a.png"_s), &reason));
    QCOMPARE(readFile(scene.path(u"a.png"_s)), QByteArray("new"));
    QCOMPARE(scene.files(), QStringList{u"a.png"_s});
}

void TestFiles::reasonsAreInPortuguese()
{
    QCOMPARE(fileErrorReason(ENOSPC), u"o disco está cheio"_s);
    // Every number the system may give, known or not, is worded here: never
    // the system's own text, which is English (or "Unknown error 1234").
    for (int errnum = 0; errnum < 200; ++errnum) {
        const QString reason = fileErrorReason(errnum);
        const QString system = QString::fromLocal8Bit(std::strerror(errnum));
        QVERIFY2(!reason.isEmpty(), qPrintable(system));
        QVERIFY2(!reason.contains(system, Qt::CaseInsensitive), qPrintable(reason));
        QVERIFY2(!reason.contains(u"unknown"_s, Qt::CaseInsensitive), qPrintable(reason));
    }
    QVERIFY(fileErrorReason(1234).contains(u"1234"_s));
}
