/*
 * Tests the INI profile file's reading and writing, the settings read through it (the operator's
 * own file, backed by a system-wide one), the dialling-key upkeep and the proxy parameters dialog.
 * Before each test, init points the config-home variable at a fresh temporary folder and the
 * system-config variable at a path that is never created, so every test starts with neither file.
 * writeIni and readIni go through settings::iniPath(), so they touch the same file as the code
 * under test. Each data-driven test pairs a _data function, which lists named rows, with a body
 * that fetches those columns and runs once per row.
 */
#include "config/FrmParametrosIni.h"
#include "config/ProfileFile.h"
#include "config/Settings.h"
#include "support/FileFaults.h"
#include "support/MessageRecorder.h"
#include "support/TestPlaces.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

class TestConfig : public QObject {
    Q_OBJECT
private slots:
    void init();
    void profileRead_data();
    void profileRead();
    void profileWrite_data();
    void profileWrite();
    void failedWriteKeepsTheFile_data();
    void failedWriteKeepsTheFile();
    void unwritableFile();
    void serverSettings();
    void systemWideFileAnswersMissingKeys();
    void writesNeverCopySystemWideKeys();
    void dialogWithoutFile();
    void dialogWithProxy_data();
    void dialogWithProxy();
    void clickingTheCheckedBoxToggles();
    void okWritesTrimmedValues();
    void okStopsAtTheFirstFailedWrite();
    void diallerKey_data();
    void diallerKey();

private:
    void writeIni(const QByteArray& text);
    QByteArray readIni() const;
    TFrmParametrosIni* openDialog();

    // The system-wide folders: on Linux two, the second holding a
    // system-wide Qarn.ini with the given text (the first has none, so the
    // search must go on past it); on Windows the one Windows folder.
    QString writeSystemIni(const QByteArray& text);

    // Replaced in each init, so the previous test's temporary folder is deleted with its
    // QTemporaryDir and no file carries over from one test to the next.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QTemporaryDir> m_systemDir;
    // Parent of every dialog that openDialog makes, so a dialog the test neither closes nor
    // deletes still goes away with the test object.
    QWidget m_parent;
};

void TestConfig::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // Must be set before any settings call, since every path the tests read and write is found
    // from this variable.
    qputenv(places::kConfigHome, m_dir->path().toLocal8Bit());
    m_systemDir = std::make_unique<QTemporaryDir>();
    // The "none" path is never created, so by default no system-wide file is found;
    // systemWideFileAnswersMissingKeys checks this.
    qputenv(places::kSystemConfig, m_systemDir->filePath(u"none"_s).toLocal8Bit());
}

QString TestConfig::writeSystemIni(const QByteArray& text)
{
    const QString first = m_systemDir->filePath(u"first"_s);
    const QString second = m_systemDir->filePath(u"second"_s);
    QDir().mkpath(first);
    QDir().mkpath(second);
#ifdef Q_OS_WIN
    qputenv(places::kSystemConfig, second.toLocal8Bit());
#else
    // The list is joined with ':', and the first folder stays empty, so the file is found only if
    // the search goes on to the second folder.
    qputenv(places::kSystemConfig, (first + u':' + second).toLocal8Bit());
#endif
    QFile f(second + u"/Qarn.ini"_s);
    // Empty when the file cannot be opened; otherwise the full path, which tests compare with
    // settings::systemIniPath().
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(text);
    return f.fileName();
}

void TestConfig::writeIni(const QByteArray& text)
{
    QFile f(settings::iniPath());
    // A failing QVERIFY here returns only from this helper, but the test is still marked as
    // failed.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

QByteArray TestConfig::readIni() const
{
    QFile f(settings::iniPath());
    // A missing file reads as no bytes, which matches the rows that expect nothing to have been
    // written.
    QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
#ifdef Q_OS_WIN
    // Windows' line ends, CR LF, read as LF; a file with a bare LF is left
    // as it is, to fail the comparison.
    if (bytes.count('\n') == bytes.count("\r\n"))
        bytes.replace("\r\n", "\n");
#endif
    return bytes;
}

TFrmParametrosIni* TestConfig::openDialog()
{
    // Tests that click OK hold the dialog in a QPointer and wait for it to become null, so OK
    // deletes the dialog.
    auto* dialog = new TFrmParametrosIni(&m_parent);
    dialog->show();
    return dialog;
}

void TestConfig::profileRead_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    // CR LF line ends and a value with a blank on each side, which the "value kept as written" row
    // expects back unchanged.
    const QByteArray ini = "[ServidorProxy]\r\nComProxy=1\r\nEndereco= 10.0.0.1 \r\n\r\n[Outra]\r\nx=y\r\n";
    // An empty file column means no file is written at all (see profileRead), so the read falls
    // back to the default.
    QTest::newRow("missing file") << QByteArray() << u"ServidorProxy"_s << u"ComProxy"_s << u"def"_s;
    QTest::newRow("exact") << ini << u"ServidorProxy"_s << u"ComProxy"_s << u"1"_s;
    QTest::newRow("section and key in other case") << ini << u"servidorproxy"_s << u"COMPROXY"_s << u"1"_s;
    QTest::newRow("value kept as written") << ini << u"ServidorProxy"_s << u"Endereco"_s << u" 10.0.0.1 "_s;
    QTest::newRow("missing key") << ini << u"ServidorProxy"_s << u"Porta"_s << u"def"_s;
    QTest::newRow("missing section") << ini << u"Discador"_s << u"x"_s << u"def"_s;
    QTest::newRow("key of another section") << ini << u"ServidorProxy"_s << u"x"_s << u"def"_s;
    QTest::newRow("windows-1252 text")
        << QByteArray("[S]\nNome=Jo\xe3o\n") << u"S"_s << u"Nome"_s << u"João"_s;
    // What other editors save: lines ended by CR alone, UTF-8 and UTF-16 after a byte-order mark.
    const QByteArray servidor = "[Outra]\r\nx=y\r\n[Servidor]\r\nHost=s\xc3\xa3o.local:8080\r\n";
    // Lines ended by CR alone; the "\r\r" pair is a blank line between the sections.
    QTest::newRow("CR line ends") << QByteArray("[Outra]\rx=y\r\r[Servidor]\rHost=h:1\r") << u"Servidor"_s
                                  << u"Host"_s << u"h:1"_s;
    QTest::newRow("UTF-8 with BOM") << "\xef\xbb\xbf" + servidor << u"Servidor"_s << u"Host"_s
                                    << u"são.local:8080"_s;
    QTest::newRow("UTF-8 BOM, key on the first line")
        << QByteArray("\xef\xbb\xbf[Servidor]\nHost=h\n") << u"Servidor"_s << u"Host"_s << u"h"_s;
    const QString text = QString::fromUtf8(servidor);
    // Both strings start with their byte-order mark; the loop then splits each UTF-16 code unit
    // into two bytes, low byte first for LE and high byte first for BE, so 'H' (0x0048) becomes 48
    // 00 in le and 00 48 in be.
    QByteArray le("\xff\xfe"), be("\xfe\xff");
    for (const QChar c : text) {
        le += char(c.unicode() & 0xff) + QByteArray(1, char(c.unicode() >> 8));
        be += QByteArray(1, char(c.unicode() >> 8)) + char(c.unicode() & 0xff);
    }
    QTest::newRow("UTF-16 LE") << le << u"Servidor"_s << u"Host"_s << u"são.local:8080"_s;
    QTest::newRow("UTF-16 BE") << be << u"Servidor"_s << u"Host"_s << u"são.local:8080"_s;
}

void TestConfig::profileRead()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    if (!file.isEmpty())
        writeIni(file);
    // The "def" default tells a missing key apart from an empty value.
    QCOMPARE(settings::iniFile().read(section, key, u"def"_s), expected);
}

void TestConfig::profileWrite_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");
    // Written files use a bare LF, whatever line ends the old file used.
    QTest::newRow("creates the file")
        << QByteArray() << u"S"_s << u"K"_s << u"v"_s << QByteArray("[S]\nK=v\n");
    QTest::newRow("replaces a key in other case")
        << QByteArray("[S]\nk=old\nz=1\n") << u"s"_s << u"K"_s << u"new"_s << QByteArray("[S]\nK=new\nz=1\n");
    QTest::newRow("adds a key at the end of its section")
        << QByteArray("[A]\nx=1\n\n[B]\ny=2\n") << u"A"_s << u"z"_s << u"3"_s
        << QByteArray("[A]\nx=1\nz=3\n\n[B]\ny=2\n");
    // A null value writes "y=", and a blank line is put before the new section.
    QTest::newRow("adds a section") << QByteArray("[A]\nx=1\n") << u"B"_s << u"y"_s << QString()
                                    << QByteArray("[A]\nx=1\n\n[B]\ny=\n");
    QTest::newRow("CR line ends") << QByteArray("[A]\rx=1\r") << u"A"_s << u"y"_s << u"2"_s
                                  << QByteArray("[A]\nx=1\ny=2\n");
    // The byte-order mark is kept, CR LF becomes LF, and the new value is written as UTF-8.
    QTest::newRow("a UTF-8 file stays UTF-8")
        << QByteArray("\xef\xbb\xbf[A]\r\nx=\xc3\xa3\r\n") << u"A"_s << u"y"_s << u"ç€"_s
        << QByteArray("\xef\xbb\xbf[A]\nx=\xc3\xa3\ny=\xc3\xa7\xe2\x82\xac\n");
}

void TestConfig::profileWrite()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    if (!before.isEmpty())
        writeIni(before);
    QVERIFY(settings::iniFile().write(section, key, value));
    QCOMPARE(readIni(), after);
    // A null and an empty QString compare equal, so the row that writes QString() passes when the
    // read returns an empty string.
    QCOMPARE(settings::iniFile().read(section, key), value);
}

void TestConfig::failedWriteKeepsTheFile_data()
{
    QTest::addColumn<int>("fault");
    // One row per fault kind, named by FileFault::name; the kind goes in as an int and is cast
    // back in the test body.
    for (const auto kind : {FileFault::FullDisk, FileFault::ReadOnlyFolder})
        QTest::newRow(FileFault::name(kind)) << int(kind);
}

void TestConfig::failedWriteKeepsTheFile()
{
    // The login dialog keeps the dialling key: with the disk full it once
    // emptied the whole file and said nothing.
    QFETCH(int, fault);
    QARN_SKIP_UNMADE_FAULT(FileFault::Kind(fault));
    FileFault scene{FileFault::Kind(fault)};
    // The settings file is placed in the fault scene's folder, so the armed fault applies to the
    // very write under test.
    qputenv(places::kConfigHome, scene.folder().toLocal8Bit());
    const QByteArray before =
        "[Servidor]\r\nHost=servidor.local:8080\r\n\r\n[ServidorProxy]\r\nComProxy=0\r\n";
    scene.putOldFile(u"Qarn.ini"_s, before);
    // The fault is armed only around maintainDiallerKey, so putOldFile before it and readIni after
    // it work normally.
    scene.arm();
    const settings::DiallerKey dialler = settings::maintainDiallerKey();
    scene.disarm();
    QVERIFY(dialler.writeFailed);
    QCOMPARE(readIni(), before);
    // Besides the file's bytes being unchanged, no other file is left in the folder.
    QCOMPARE(scene.files(), QStringList{u"Qarn.ini"_s});
}

void TestConfig::unwritableFile()
{
    // The folder is never created, so the write must fail and a read gives back its default.
    const ProfileFile ini(m_dir->path() + u"/missing-folder/Qarn.ini"_s);
    QVERIFY(!ini.write(u"S"_s, u"K"_s, u"v"_s));
    QCOMPARE(ini.read(u"S"_s, u"K"_s, u"d"_s), u"d"_s);
    // The message names only the file, not the full path.
    QCOMPARE(settings::unableToWriteMessage(), u"Unable to write to Qarn.ini"_s);
}

void TestConfig::serverSettings()
{
    // With no file the defaults apply: localhost, FTP port 21 and no proxy.
    QCOMPARE(settings::serverHost(), u"localhost"_s);
    QCOMPARE(settings::ftpPort(), 21);
    QVERIFY(!settings::proxy().enabled());
    writeIni("[Servidor]\nHost=127.0.0.1:8080\nPortaFtp=2121\n[ServidorProxy]\nComProxy=1\nEndereco="
             "proxy\nPorta=3128\n");
    QCOMPARE(settings::serverHost(), u"127.0.0.1:8080"_s);
    QCOMPARE(settings::ftpPort(), 2121);
    QCOMPARE(settings::proxy().host, u"proxy"_s);
    QCOMPARE(settings::proxy().port, 3128);
    // A port that is not a number turns the proxy off even with ComProxy=1.
    writeIni("[ServidorProxy]\nComProxy=1\nEndereco=proxy\nPorta=abc\n");
    QVERIFY(!settings::proxy().enabled());
}

void TestConfig::systemWideFileAnswersMissingKeys()
{
    QCOMPARE(settings::systemIniPath(), QString());
    const QString system =
        writeSystemIni("[servidor]\nhost=servico.exemplo:8080\nPortaFtp=2121\n"
                       "[ServidorProxy]\nComProxy=1\nEndereco=proxy.escritorio\nPorta=3128\n");
    // The path found lies in the second folder, so the search went past the first one.
    QCOMPARE(settings::systemIniPath(), system);

    // No file of the operator's: every key comes from the machine's file.
    QCOMPARE(settings::serverHost(), u"servico.exemplo:8080"_s);
    QCOMPARE(settings::ftpPort(), 2121);
    QCOMPARE(settings::proxy().host, u"proxy.escritorio"_s);

    // The operator's own keys win, an empty value included; the keys the
    // operator's file lacks still come from the machine's.
    writeIni("[Servidor]\nHost=127.0.0.1:9000\n[ServidorProxy]\nEndereco=\n");
    QCOMPARE(settings::serverHost(), u"127.0.0.1:9000"_s);
    QCOMPARE(settings::ftpPort(), 2121);
    // Endereco is present but empty in the operator's file, so it hides the system-wide address,
    // and the proxy then counts as off.
    const settings::ProxyKeys keys = settings::proxyKeys();
    QCOMPARE(keys.comProxy, u"1"_s);
    QCOMPARE(keys.address, QString());
    QCOMPARE(keys.port, u"3128"_s);
    QVERIFY(!settings::proxy().enabled());
}

void TestConfig::writesNeverCopySystemWideKeys()
{
    const QByteArray systemText = "[Servidor]\nHost=servico.exemplo\n[Visualizador]\nZoom=150\n"
                                  "[ServidorProxy]\nComProxy=1\nEndereco=proxy\nPorta=3128\n";
    const QString system = writeSystemIni(systemText);

    QVERIFY(settings::writePreviewValue(u"Folder"_s, u"/tmp/relatorios"_s));
    QVERIFY(!settings::maintainDiallerKey().writeFailed);
    // The operator's file gets only the keys actually written, none of the system-wide ones.
    QCOMPARE(readIni(),
             QByteArray("[Visualizador]\nFolder=/tmp/relatorios\n\n[Discador]\nPrefixoDiscagem=\n"));
    // The system-wide Zoom can still be read, even though it was never copied over.
    QCOMPARE(settings::previewValue(u"Zoom"_s), u"150"_s);

    // The parameters dialog opens with the machine's proxy and writes only
    // the three keys it edits.
    TFrmParametrosIni* dialog = openDialog();
    QVERIFY(dialog->findChild<QCheckBox*>(u"ChkComProxy"_s)->isChecked());
    QCOMPARE(dialog->findChild<QLineEdit*>(u"EdtEndereco"_s)->text(), u"proxy"_s);
    dialog->findChild<QPushButton*>(u"BotOk"_s)->click();
    const QByteArray written = readIni();
    // On failure, the message prints the written file.
    QVERIFY2(!written.contains("Host") && !written.contains("Zoom"), written.constData());
    QVERIFY(written.contains("[ServidorProxy]\nComProxy=1\nEndereco=proxy\nPorta=3128\n"));

    QFile f(system);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The system-wide file is left byte for byte as it was.
    QCOMPARE(f.readAll(), systemText);
}

void TestConfig::dialogWithoutFile()
{
    // A QPointer becomes null when the dialog is deleted, which later lines wait for.
    QPointer<TFrmParametrosIni> dialog = openDialog();
    QVERIFY(dialog->ChkSemProxy->isChecked());
    QVERIFY(!dialog->ChkComProxy->isChecked());
    QCOMPARE(dialog->EdtEndereco->text(), QString());
    // A fresh dialog keeps its fields enabled until a box is clicked.
    QVERIFY(dialog->GrpProxy->isEnabled());
    QVERIFY(dialog->EdtEndereco->isEnabled());
    QCOMPARE(dialog->windowTitle(), u"Parametros de Inicialização"_s);
    dialog->BotOk->click();
    // The dialog may not be gone at once, so QTRY_VERIFY polls until it is.
    QTRY_VERIFY(dialog.isNull());
    // With no file, OK writes all three keys: ComProxy as 0 and both fields blank.
    QCOMPARE(readIni(), QByteArray("[ServidorProxy]\nComProxy=0\nEndereco=\nPorta=\n"));
}

void TestConfig::dialogWithProxy_data()
{
    QTest::addColumn<QByteArray>("stored");
    // Both rows below, "2" and " 0" with its leading blank, also check ComProxy, like "1".
    QTest::newRow("one") << QByteArray("1");
    QTest::newRow("two") << QByteArray("2");
    QTest::newRow("blank then zero") << QByteArray(" 0");
}

void TestConfig::dialogWithProxy()
{
    QFETCH(QByteArray, stored);
    writeIni("[ServidorProxy]\nComProxy=" + stored + "\nEndereco=proxy.local\nPorta=3128\n");
    QPointer<TFrmParametrosIni> dialog = openDialog();
    // The window must be active for the focus check below to work.
    QApplication::setActiveWindow(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QVERIFY(!dialog->ChkSemProxy->isChecked());
    QVERIFY(dialog->ChkComProxy->isChecked());
    QVERIFY(dialog->EdtEndereco->isEnabled());
    QCOMPARE(dialog->EdtEndereco->text(), u"proxy.local"_s);
    QCOMPARE(dialog->EdtPorta->text(), u"3128"_s);
    QTRY_COMPARE(QApplication::focusWidget(), dialog->EdtEndereco);
    dialog->BotOk->click();
    QTRY_VERIFY(dialog.isNull());
    // Whatever was stored, OK writes ComProxy back as "1".
    QCOMPARE(settings::iniFile().read(u"ServidorProxy"_s, u"ComProxy"_s), u"1"_s);
}

void TestConfig::clickingTheCheckedBoxToggles()
{
    QPointer<TFrmParametrosIni> dialog = openDialog();
    // With the fields enabled, their background uses the Base colour; once disabled, it uses the
    // Button colour.
    const QColor window = dialog->palette().color(QPalette::Base);
    const QColor buttonFace = dialog->palette().color(QPalette::Button);
    // Clicking the box that is already checked moves the check to the other box, so the pair works
    // as a toggle.
    dialog->ChkSemProxy->click(); // the checked box
    QVERIFY(!dialog->ChkSemProxy->isChecked());
    QVERIFY(dialog->ChkComProxy->isChecked());
    QVERIFY(dialog->EdtPorta->isEnabled());
    QCOMPARE(dialog->EdtPorta->palette().color(QPalette::Base), window);
    dialog->ChkComProxy->click();
    QVERIFY(dialog->ChkSemProxy->isChecked());
    QVERIFY(!dialog->ChkComProxy->isChecked());
    QVERIFY(!dialog->GrpProxy->isEnabled());
    QVERIFY(!dialog->EdtEndereco->isEnabled());
    QCOMPARE(dialog->EdtEndereco->palette().color(QPalette::Base), buttonFace);
    // This test never clicks OK, so the dialog is deleted here.
    delete dialog;
}

void TestConfig::okWritesTrimmedValues()
{
    QPointer<TFrmParametrosIni> dialog = openDialog();
    dialog->ChkComProxy->click();
    dialog->EdtEndereco->setText(u"  proxy.local \t"_s);
    dialog->EdtPorta->setText(u" 80 "_s);
    // Disabled fields are written all the same.
    dialog->ChkSemProxy->click();
    dialog->BotOk->click();
    QTRY_VERIFY(dialog.isNull());
    const ProfileFile ini = settings::iniFile();
    QCOMPARE(ini.read(u"ServidorProxy"_s, u"ComProxy"_s), u"0"_s);
    QCOMPARE(ini.read(u"ServidorProxy"_s, u"Endereco"_s), u"proxy.local"_s);
    QCOMPARE(ini.read(u"ServidorProxy"_s, u"Porta"_s), u"80"_s);
}

void TestConfig::okStopsAtTheFirstFailedWrite()
{
    MessageRecorder messages;
    QPointer<TFrmParametrosIni> dialog = openDialog();
    // A folder where the file should be: no write can succeed, whoever runs.
    QVERIFY(QDir().mkpath(settings::iniPath()));
    dialog->BotOk->click();
    // Exactly one message is shown: saving stops at the first key that fails to write, and the
    // dialog stays open.
    QCOMPARE(messages.texts(), QStringList{u"Unable to write to Qarn.ini"_s});
    QVERIFY(!dialog.isNull());
    QVERIFY(dialog->isVisible());
    delete dialog;
}

void TestConfig::diallerKey_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QByteArray>("after");
    // maintainDiallerKey makes sure PrefixoDiscagem exists and returns its value; a value of only
    // blanks is rewritten empty and returned empty.
    QTest::newRow("no file") << QByteArray() << QString() << QByteArray("[Discador]\nPrefixoDiscagem=\n");
    QTest::newRow("blank value rewritten") << QByteArray("[Discador]\nPrefixoDiscagem=   \n") << QString()
                                           << QByteArray("[Discador]\nPrefixoDiscagem=\n");
    QTest::newRow("value kept") << QByteArray("[Discador]\nPrefixoDiscagem=0,\n") << u"0,"_s
                                << QByteArray("[Discador]\nPrefixoDiscagem=0,\n");
    // A missing key is added after the keys already in the section.
    QTest::newRow("other key only") << QByteArray("[Discador]\nOutra=1\n") << QString()
                                    << QByteArray("[Discador]\nOutra=1\nPrefixoDiscagem=\n");
}

void TestConfig::diallerKey()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, kept);
    QFETCH(QByteArray, after);
    if (!before.isEmpty())
        writeIni(before);
    QCOMPARE(settings::maintainDiallerKey().prefix, kept);
    QCOMPARE(readIni(), after);
}

QTEST_MAIN(TestConfig)
#include "tst_config.moc"
