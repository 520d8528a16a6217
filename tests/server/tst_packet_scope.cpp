// What a packet may do: the card of the cookie, its company and its profile
// bound every sale and reversal.
#include "server/DemoService.h"
#include "server/SqlDb.h"
#include "tests/server/Credentials.h"
#include "util/Cp1252.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// An operator card as these tests use it. The dotted number and the plain password feed cookieFor,
// digestOf and digits. When a scope row gives no head, peju goes into @peju_codigo.
struct Card {
    QString number; // with dots
    QString password;
    QString peju;
};

const Card kAdmin{u"123.456.789.012"_s, u"123456"_s, u"00001"_s};    // the provider's own entity
const Card kReadOnly{u"987.654.321.000"_s, u"654321"_s, u"00001"_s}; // profile CONSULTA
const Card kPayroll{u"555.444.333.222"_s, u"rh2026"_s, u"00010"_s};  // RH EMPRESA of company 00010
// Only this card is inserted by initTestCase, under profile 90. Its digits are "444444444010", so
// the default head gives it caop_sequencial "401".
const Card kCashier{u"444.444.444.010"_s, u"caixa1"_s, u"00010"_s};  // added below: sells for 00010

QString digits(QString card)
{
    return card.remove(u'.');
}

} // namespace

// Registering Card lets it be a QTest data column that scope reads back with QFETCH.
Q_DECLARE_METATYPE(Card)

class TestPacketScope : public QObject {
    Q_OBJECT
private:
    // Holds demo.sqlite and the pacotes folder. Both are removed when the test object is
    // destroyed.
    QTemporaryDir m_dir;
    std::unique_ptr<demo::DemoService> m_service;
    // Filled by pick in initTestCase. scope reads these three maps with its row's company column
    // as the key.
    QHash<QString, QString> m_cards;     // company -> a credit card of one of its members
    QHash<QString, QString> m_merchants; // company -> a merchant with an agreement
    QHash<QString, QStringList> m_sales; // company -> sales not reversed

    // Cuts the target at the first '?', prefixes the path with /QarnServer/ and sends a cookie
    // built from the card. Every request is therefore made as that card. The Windows-1252 body is
    // split on CR LF, and the empty piece after the final CR LF is dropped.
    QStringList get(const QString& pathAndQuery, const Card& card)
    {
        const QByteArray target = pathAndQuery.toLatin1();
        const qsizetype question = target.indexOf('?');
        const QByteArray path = "/QarnServer/" + target.left(question);
        const QString cookie = cookieFor(card.number, card.password);
        const demo::Reply reply = m_service->handle(
            path.toStdString(), target.mid(question + 1).toStdString(), cookie.toStdString());
        QStringList lines = cp1252::decode(reply.body).split(u"\r\n"_s);
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

    // Issues a name, stores the packet under it and executes it.
    QString run(const Card& card, const QString& packet)
    {
        // SolicitarPacote answers "ok" and then the issued name. The packet is written under that
        // name in the packet folder before ExecutarPacote is asked to run it.
        const QStringList issued = get(u"SolicitarPacote.php?CartaoOperador="_s + digits(card.number), card);
        if (issued.value(0) != u"ok"_s)
            return u"not issued: "_s + issued.join(u'|');
        QFile file(QDir(m_dir.filePath(u"pacotes"_s)).filePath(issued.at(1)));
        if (!file.open(QIODevice::WriteOnly))
            return u"cannot write"_s;
        file.write(cp1252::encode(packet) + "\r\n");
        file.close();
        QString answer = get(u"ExecutarPacote.php?nomearquivo="_s + issued.at(1), card).value(0);
        // The issued name changes on every call. Replacing it with NAME lets scope_data spell out
        // whole error messages.
        return answer.replace(issued.at(1), u"NAME"_s);
    }

    // Picks the lowest-numbered active card (situacao = 1) of a member whose recisao is NULL, with
    // the lowest merchant code among its company's agreements. It also picks the first three sales
    // that have no reversal time. A failed check here returns only from pick, but the failure is
    // still recorded against initTestCase.
    void pick(demo::SqlDb& db, const QString& company)
    {
        demo::SqlStatement s = db.prepare(
            "SELECT k.cacr_numero, MIN(c.peju_codigo_conveniado) FROM cartao_credito k"
            " JOIN associado a ON a.prse_codigo = k.prse_codigo AND a.asso_sequencial = k.asso_sequencial"
            " JOIN convenio c ON c.prse_codigo = a.prse_codigo AND c.peju_codigo_cliente = a.peju_codigo"
            " WHERE k.situacao = 1 AND a.recisao IS NULL AND a.peju_codigo = ?1"
            " GROUP BY k.cacr_numero ORDER BY k.cacr_numero LIMIT 1");
        s.bind(1, company);
        QVERIFY(s.step());
        m_cards.insert(company, s.text(0));
        m_merchants.insert(company, s.text(1));
        demo::SqlStatement t = db.prepare(
            "SELECT t.tran_codigo FROM transacao t JOIN associado a ON a.prse_codigo = t.prse_codigo"
            " AND a.asso_sequencial = t.asso_sequencial WHERE t.estorno_data_hora IS NULL AND a.peju_codigo "
            "= ?1"
            " ORDER BY t.tran_codigo LIMIT 3");
        t.bind(1, company);
        while (t.step())
            m_sales[company] << QString::number(t.integer(0));
        // Exactly three are needed because the rows use sale indexes 0 to 2. Each reversal row
        // uses its own index, so no row tries to reverse a sale that an earlier row already
        // reversed.
        QCOMPARE(m_sales.value(company).size(), 3);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QDir(m_dir.path()).mkpath(u"pacotes"_s);
        demo::ServiceOptions options;
        options.databaseFile = m_dir.filePath(u"demo.sqlite"_s);
        options.packetFolder = m_dir.filePath(u"pacotes"_s);
        m_service = std::make_unique<demo::DemoService>(options);

        // Opened only after the service, on the same file. The profile, permission and cashier
        // card added here therefore land in the database the service answers from.
        demo::SqlDb db(options.databaseFile);
        // A cashier of company 00010: a profile granted the sale command.
        db.exec("INSERT INTO perfil VALUES (90, 'CAIXA EMPRESA');"
                "INSERT INTO permissao VALUES (90, 1, 'ComprovanteVendaEstorno1');");
        demo::SqlStatement add =
            db.prepare("INSERT INTO cartao_operacao VALUES"
                       " (?1, '001', '00010', ?2, 90, 1, NULL, 'CAIXA', '00000000000', 'CAIXA')");
        // The password is stored as its digest, the same text cookieFor puts after the card
        // number.
        add.bind(1, digits(kCashier.number)).bind(2, digestOf(kCashier.password));
        add.step();
        pick(db, u"00010"_s);
        pick(db, u"00011"_s);
    }

    void scope_data()
    {
        QTest::addColumn<Card>("card");
        QTest::addColumn<QString>("procedure");
        QTest::addColumn<QString>("company"); // whose member, card or sale
        QTest::addColumn<int>("sale");        // which of the company's sales to reverse
        // The last two rows fill this column to replace the head that scope builds from the card.
        QTest::addColumn<QString>("head");    // empty: the card's own codes
        QTest::addColumn<QString>("answer");  // the answer's beginning

        const QString sale = u"sp_venda_credito"_s, reversal = u"sp_estorno_venda"_s;
        // %1 takes the profile name, for example "CONSULTA" for kReadOnly.
        const QString notGranted =
            u"Erro ao executar o pacote NAME: O perfil %1 não tem permissão para vendas e estornos."_s;
        QTest::newRow("provider's card sells for any company")
            << kAdmin << sale << u"00011"_s << 0 << QString() << u"Compra efetuada"_s;
        QTest::newRow("provider's card reverses for any company")
            << kAdmin << reversal << u"00011"_s << 0 << QString() << u"Estorno efetuado"_s;
        QTest::newRow("own company: sale allowed")
            << kCashier << sale << u"00010"_s << 0 << QString() << u"Compra efetuada"_s;
        QTest::newRow("own company: reversal allowed")
            << kCashier << reversal << u"00010"_s << 1 << QString() << u"Estorno efetuado"_s;
        QTest::newRow("other company's card refused")
            << kCashier << sale << u"00011"_s << 0 << QString()
            << u"Erro ao executar o pacote NAME: O cartão de crédito não é de associado da empresa do operador."_s;
        QTest::newRow("other company's sale refused")
            << kCashier << reversal << u"00011"_s << 2 << QString()
            << u"Erro ao executar o pacote NAME: A transação %1 não é de associado da empresa do operador."_s;
        QTest::newRow("read-only profile cannot reverse")
            << kReadOnly << reversal << u"00010"_s << 2 << QString() << notGranted.arg(u"CONSULTA"_s);
        QTest::newRow("payroll profile cannot sell")
            << kPayroll << sale << u"00010"_s << 0 << QString() << notGranted.arg(u"RH EMPRESA"_s);
        // Keeps the cashier's own sequential "401" but names company 00011.
        QTest::newRow("packet naming another company")
            << kCashier << sale << u"00010"_s << 0
            << u"@prse_codigo=\"001\",@peju_codigo=\"00011\",@caop_sequencial=\"401\""_s
            << u"Erro ao executar o pacote NAME: A empresa do pacote não é a do cartão de operação identificado."_s;
        // Keeps the cashier's company 00010 but names sequential "901", the one the default head
        // gives kAdmin ("123456789012".mid(8, 3)).
        QTest::newRow("packet naming another card")
            << kCashier << sale << u"00010"_s << 0
            << u"@prse_codigo=\"001\",@peju_codigo=\"00010\",@caop_sequencial=\"901\""_s
            << u"Erro ao executar o pacote NAME: O cartão de operação do pacote não é o identificado."_s;
    }
    void scope()
    {
        QFETCH(Card, card);
        QFETCH(QString, procedure);
        QFETCH(QString, company);
        QFETCH(int, sale);
        QFETCH(QString, head);
        QFETCH(QString, answer);
        // Default head from the card. For example, kCashier gives
        // @peju_codigo="00010",@caop_sequencial="401".
        if (head.isEmpty()) {
            head = u"@prse_codigo=\"001\",@peju_codigo=\"%1\",@caop_sequencial=\"%2\""_s.arg(
                card.peju, digits(card.number).mid(8, 3));
        }
        // An empty string for sale rows, which use index 0 but put no transaction in the packet.
        const QString transaction = m_sales.value(company).value(sale);
        QString packet = u"exec "_s + procedure + u' ' + head + u",@soli_descricao=\"teste\""_s;
        if (procedure == u"sp_venda_credito"_s) {
            packet += u",@EdtCacrNumero='"_s + m_cards.value(company) + u"',@EdtPejuConveniado='"_s +
                      m_merchants.value(company) + u"',@EdtValor=0.01,@EdtParcelas=1"_s;
        } else {
            packet += u",@EdtTranCodigo="_s + transaction;
        }
        // Only the "other company's sale refused" answer holds %1, which is filled with the
        // transaction code the packet named.
        const QString expected = answer.contains(u"%1"_s) ? answer.arg(transaction) : answer;
        const QString got = run(card, packet);
        // The service may add text after the expected beginning. On failure the whole answer is
        // printed.
        QVERIFY2(got.startsWith(expected), qPrintable(got));
    }
};

QTEST_GUILESS_MAIN(TestPacketScope)
#include "tst_packet_scope.moc"
