// The report fonts shipped beside the program: added only for a family the
// system lacks.
#include "AppTests.h"
#include "app/ShippedFonts.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

void TestShippedFonts::addedOnlyWhereTheFamilyIsMissing()
{
    // Debian's fonts-liberation; under Wine the Linux root is drive Z:.
    QString source;
    for (const QString& folder :
         {u"/usr/share/fonts/truetype/liberation"_s, u"Z:/usr/share/fonts/truetype/liberation"_s}) {
        if (QFile::exists(folder + u"/LiberationSans-Regular.ttf"_s))
            source = folder + u"/LiberationSans-Regular.ttf"_s;
    }
    if (source.isEmpty() || !QFontDatabase::hasFamily(u"Liberation Sans"_s))
        QSKIP("Debian's fonts-liberation is not installed");
    QTemporaryDir dir;
    const QString fonts = dir.filePath(u"fonts"_s);
    QVERIFY(QDir().mkpath(fonts));
    QVERIFY(QFile::copy(source, fonts + u"/LiberationSans-Regular.ttf"_s));
    // The same file under the name of a family no system has.
    QVERIFY(QFile::copy(source, fonts + u"/QarnFamiliaAusente-Regular.ttf"_s));
    QFile other(fonts + u"/leiame.txt"_s);
    QVERIFY(other.open(QIODevice::WriteOnly));

    QCOMPARE(addShippedFonts(fonts), 1);
    QCOMPARE(addShippedFonts(dir.filePath(u"no-such-folder"_s)), 0);
}
