/*
 * Stand-alone test class with its own entry point, round-tripping all 256 Windows-1252 bytes.
 */
#include "support/MessageRecorder.h"
#include "util/Cp1252.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestUtil : public QObject {
    Q_OBJECT
private slots:
    void cp1252RoundTripsEveryByte();
};

void TestUtil::cp1252RoundTripsEveryByte()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = cp1252::decode(all);
    QCOMPARE(text.size(), 256);
    QCOMPARE(text.at(0x80), QChar(0x20AC));
    QCOMPARE(text.at(0xE7), QChar(u'ç'));
    QCOMPARE(cp1252::encode(text), all);
    QCOMPARE(cp1252::encode(u"Relatórios €"_s), QByteArray("Relat\xf3rios \x80"));
}

// QTEST_MAIN supplies main, and the moc include is needed because the Q_OBJECT class is declared
// here.
QTEST_MAIN(TestUtil)
#include "tst_util.moc"
