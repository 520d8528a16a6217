/*
 * Tests operator login through TFrmMenu::LogarOperador and the TFrmLoginOperador dialog. Most
 * tests give the menu a FakeSite: its answers are used one per request, each a success flag and
 * lines, and its suffixes record the requests sent. A login asks LogarOperador.php, then
 * LogarOperador2.php. Each answer's leading record sets the session codes, the first answer's
 * other lines become the merchants and the second's become the permissions. requestsOnTheWire runs
 * the real HTTP path against a ScriptedPeer instead.
 */
#include "AppTests.h"
#include "support/FakeSite.h"

#include "app/FrmLoginOperador.h"
#include "app/FrmMenu.h"
#include "net/OperatorLogin.h"
#include "support/MessageRecorder.h"
#include "support/ScriptedPeer.h"
#include "support/TestPlaces.h"
#include "util/MaskEdit.h"
#include "util/Md5.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Card number in masked form, sent as CartaoOperador and kept as CaopNumero.
const QString kCard = u"123.456.789.012"_s;
const QString kDigest = u"e10adc3949ba59abbe56e057f20f883e"_s; // "123456"

// A login record: 2 unread characters, provider, legal entity, profile (50)
// and the responsible person's name (50).
QString record(const QString& prse, const QString& peju, const QString& perfil, const QString& nome)
{
    // At full length the record is 110 characters: 2, 3, 5, 50 and 50. The codes are not padded,
    // so callers pass exactly 3 and 5 characters to keep the later fields in place.
    return u"LR"_s + prse + peju + perfil.leftJustified(50) + nome.leftJustified(50);
}

// site points into the FakeSite the menu now owns, and stays valid while the fixture lives.
struct Fixture {
    TFrmMenu menu;
    FakeSite* site;

    Fixture()
    {
        auto fake = std::make_unique<FakeSite>();
        site = fake.get();
        menu.setSiteAccess(std::move(fake));
    }
};

} // namespace

void TestLogin::init()
{
    // Static, so one folder serves the whole run and every test shares it; the forms write
    // Qarn.ini there, as dialogShowResetsEverything reads back.
    static QTemporaryDir dir;
    qputenv(places::kConfigHome, dir.path().toLocal8Bit());
}

void TestLogin::acceptedByBothScripts()
{
    Fixture f;
    // The second record's codes replace the first's, and only the second record's profile and name
    // reach the panels.
    f.site->answers = {
        {true, {record(u"001"_s, u"00002"_s, u"ignored"_s, u"ignored"_s), u"merchant A"_s, u"merchant B"_s}},
        {true,
         {record(u"003"_s, u"00004"_s, u"Administrador"_s, u"MARIA DA SILVA"_s), u"Relatrios1"_s,
          u"Sair1"_s}},
    };
    QVERIFY(f.menu.LogarOperador(kCard, kDigest));
    QCOMPARE(f.site->suffixes,
             (QStringList{u"LogarOperador.php?CartaoOperador=123.456.789.012&Senha=" + kDigest,
                          u"LogarOperador2.php?CartaoOperador=123.456.789.012&Senha=" + kDigest}));
    const Session& s = f.menu.session();
    QCOMPARE(s.CaopNumero, kCard);
    QCOMPARE(s.SenhaDigest, kDigest);
    QCOMPARE(s.PrseCodigo, u"003"_s);
    QCOMPARE(s.PejuCodigo, u"00004"_s);
    QCOMPARE(s.CaopSequencial, u"901"_s);
    QCOMPARE(s.ListaConveniados, (QStringList{u"merchant A"_s, u"merchant B"_s}));
    QCOMPARE(s.ListaPermissoes, (QStringList{u"Relatrios1"_s, u"Sair1"_s}));
    QCOMPARE(f.menu.panelText(0), kCard);
    QCOMPARE(f.menu.panelText(1), u"MARIA DA SILVA"_s.leftJustified(50));
    QCOMPARE(f.menu.panelText(2), u"Administrador"_s.leftJustified(50));
    QVERIFY(f.menu.menuItem(u"Sair1"_s)->isVisible());
    QVERIFY(!f.menu.menuItem(u"Listas1"_s)->isVisible());
}

void TestLogin::refusals_data()
{
    // Each row gives the queued answers, the single message shown, and whether the first script's
    // data had already reached the session.
    QTest::addColumn<QList<FakeSite::Answer>>("answers");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("firstScriptTaken");
    const QString rec = record(u"009"_s, u"00009"_s, u"P"_s, u"N"_s);
    // First-script failures: a failed request, "Erro" followed by the text to show, or an empty
    // answer or lone "Erro", which both get the invalid-answer text.
    QTest::newRow("first request fails") << QList<FakeSite::Answer>{{false, {}}} << u"failure"_s << false;
    QTest::newRow("first script refuses")
        << QList<FakeSite::Answer>{{true, {u"Erro"_s, u"Cartão ou senha inválidos."_s}}}
        << u"Cartão ou senha inválidos."_s << false;
    QTest::newRow("empty answer") << QList<FakeSite::Answer>{{true, {}}}
                                  << u"Resposta inválida do servidor."_s << false;
    QTest::newRow("Erro without its message")
        << QList<FakeSite::Answer>{{true, {u"Erro"_s}}} << u"Resposta inválida do servidor."_s << false;
    // The first script succeeded here, so its codes and merchants stay in the session even though
    // the login fails.
    QTest::newRow("second request fails")
        << QList<FakeSite::Answer>{{true, {rec, u"m1"_s}}, {false, {}}} << u"failure"_s << true;
    QTest::newRow("second script refuses")
        << QList<FakeSite::Answer>{{true, {rec, u"m1"_s}}, {true, {u"Erro"_s, u"Operador bloqueado."_s}}}
        << u"Operador bloqueado."_s << true;
}

void TestLogin::refusals()
{
    QFETCH(QList<FakeSite::Answer>, answers);
    QFETCH(QString, message);
    QFETCH(bool, firstScriptTaken);
    MessageRecorder messages;
    Fixture f;
    Session& s = f.menu.session();
    s.PrseCodigo = u"old"_s;
    s.ListaConveniados = {u"old merchant"_s};
    s.ListaPermissoes = {u"Sair1"_s};
    f.menu.setPanelText(1, u"old name"_s);
    f.site->answers = answers;

    QVERIFY(!f.menu.LogarOperador(kCard, kDigest));
    QCOMPARE(messages.texts(), QStringList{message});
    // The identity is replaced before anything is checked.
    QCOMPARE(s.CaopNumero, kCard);
    QCOMPARE(s.SenhaDigest, kDigest);
    QCOMPARE(s.PrseCodigo, firstScriptTaken ? u"009"_s : u"old"_s);
    QCOMPARE(s.ListaConveniados, firstScriptTaken ? QStringList{u"m1"_s} : QStringList{u"old merchant"_s});
    // Permissions and panels change only on full success, whichever script refused.
    QCOMPARE(s.ListaPermissoes, QStringList{u"Sair1"_s});
    QCOMPARE(f.menu.panelText(1), u"old name"_s);
}

void TestLogin::shortRecord()
{
    Fixture f;
    // "Erro " and "erro" are records, not refusals.
    f.site->answers = {{true, {u"Erro "_s}}, {true, {u"xx12345678"_s}}};
    // The second answer, "xx12345678", supplies provider 123 and legal entity 45678, replacing the
    // first answer's codes.
    QVERIFY(f.menu.LogarOperador(kCard, kDigest));
    QCOMPARE(f.menu.session().PrseCodigo, u"123"_s);
    QCOMPARE(f.menu.session().PejuCodigo, u"45678"_s);
    // The profile and name start past the end of the short record, so the panels come out empty
    // rather than raising an error.
    QCOMPARE(f.menu.panelText(1), QString());
    QCOMPARE(f.menu.panelText(2), QString());
    QVERIFY(f.menu.session().ListaPermissoes.isEmpty());
    // recordField counts from 1 and cuts at the end: start 2 of "abc" gives "bc", and a start past
    // the end gives an empty string.
    QCOMPARE(recordField(u"abc"_s, 2, 5), u"bc"_s);
    QCOMPARE(recordField(u"abc"_s, 9, 5), QString());
}

void TestLogin::blanksOfTheCardTravelEncoded()
{
    Fixture f;
    f.site->answers = {{true, {u"Erro"_s, u"x"_s}}};
    MessageRecorder messages;
    // Blank mask positions travel as %20 while the dots pass unchanged; the refusal stops the
    // login before the second script.
    QVERIFY(!f.menu.LogarOperador(u"12 .   .   .   "_s, kDigest));
    QCOMPARE(f.site->suffixes.first(),
             u"LogarOperador.php?CartaoOperador=12%20.%20%20%20.%20%20%20.%20%20%20&Senha="_s + kDigest);
}

void TestLogin::dialogShowResetsEverything()
{
    Fixture f;
    auto* login = new TFrmLoginOperador(&f.menu);
    // The flag and the password are set beforehand to show that showing the dialog clears them.
    login->LoginAceito = true;
    login->EdtSenha->setText(u"abc"_s);
    login->show();
    QCOMPARE(login->windowTitle(), u"Identifique-se ao Qarn-Cliente v1.5"_s);
    QCOMPARE(login->EdtCartaoOperador->Text(), u"   .   .   .   "_s);
    QCOMPARE(login->EdtSenha->text(), QString());
    QCOMPARE(login->EdtSenha->echoMode(), QLineEdit::Password);
    QCOMPARE(login->EdtSenha->maxLength(), 6);
    QVERIFY(!login->LoginAceito);
    // Showing the dialog writes Qarn.ini in the configured folder, with a [Discador] section that
    // begins with PrefixoDiscagem.
    QFile ini(qEnvironmentVariable(places::kConfigHome) + u"/Qarn.ini"_s);
    QVERIFY(ini.open(QIODevice::ReadOnly));
    // Line ends of the system's kind (CR LF on Windows).
    QVERIFY(ini.readAll().replace("\r\n", "\n").contains("[Discador]\nPrefixoDiscagem="));
    login->LoginAceito = true; // no program end when it goes
    delete login;
}

void TestLogin::enterSubmitsOnlyWithAPassword()
{
    Fixture f;
    auto* login = new TFrmLoginOperador(&f.menu);
    login->show();
    QApplication::setActiveWindow(login);
    QVERIFY(QTest::qWaitForWindowActive(login));
    login->EdtCartaoOperador->setFocus();
    QTest::keyClicks(login->EdtCartaoOperador, u"123456789012"_s);
    QTest::keyClick(login->EdtCartaoOperador, Qt::Key_Return);
    // Return in the card field only moves on to the password field.
    QCOMPARE(QApplication::focusWidget(), login->EdtSenha);
    QTest::keyClicks(login->EdtSenha, u"   "_s);
    QTest::keyClick(login->EdtSenha, Qt::Key_Return);
    // A password of blanks only sends nothing on Return; the focus goes to Ok instead.
    QVERIFY(f.site->suffixes.isEmpty());
    QCOMPARE(QApplication::focusWidget(), login->BotOk);

    // A password with a character other than a blank submits; a refusal
    // keeps both fields and puts the focus on the card.
    MessageRecorder messages;
    f.site->answers = {{true, {u"Erro"_s, u"Senha inválida."_s}}};
    login->EdtSenha->setText(u" 1 "_s);
    login->EdtSenha->setFocus();
    QTest::keyClick(login->EdtSenha, Qt::Key_Return);
    QCOMPARE(f.site->suffixes.size(), 1);
    // The digest is of the text as typed, with leading and trailing blanks kept.
    QVERIFY(f.site->suffixes.first().endsWith(Md5Hex(Md5Texto(u" 1 "_s))));
    QCOMPARE(messages.texts(), QStringList{u"Senha inválida."_s});
    QCOMPARE(login->EdtSenha->text(), u" 1 "_s);
    QCOMPARE(login->EdtCartaoOperador->Text(), kCard);
    QVERIFY(login->isVisible());
    login->LoginAceito = true;
    delete login;
}

void TestLogin::okHashesThePasswordAsTyped()
{
    Fixture f;
    auto* login = new TFrmLoginOperador(&f.menu);
    login->show();
    MessageRecorder messages;
    f.site->answers = {{true, {u"Erro"_s, u"x"_s}}};
    // Unlike Return, Ok submits even a password of blanks, hashing the six blanks as they are.
    login->EdtSenha->setText(u"      "_s);
    login->BotOk->click();
    QCOMPARE(f.site->suffixes.size(), 1);
    QVERIFY(f.site->suffixes.first().endsWith(u"&Senha="_s + Md5Hex(Md5Texto(u"      "_s))));
    QVERIFY(!login->LoginAceito);
    login->LoginAceito = true;
    delete login;
}

void TestLogin::closingWithoutLoginEndsTheProgram()
{
    int ended = 0;
    // The hook replaces the program's end with a counter.
    TFrmLoginOperador::setTerminateHook([&] { ++ended; });
    Fixture f;
    {
        QPointer<TFrmLoginOperador> login = new TFrmLoginOperador(&f.menu);
        login->show();
        // Closing without an accepted login calls the hook at once.
        login->close();
        QCOMPARE(ended, 1);
        QTRY_VERIFY(login.isNull()); // disposed of once closed
    }
    {
        // Escape means nothing to this dialog.
        QPointer<TFrmLoginOperador> login = new TFrmLoginOperador(&f.menu);
        login->show();
        QTest::keyClick(login, Qt::Key_Escape);
        QVERIFY(login->isVisible());
        QCOMPARE(ended, 1);
        // A successful Ok closes it without ending anything.
        f.site->answers = {{true, {u"xx00100002"_s}}, {true, {u"xx00100002"_s}}};
        // Both scripts succeed on the two short records, so the password's value does not matter.
        login->EdtSenha->setText(u"123456"_s);
        login->BotOk->click();
        QTRY_VERIFY(login.isNull());
        QCOMPARE(ended, 1);
    }
    // The lambda above refers to a local, so a hook that quits the event loop is put back before
    // that local ends.
    TFrmLoginOperador::setTerminateHook([] { QCoreApplication::exit(0); });
}

void TestLogin::requestsOnTheWire()
{
    // 110 bytes: LR, provider 001, legal entity 00002, then 50 P and 50 N.
    const QByteArray rec = "LR00100002" + QByteArray(50, 'P') + QByteArray(50, 'N');
    // Four answers in turn: each script is preceded by a probe answered "conectado", and answer
    // lines are split at CRLF.
    ScriptedPeer peer(
        {ScriptedPeer::http(200, "OK", "conectado"), ScriptedPeer::http(200, "OK", rec + "\r\nm1\r\n"),
         ScriptedPeer::http(200, "OK", "conectado"), ScriptedPeer::http(200, "OK", rec + "\r\nSair1\r\n")});
    QTemporaryDir dir;
    qputenv(places::kConfigHome, dir.path().toLocal8Bit());
    QFile ini(dir.path() + u"/Qarn.ini"_s);
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // No FakeSite is set, so the menu reaches the server named by Host under [Servidor] in this
    // ini.
    ini.write("[Servidor]\nHost=127.0.0.1:" + QByteArray::number(peer.port()) + "\n");
    ini.close();

    TFrmMenu menu;
    QVERIFY(menu.LogarOperador(kCard, kDigest));
    const QList<QByteArray> requests = peer.requests();
    QCOMPARE(requests.size(), 4);
    // The Host header carries no port, though the ini names one.
    const QByteArray common = "Host: 127.0.0.1\r\n"
                              "Accept: www/source, text/html, video/mpeg, image/jpeg, image/x-tiff\r\n"
                              "Accept: image/x-rgb, image/x-xbm, image/gif, */*, application/postscript\r\n";
    const QByteArray probe =
        "GET /QarnServer/ HTTP/1.0\r\n" + common + "Content-type: application/x-www-form-urlencoded\r\n\r\n";
    // Only the script requests carry this cookie: the card followed directly by the digest.
    const QByteArray cookie = "Cookie: EdtCaopNumeroSenha=123.456.789.012" + kDigest.toLatin1() + "\r\n";
    QCOMPARE(requests[0], probe);
    QCOMPARE(requests[1], "GET /QarnServer/LogarOperador.php?CartaoOperador=123.456.789.012&Senha=" +
                              kDigest.toLatin1() + " HTTP/1.0\r\n" + common + cookie +
                              "Content-type: application/x-www-form-urlencoded\r\n\r\n");
    QCOMPARE(requests[2], probe);
    QCOMPARE(requests[3], "GET /QarnServer/LogarOperador2.php?CartaoOperador=123.456.789.012&Senha=" +
                              kDigest.toLatin1() + " HTTP/1.0\r\n" + common + cookie +
                              "Content-type: application/x-www-form-urlencoded\r\n\r\n");
    QCOMPARE(menu.session().ListaConveniados, QStringList{u"m1"_s});
    QCOMPARE(menu.session().ListaPermissoes, QStringList{u"Sair1"_s});
}
