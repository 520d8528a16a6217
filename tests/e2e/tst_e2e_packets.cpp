// A request packet end to end: built by the main window from a form, uploaded
// by FTP to the demo platform's endpoint (Debian's pyftpdlib), executed by the
// demo server, and the sale visible afterwards in the receipt data.
#include "app/FrmMenu.h"
#include "config/Settings.h"
#include "server/BrFormat.h"
#include "server/SqlDb.h"
#include "support/DemoServerProcess.h"
#include "support/FtpServerProcess.h"
#include "support/MessageRecorder.h"
#include "util/Md5.h"
#include "util/MoneyEdit.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

// Each slot drives a fresh logged-in menu against one demo server and one FTP server, both started
// once for the whole run; the FTP port written to the settings file is what points the menu at
// that FTP server.
class TestEndToEndPackets : public QObject {
    Q_OBJECT
private:
    // Temporary folder used as HOME for the run, so the packet folder under it is removed with it.
    QTemporaryDir m_home;
    std::unique_ptr<DemoServerProcess> m_server;
    std::unique_ptr<FtpServerProcess> m_ftp;
    std::unique_ptr<TFrmMenu> m_menu;
    // Card number and merchant code read once from the demo database in initTestCase and reused by
    // the sale test.
    QString m_card, m_merchant;

    // Where the menu keeps packets before upload, given HOME points at m_home; all three tests
    // check that it ends up empty.
    QString localPackets() const { return m_home.filePath(u"qarn/pacotes"_s); }

private slots:
    void initTestCase()
    {
        // The packets folder is ~/qarn/pacotes: a home of the test's own.
        qputenv("HOME", QFile::encodeName(m_home.path()));
        m_server = std::make_unique<DemoServerProcess>();
        QVERIFY2(m_server->isRunning(), qPrintable(m_server->log()));
        // The FTP server serves the demo server's own packet folder, so an uploaded packet lands
        // in that folder.
        m_ftp = std::make_unique<FtpServerProcess>(m_server->folder() + u"/pacotes"_s);
        QVERIFY2(m_ftp->isRunning(), qPrintable(m_ftp->log()));
        // Written only after the FTP server is up, since its port is known only then;
        // uploadRefusedReachesTheOperator changes this value and writes it back.
        settings::iniFile().write(u"Servidor"_s, u"PortaFtp"_s, QString::number(m_ftp->port()));

        demo::SqlDb db(m_server->folder() + u"/demo.sqlite"_s);
        // Picks the lowest-numbered card with situacao 1 whose member has no recisao, together
        // with the smallest merchant code of an agreement with that member's client; if step()
        // fails, the demo data has no such card.
        demo::SqlStatement s = db.prepare(
            "SELECT k.cacr_numero, MIN(c.peju_codigo_conveniado) FROM cartao_credito k"
            " JOIN associado a ON a.prse_codigo = k.prse_codigo AND a.asso_sequencial = k.asso_sequencial"
            " JOIN convenio c ON c.prse_codigo = a.prse_codigo AND c.peju_codigo_cliente = a.peju_codigo"
            " WHERE k.situacao = 1 AND a.recisao IS NULL GROUP BY k.cacr_numero ORDER BY k.cacr_numero LIMIT "
            "1");
        QVERIFY(s.step());
        // The card goes through demo::br::creditCard so that it compares equal with the receipt's
        // card cell at the end.
        m_card = demo::br::creditCard(s.text(0));
        m_merchant = s.text(1);
    }

    void init()
    {
        // A new menu is created and logged in before each test and destroyed in cleanup, so
        // nothing one test leaves in the menu's session reaches the next.
        m_menu = std::make_unique<TFrmMenu>();
        QVERIFY(m_menu->LogarOperador(u"123.456.789.012"_s, Md5Hex(Md5Texto(u"123456"_s))));
    }
    void cleanup() { m_menu.reset(); }

    void saleThroughSolicitar()
    {
        // The fields Solicitar sends are the form's children, told apart by object name; they are
        // owned by form and are destroyed with it.
        QWidget form;
        const auto edit = [&form](const QString& name, const QString& text) {
            auto* e = new QLineEdit(&form);
            e->setObjectName(name);
            e->setText(text);
        };
        edit(u"EdtCacrNumero"_s, m_card);
        edit(u"EdtPejuConveniado"_s, m_merchant);
        auto* value = new TMoneyEdit(&form);
        value->setObjectName(u"EdtValor"_s);
        // 12.5 comes back in the receipt as "12,50", which is checked at the end.
        value->SetTextAsFloat(12.5);
        edit(u"EdtParcelas"_s, u"1"_s);

        // The FTP command log grows across tests, so only the commands after this count are
        // inspected.
        const qsizetype before = m_ftp->commands().size();
        MessageRecorder messages;
        m_menu->Solicitar(u"sp_venda_credito"_s, u"venda   pelo pacote"_s, &form);
        // A successful sale shows the operator no message at all.
        QCOMPARE(messages.texts(), QStringList());

        // The answer stays in the shared response list: the sale's number.
        const QString answer = m_menu->session().ListaResposta.value(0);
        QVERIFY2(answer.startsWith(u"Compra efetuada. Transação "_s), qPrintable(answer));
        // Takes the fourth blank-separated word and drops its comma: "Compra efetuada. Transação
        // 4711, ..." gives "4711,", then "4711".
        const QString transaction = answer.section(u' ', 3, 3).remove(u',');

        // It travelled by FTP under the name the server handed out, and the
        // local file is gone.
        const QStringList commands = m_ftp->commands().mid(before);
        QCOMPARE(commands.value(0), u"USER hqbhumhullc"_s);
        // Exactly one STOR whose name starts with the login's digits without dots; the rest of the
        // name is left free.
        QVERIFY2(commands.filter(u"STOR PCT123456789012_"_s).size() == 1, qPrintable(commands.join(u'|')));
        QCOMPARE(QDir(localPackets()).entryList(QDir::Files | QDir::Hidden), QStringList());

        ResponseLines receipt;
        QVERIFY(m_menu->GetSite(u"GerarRelatorio.php?TserCodigo=0032&TranCodigo="_s + transaction +
                                    u"&PrseCodigo=001"_s,
                                receipt));
        QCOMPARE(receipt.value(0), u"Ok"_s);
        QCOMPARE(receipt.value(2 + 0), m_card);
        QCOMPARE(receipt.value(2 + 6), transaction);
        QCOMPARE(receipt.value(2 + 11), u"12,50"_s);
    }

    // An unknown transaction code gets the packet refused; the operator sees one message with the
    // packet name and the server's text, and the local file is still removed.
    void refusedPacketIsShownWhole()
    {
        QWidget form;
        auto* code = new QLineEdit(&form);
        code->setObjectName(u"EdtTranCodigo"_s);
        code->setText(u"999999"_s);
        MessageRecorder messages;
        m_menu->Solicitar(u"sp_estorno_venda"_s, u"estorno"_s, &form);
        QCOMPARE(messages.texts().size(), 1);
        const QString shown = messages.texts().at(0);
        QVERIFY2(shown.startsWith(u"Erro ao executar o pacote PCT123456789012_"_s) &&
                     shown.endsWith(u": Transação 999999 não encontrada."_s),
                 qPrintable(shown));
        QCOMPARE(QDir(localPackets()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    void uploadRefusedReachesTheOperator()
    {
        // Nothing listens on the FTP port: the socket error, in one message.
        settings::iniFile().write(u"Servidor"_s, u"PortaFtp"_s, u"1"_s);
        QWidget form;
        MessageRecorder messages;
        m_menu->Solicitar(u"sp_x"_s, u"teste"_s, &form);
        settings::iniFile().write(u"Servidor"_s, u"PortaFtp"_s, QString::number(m_ftp->port()));
        QCOMPARE(messages.texts(),
                 QStringList{u"Problema na comunicação, tente novamente\n\nConnection Failed"_s});
        QCOMPARE(QDir(localPackets()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
};

QTEST_MAIN(TestEndToEndPackets)
#include "tst_e2e_packets.moc"
