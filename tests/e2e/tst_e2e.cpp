/*
 * Logs in the sample operators and prepares a report against a demo server process. initTestCase
 * starts the server once, and every test shares it. QtTest runs the slots in the order they are
 * declared, and the last slot destroys the server, so it has to stay last. Passwords are sent only
 * as digests made by digest().
 */
#include "support/DemoServerProcess.h"

#include "app/FrmMenu.h"
#include "reports/requests/FrmQrpSolicitacoes.h"
#include "support/MessageRecorder.h"
#include "support/PageText.h"
#include "util/Md5.h"

#include <QProcess>
#include <QSet>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

QString digest(const QString& password)
{
    // LogarOperador takes this digest, never the plain password.
    return Md5Hex(Md5Texto(password));
}

} // namespace

class TestEndToEnd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void loginsOfTheSampleOperators();
    void wrongPasswordIsRefusedByTheServer();
    void requestsByMonthReport();
    void serverDownGivesTheNoConnectionMessage();

private:
    // Destroyed by serverDownGivesTheNoConnectionMessage; any test that needs the server must come
    // before it.
    std::unique_ptr<DemoServerProcess> m_server;
};

void TestEndToEnd::initTestCase()
{
    m_server = std::make_unique<DemoServerProcess>();
    // On failure, the message shows the server's log.
    QVERIFY2(m_server->isRunning(), qPrintable(m_server->log()));
}

void TestEndToEnd::loginsOfTheSampleOperators()
{
    TFrmMenu menu;
    QVERIFY(menu.LogarOperador(u"123.456.789.012"_s, digest(u"123456"_s)));
    QCOMPARE(menu.panelText(0), u"123.456.789.012"_s);
    QVERIFY(!menu.panelText(1).trimmed().isEmpty());
    QCOMPARE(menu.visibleItemNames().size(), menu.menuItems().size());
    QCOMPARE(menu.session().PrseCodigo.size(), 3);
    QCOMPARE(menu.session().PejuCodigo.size(), 5);
    QCOMPARE(menu.session().CaopSequencial, u"901"_s);

    // The limited operator sees fewer items, replacing the first one's.
    QVERIFY(menu.LogarOperador(u"987.654.321.000"_s, digest(u"654321"_s)));
    const QStringList limited = menu.visibleItemNames();
    QVERIFY(!limited.isEmpty());
    QVERIFY(limited.size() < menu.menuItems().size());
    QVERIFY(limited.contains(u"Sair1"_s));
}

void TestEndToEnd::wrongPasswordIsRefusedByTheServer()
{
    MessageRecorder messages;
    TFrmMenu menu;
    QVERIFY(!menu.LogarOperador(u"123.456.789.012"_s, digest(u"errada"_s)));
    QCOMPARE(messages.texts().size(), 1);
    QVERIFY(!messages.texts().first().isEmpty());
    // After a refused login, the first panel shows this text instead of an operator.
    QCOMPARE(menu.panelText(0), u"CaopNumero"_s);
}

void TestEndToEnd::requestsByMonthReport()
{
    MessageRecorder messages;
    TFrmMenu menu;
    QVERIFY(menu.LogarOperador(u"123.456.789.012"_s, digest(u"123456"_s)));
    TFrmQrpSolicitacoes::setParams({u"11"_s, u"2026"_s, QString()});

    TFrmQrpSolicitacoes report(*menu.siteAccess(), menu.session());
    const std::optional<qre::PreparedReport> prepared = report.QuickRep1.prepare();
    QVERIFY2(prepared, qPrintable(messages.texts().join(u'\n')));

    // Every row of the answer prints once; each group (provider, company,
    // CNPJ, month) starts a page whose header names it.
    QSet<QString> groups;
    QStringList numbers;
    for (int r = 0; r < report.GrdRel.rowCount(); ++r) {
        // Columns 1 and 2 together form a group's key, as in "A|B"; column 4 holds each row's
        // number.
        groups.insert(report.GrdRel.cell(1, r).trimmed() + u'|' + report.GrdRel.cell(2, r).trimmed());
        numbers << report.GrdRel.cell(4, r).trimmed();
    }
    QVERIFY2(groups.size() >= 2, "the sample month has two client companies or more");
    // Each group starts a page, so there are as many pages as groups.
    QCOMPARE(prepared->pages.size(), groups.size());
    QStringList printed;
    QSet<QString> headers;
    for (const qre::PreparedPage& page : prepared->pages) {
        const QStringList texts = pageTexts(page);
        QVERIFY2(texts.contains(u"11/2026"_s), qPrintable(texts.join(u',')));
        for (const QString& n : numbers) {
            if (texts.contains(n))
                printed << n;
        }
        for (int r = 0; r < report.GrdRel.rowCount(); ++r) {
            const QString company = report.GrdRel.cell(1, r).trimmed();
            if (texts.contains(company) && texts.contains(report.GrdRel.cell(2, r).trimmed()))
                headers.insert(company);
        }
    }
    // Every row's number is found on some page.
    QCOMPARE(printed.size(), numbers.size());
    QCOMPARE(headers.size(), groups.size());

    // The same pages as PDF, with the companies' names on them.
    const QString pdf = m_server->folder() + u"/solicitacoes.pdf"_s;
    QVERIFY(report.QuickRep1.exportPdf(pdf));
    QProcess text;
    text.start(u"pdftotext"_s, {pdf, u"-"_s});
    // If pdftotext cannot be started within 5 seconds, the PDF check is skipped.
    if (!text.waitForStarted(5000))
        QSKIP("pdftotext is not installed");
    QVERIFY(text.waitForFinished(30000));
    const QString content = QString::fromUtf8(text.readAllStandardOutput());
    for (const QString& group : std::as_const(groups))
        QVERIFY2(content.contains(group.section(u'|', 0, 0)), qPrintable(group));
}

void TestEndToEnd::serverDownGivesTheNoConnectionMessage()
{
    MessageRecorder messages;
    TFrmMenu menu;
    // The server is stopped before the login, so the connection fails.
    m_server.reset();
    QVERIFY(!menu.LogarOperador(u"123.456.789.012"_s, digest(u"123456"_s)));
    QCOMPARE(messages.texts().size(), 1);
    QVERIFY(messages.texts().first().startsWith(u"O Sistema não identificou a ligação"_s));
}

QTEST_MAIN(TestEndToEnd)
#include "tst_e2e.moc"
