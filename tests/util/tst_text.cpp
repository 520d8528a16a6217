/*
 * Data-driven Qt Test cases for the text helpers: the Windows-1252 code page, MD5 of text,
 * case-folding replacement, integer and short-date parsing and comma-joined lists. Each _data slot
 * fills a table, and QTest feeds its rows one at a time to the slot of the same name without the
 * suffix. That slot fetches the columns in the order they were declared and compares one call
 * against the expected column.
 */
#include "tst_util.h"

#include "util/Conversions.h"
#include "util/Cp1252.h"
#include "util/Md5.h"
#include "util/TextHelpers.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Decoding all 256 bytes and encoding the result back must give the same bytes, so every byte,
// including those above 0x7F, has a character of its own.
void TestText::cp1252RoundTripsEveryByte()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = cp1252::decode(all);
    QCOMPARE(text.size(), 256);
    // This spot check shows that 0x80 does not decode as U+0080, as it would under Latin-1.
    QCOMPARE(text.at(0x80), QChar(0x20AC));
    QCOMPARE(text.at(0xE7), QChar(u'ç'));
    QCOMPARE(cp1252::encode(text), all);
    // Encoding text built outside the table turns each accented letter and the euro sign into a
    // single byte.
    QCOMPARE(cp1252::encode(u"Relatórios €"_s), QByteArray("Relat\xf3rios \x80"));
}

// Every input is ASCII, so its Windows-1252 bytes equal its code points and the digests are plain
// lowercase hex of 32 characters.
void TestText::md5Suite_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("digest");
    QTest::newRow("empty") << QString() << u"d41d8cd98f00b204e9800998ecf8427e"_s;
    QTest::newRow("a") << u"a"_s << u"0cc175b9c0f1b6a831c399e269772661"_s;
    QTest::newRow("abc") << u"abc"_s << u"900150983cd24fb0d6963f7d28e17f72"_s;
    QTest::newRow("message digest") << u"message digest"_s << u"f96b697d7cb7938d525a2f31aaf161d0"_s;
    QTest::newRow("alphabet") << u"abcdefghijklmnopqrstuvwxyz"_s << u"c3fcd3d76192e4007dfb496cca67e13b"_s;
    QTest::newRow("alphanumeric") << u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"_s
                                  << u"d174ab98d277d9f5a5611c2c9f419d9f"_s;
    // Eighty characters is more than one 64-byte block, so the digest spans two blocks.
    QTest::newRow("eighty digits") << u"1234567890"_s.repeated(8) << u"57edf4a22be3c955ac49da2e2107b67a"_s;
}

void TestText::md5Suite()
{
    QFETCH(QString, input);
    QFETCH(QString, digest);
    // Only the hex form is compared, so this checks Md5Texto and Md5Hex together.
    QCOMPARE(Md5Hex(Md5Texto(input)), digest);
}

void TestText::md5OfPasswordBytes()
{
    // Case and a trailing blank count; the text is hashed as Windows-1252.
    QVERIFY(Md5Hex(Md5Texto(u"Senha1"_s)) != Md5Hex(Md5Texto(u"senha1"_s)));
    QVERIFY(Md5Hex(Md5Texto(u"senha "_s)) != Md5Hex(Md5Texto(u"senha"_s)));
    // The accented word must hash as its four Windows-1252 bytes rather than as UTF-8, so its
    // digest equals that of the same bytes written out by hand.
    QCOMPARE(Md5Texto(u"ação"_s), md5Bytes(QByteArray("a\xe7\xe3o")));
    const QString hex = Md5Hex(Md5Texto(u"123456"_s));
    QCOMPARE(hex, u"e10adc3949ba59abbe56e057f20f883e"_s);
    // Every block boundary of the padding: 55, 56, 63, 64 and 65 bytes.
    for (int n : {55, 56, 63, 64, 65, 119, 120})
        QCOMPARE(Md5Hex(Md5Texto(QString(n, u'x'))).size(), 32);
    // Padding needs one marker byte and an 8-byte length. At 56 bytes they no longer fit in the
    // first block, so a second block is added, while 64 bytes fill one block exactly.
    QCOMPARE(Md5Hex(Md5Texto(QString(56, u'a'))), u"3b0c8ac703f828b04c6c197006d17218"_s);
    QCOMPARE(Md5Hex(Md5Texto(QString(64, u'a'))), u"014842d480b571495a4a0363793f7367"_s);
}

void TestText::replaceText_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("expected");
    // Rows cover removal with an empty replacement, ASCII-only case folding, and whether the
    // result is searched again.
    QTest::newRow("dots of a card") << u"123.456.789.012"_s << u"."_s << QString() << u"123456789012"_s;
    QTest::newRow("blanks to %20") << u"MARIA DA SILVA"_s << u" "_s << u"%20"_s << u"MARIA%20DA%20SILVA"_s;
    QTest::newRow("ascii case folded, rest kept") << u"AbcABC"_s << u"b"_s << u"x"_s << u"AxcAxC"_s;
    // Pairs of blanks are taken left to right without overlap: five blanks lose two pairs and keep
    // one, and four lose both.
    QTest::newRow("five blanks become one") << u"a     b"_s << u"  "_s << QString() << u"a b"_s;
    QTest::newRow("four blanks vanish") << u"a    b"_s << u"  "_s << QString() << u"ab"_s;
    // Removing "ab" from "aabb" joins the outer letters into a new "ab", which is removed as well,
    // leaving nothing.
    QTest::newRow("joined text matches again") << u"aabb"_s << u"ab"_s << QString() << QString();
    QTest::newRow("accents not folded") << u"ÁÉá"_s << u"á"_s << u"-"_s << u"ÁÉ-"_s;
    // An empty pattern changes nothing rather than matching between every character.
    QTest::newRow("empty pattern") << u"abc"_s << QString() << u"x"_s << u"abc"_s;
    QTest::newRow("empty source") << QString() << u"a"_s << u"x"_s << QString();
    // A replacement that contains the pattern is not searched again, so the text grows once
    // instead of looping.
    QTest::newRow("replacement holds pattern") << u"a.b.c"_s << u"."_s << u".."_s << u"a..b..c"_s;
    QTest::newRow("replacement holds pattern other case") << u"xAx"_s << u"a"_s << u"bA"_s << u"xbAx"_s;
}

void TestText::replaceText()
{
    QFETCH(QString, source);
    QFETCH(QString, pattern);
    QFETCH(QString, replacement);
    QFETCH(QString, expected);
    QCOMPARE(ReplaceText(source, pattern, replacement), expected);
}

void TestText::strToInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("value");
    QTest::newRow("plain") << u"12"_s << true << 12;
    QTest::newRow("leading blanks") << u"  200"_s << true << 200;
    // Only leading spaces are skipped, so a trailing one counts as a non-digit and fails the whole
    // parse.
    QTest::newRow("trailing blank") << u"200 "_s << false << 0;
    QTest::newRow("sign") << u"-7"_s << true << -7;
    QTest::newRow("plus") << u"+7"_s << true << 7;
    // Three hex prefixes are accepted, $, x and 0x, with x in either case.
    QTest::newRow("dollar hex") << u"$1F"_s << true << 31;
    QTest::newRow("x hex") << u"x10"_s << true << 16;
    QTest::newRow("0x hex") << u"0xff"_s << true << 255;
    QTest::newRow("letter") << u"1a"_s << false << 0;
    QTest::newRow("empty") << QString() << false << 0;
    QTest::newRow("blank") << u" "_s << false << 0;
    QTest::newRow("sign only") << u"-"_s << false << 0;
    QTest::newRow("max") << u"2147483647"_s << true << 2147483647;
    // This row goes through a long long literal because 2147483648 does not fit in int, yet the
    // negative minimum itself parses.
    QTest::newRow("min") << u"-2147483648"_s << true << int(-2147483648LL);
    QTest::newRow("over") << u"2147483648"_s << false << 0;
    QTest::newRow("huge") << u"99999999999999999999999"_s << false << 0;
}

void TestText::strToInt()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, value);
    const std::optional<qint32> got = ::strToInt(text);
    QCOMPARE(got.has_value(), ok);
    // When ok is false the value column is not read.
    if (ok)
        QCOMPARE(*got, value);
}

void TestText::strToShortDate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected");
    QTest::newRow("full") << u"25/12/2003"_s << QDate(2003, 12, 25);
    QTest::newRow("leap day") << u"29/02/2024"_s << QDate(2024, 2, 29);
    // Impossible calendar dates are rejected rather than rolled over to the next month.
    QTest::newRow("not leap") << u"29/02/2023"_s << QDate();
    QTest::newRow("month 13") << u"01/13/2020"_s << QDate();
    QTest::newRow("day 32") << u"32/01/2020"_s << QDate();
    QTest::newRow("day only") << u"12/  /    "_s << QDate();
    QTest::newRow("blank mask") << u"  /  /    "_s << QDate();
    // The trailing blanks are trimmed, and the two-digit year 03 lands in 2003.
    QTest::newRow("two-digit year") << u"01/02/03  "_s << QDate(2003, 2, 1);
    QTest::newRow("letters") << u"aa/bb/cccc"_s << QDate();
}

void TestText::strToShortDate()
{
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    const std::optional<QDate> got = ::strToShortDate(text);
    // value_or turns a rejected text into a null QDate, so one column covers both outcomes.
    QCOMPARE(got.value_or(QDate()), expected);
}

void TestText::commaText_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << QStringList{u"a"_s, u"b"_s} << u"a,b"_s;
    // A single empty line becomes a quoted empty field, which keeps it apart from no lines at all,
    // which give an empty string.
    QTest::newRow("one empty line") << QStringList{QString()} << u"\"\""_s;
    QTest::newRow("no lines") << QStringList{} << QString();
    // Any field with a blank, comma or quote is quoted, and an inner quote is doubled.
    QTest::newRow("blank and comma quoted")
        << QStringList{u"a b"_s, u"c,d"_s, u"e\"f"_s} << u"\"a b\",\"c,d\",\"e\"\"f\""_s;
}

void TestText::commaText()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, expected);
    QCOMPARE(::commaText(lines), expected);
}
