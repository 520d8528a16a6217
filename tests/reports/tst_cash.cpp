// The receipt of a transaction and the cash report of a day, against a
// scripted site: their dialogs' checks, requests, wording and groups.
#include "reports/cash/FrmEmiRelatorioCaixaPorData.h"
#include "reports/cash/FrmQrpRelatorioCaixa.h"
#include "reports/receipts/FrmEmiComprovanteVendaEstorno.h"
#include "reports/receipts/FrmQrpComprovanteVenda.h"
#include "support/FakeSite.h"
#include "support/MessageRecorder.h"
#include "support/PageText.h"
#include "support/PreviewHook.h"

#include "net/Session.h"
#include "util/MaskEdit.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds the 13 cells of one receipt answer row, with the reversal cell at index 9. The card
// number carries blanks on both sides, and wording() expects LblCacrNumero without them, so the
// report trims that cell.
QStringList receiptRow(const QString& reversal)
{
    return {u" 1234.5678.9012.3456 "_s,
            u"MERCADO BOM PREÇO LTDA"_s,
            u"RUA XV DE NOVEMBRO, 100"_s,
            u"CENTRO"_s,
            u"CURITIBA/PR - CEP 80020-310"_s,
            u"CNPJ: 12.345.678/0001-90"_s,
            u"100001"_s,
            u"A1B2C3"_s,
            u"01/12/2026 10:15:00"_s,
            reversal,
            u"COMPRA A VISTA"_s,
            u"1.234,56"_s,
            u"MARIA DA SILVA"_s};
}

// Fills the session fields that the requests read: PrseCodigo ends the receipt request, and
// CaopNumero ends the cash request, as the expected suffixes show.
Session loggedIn()
{
    Session s;
    s.CaopNumero = u"123.456.789.012"_s;
    s.PrseCodigo = u"001"_s;
    s.PejuCodigo = u"00001"_s;
    return s;
}

// The text items of a page with their left edge (mm from the paper's edge).
QList<std::pair<QString, float>> textsWithX(const qre::PreparedPage& page)
{
    // Keeps the page's own item order and skips lines and other non-text items, so that
    // bothCopiesAreTheSame can pair the first half of the texts with the second half by index.
    QList<std::pair<QString, float>> out;
    for (const qre::PageItem& item : page.items) {
        if (item.kind == qre::PageItem::Text)
            out.append({page.textOf(item).toString(), item.x});
    }
    return out;
}

} // namespace

// Covers the transaction receipt: the dialog's check of the typed number, the label wording for a
// sale and for a reversal, the two copies drawn side by side, and how each generation uses the
// site's answers.
class TestReceipt : public QObject {
    Q_OBJECT
private slots:
    void dialogChecksTheNumber_data();
    void dialogChecksTheNumber();
    void wording_data();
    void wording();
    void bothCopiesAreTheSame();
    void everyGenerationAsks();
    void refusalShowsLineOneAndCancels();
};

// An empty message means the number is accepted and the suffix is the one request expected.
// Otherwise no request is expected, and the message is the only one shown. 2147483648 is one above
// the largest 32-bit signed int, so it fails while 2147483647 passes. A leading blank passes and
// goes into the request encoded as %20, while a trailing blank fails.
void TestReceipt::dialogChecksTheNumber_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("suffix");
    const QString integer = u"O Número da Transação deve ser um número inteiro."_s;
    QTest::newRow("empty") << QString() << u"Informe o Número da Transação."_s << QString();
    QTest::newRow("blanks only") << u"   "_s << u"Informe o Número da Transação."_s << QString();
    QTest::newRow("trailing blank") << u"12 "_s << integer << QString();
    QTest::newRow("above 32 bits") << u"2147483648"_s << integer << QString();
    QTest::newRow("letters") << u"12a"_s << integer << QString();
    QTest::newRow("leading blank kept")
        << u" 12"_s << QString() << u"GerarRelatorio.php?TserCodigo=0032&TranCodigo=%2012&PrseCodigo=001"_s;
    QTest::newRow("largest") << u"2147483647"_s << QString()
                             << u"GerarRelatorio.php?TserCodigo=0032&TranCodigo=2147483647&PrseCodigo=001"_s;
}

void TestReceipt::dialogChecksTheNumber()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, suffix);
    MessageRecorder messages;
    FakeSite site;
    // One answer is queued, because an accepted number causes exactly one request. A refused
    // number causes none, so the queued answer is simply left unread.
    site.answers << FakeSite::Answer{true, FakeSite::reportAnswer(13, {receiptRow({})})};
    Session session = loggedIn();
    int previews = 0;
    // Replaces the preview window: instead of showing the report, the hook counts the call and
    // prepares the report, which is what sends the request.
    PreviewHook<TFrmQrpComprovanteVenda> hook([&](TFrmQrpComprovanteVenda& report, QWidget*) {
        ++previews;
        QVERIFY(report.QuickRep1.prepare());
    });

    // QPointer becomes null if the dialog deletes itself after closing, so the checks below accept
    // either a null pointer or a hidden dialog, and the final delete is harmless in both cases.
    QPointer dialog = new TFrmEmiComprovanteVendaEstorno(site, session);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QVERIFY(dialog->EdtTranCodigo->text().isEmpty());
    dialog->EdtTranCodigo->setText(typed);
    // Focus is moved away first, so that on refusal the check on the focus widget proves the
    // dialog put focus back on the number field.
    dialog->BotCancelar->setFocus();
    dialog->BotOkClick();

    if (message.isEmpty()) {
        QCOMPARE(messages.texts(), QStringList());
        QCOMPARE(site.suffixes, QStringList{suffix});
        QCOMPARE(previews, 1);
        QVERIFY(!dialog || !dialog->isVisible()); // closed once the preview returned
    } else {
        QCOMPARE(messages.texts(), QStringList{message});
        // The receipt dialog reports a bad number as Information, unlike the cash dialog, which
        // uses Warning.
        QCOMPARE(messages.entries().first().kind, msg::Kind::Information);
        QVERIFY(site.suffixes.isEmpty());
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(QApplication::focusWidget(), dialog->EdtTranCodigo);
    }
    delete dialog;
}

// A reversal cell holding only blanks must read as a sale, just like an empty one.
void TestReceipt::wording_data()
{
    QTest::addColumn<QString>("reversalCell");
    QTest::addColumn<bool>("reversal");
    QTest::newRow("sale") << QString() << false;
    QTest::newRow("blanks in the reversal column: a sale") << u"   "_s << false;
    QTest::newRow("reversal") << u"02/12/2026 09:00:00"_s << true;
}

void TestReceipt::wording()
{
    QFETCH(QString, reversalCell);
    QFETCH(bool, reversal);
    FakeSite site;
    site.answers << FakeSite::Answer{true, FakeSite::reportAnswer(13, {receiptRow(reversalCell)})};
    Session session = loggedIn();
    // The transaction number is static state of the report class, so it must be set before the
    // report is built and prepared.
    TFrmQrpComprovanteVenda::setParams(u"100001"_s);
    TFrmQrpComprovanteVenda report(site, session);
    const std::optional<qre::PreparedReport> prepared = report.QuickRep1.prepare();
    QVERIFY(prepared);
    QCOMPARE(prepared->pages.size(), 1);

    // The merchant block joins street and district with ", " and puts \r between its lines, taking
    // cells 1 to 5 of the row.
    const QString merchant = u"MERCADO BOM PREÇO LTDA\rRUA XV DE NOVEMBRO, 100, CENTRO\r"
                             u"CURITIBA/PR - CEP 80020-310\rCNPJ: 12.345.678/0001-90"_s;
    // For a reversal, LblEstornoNome takes the customer name while LblAssoNome is emptied, and the
    // transaction kind gains the "ESTORNO DE " prefix.
    const QList<std::pair<QString, QString>> expected = {
        {u"LblTituloTransacao"_s, reversal ? u"ESTORNO DA TRANSAÇÃO:"_s : u"TRANSAÇÃO:"_s},
        {u"LblTituloDataEstorno"_s, reversal ? u"DATA/HORA DO ESTORNO:"_s : QString()},
        {u"LblEstornoNome"_s, reversal ? u"MARIA DA SILVA"_s : u"RECONHEÇO E PAGAREI A IMPORTÂNCIA ACIMA"_s},
        {u"LblConfira"_s, reversal ? u"A TRANSAÇÃO DE VENDA INDICADA NESTE DOCUMENTO FICA CANCELADA"_s
                                   : u"CONFIRA A ASSINATURA"_s},
        {u"LblDocFiscal"_s, reversal ? QString() : u"ESTE DOCUMENTO NÃO É FISCAL"_s},
        {u"LblCacrNumero"_s, u"1234.5678.9012.3456"_s},
        {u"LblDadosConveniada"_s, merchant},
        {u"LblTranCodigo"_s, u"100001"_s},
        {u"LblTranAutenticacao"_s, u"A1B2C3"_s},
        {u"LblTranDataHora"_s, u"01/12/2026 10:15:00"_s},
        {u"LblDataEstorno"_s, reversal ? u"02/12/2026 09:00:00"_s : QString()},
        {u"LblTtranNome"_s, reversal ? u"ESTORNO DE COMPRA A VISTA"_s : u"COMPRA A VISTA"_s},
        {u"LblTranValor"_s, u"1.234,56"_s},
        {u"LblAssoNome"_s, reversal ? QString() : u"MARIA DA SILVA"_s},
    };
    // Every label exists twice: the plain name for the left copy and the name with "2" for the
    // right one, and both must carry the same caption.
    for (const QString& suffix : {QString(), u"2"_s}) {
        for (const auto& [name, text] : expected)
            QCOMPARE(report.QuickRep1.label(name + suffix)->caption, text);
    }
    // The signature lines are drawn for a sale only.
    int lines = 0;
    // Lines of zero height are the horizontal signature lines, one per copy, which is why a sale
    // expects two.
    for (const qre::PageItem& item : prepared->pages.first().items)
        lines += item.kind == qre::PageItem::Line && item.h == 0 ? 1 : 0;
    QCOMPARE(lines, reversal ? 0 : 2);
}

void TestReceipt::bothCopiesAreTheSame()
{
    FakeSite site;
    site.answers << FakeSite::Answer{true,
                                     FakeSite::reportAnswer(13, {receiptRow(u"02/12/2026 09:00:00"_s)})};
    Session session = loggedIn();
    TFrmQrpComprovanteVenda::setParams(u"100036"_s);
    TFrmQrpComprovanteVenda report(site, session);
    const std::optional<qre::PreparedReport> prepared = report.QuickRep1.prepare();
    QVERIFY(prepared);
    // The copies are drawn one after the other: the right one's texts are
    // the left one's, 380 report pixels further right.
    const auto texts = textsWithX(prepared->pages.first());
    // Both copies hold the same texts, so the count must be even; the check on half > 20 keeps the
    // comparison from passing on a nearly empty page.
    QVERIFY(texts.size() % 2 == 0);
    const qsizetype half = texts.size() / 2;
    QVERIFY(half > 20);
    for (qsizetype i = 0; i < half; ++i) {
        QCOMPARE(texts[i + half].first, texts[i].first);
        // The text is passed as the failure message, so a mismatch names the item whose offset is
        // wrong.
        QVERIFY2(qAbs(texts[i + half].second - texts[i].second - TFrmQrpComprovanteVenda::kCopyOffset) < 0.01,
                 qPrintable(texts[i].first));
    }
    // The dotted line between them, over the band's height.
    bool dotted = false;
    for (const qre::PageItem& item : prepared->pages.first().items) {
        if (item.kind == qre::PageItem::Line && (item.flags & qre::PageItem::Dotted)) {
            dotted = true;
            QVERIFY(qAbs(item.x - (5.0 + 99.7)) < 0.01);
            QVERIFY(qAbs(item.h - 136.8) < 0.01);
        }
    }
    QVERIFY(dotted);
}

// Two different answers are queued, a sale and then a reversal. The second preparation must read
// the second answer, proving that each generation sends its own request rather than reusing the
// first rows.
void TestReceipt::everyGenerationAsks()
{
    MessageRecorder messages;
    FakeSite site;
    site.answers << FakeSite::Answer{true, FakeSite::reportAnswer(13, {receiptRow({})})}
                 << FakeSite::Answer{true,
                                     FakeSite::reportAnswer(13, {receiptRow(u"02/12/2026 09:00:00"_s)})};
    Session session = loggedIn();
    TFrmQrpComprovanteVenda::setParams(u"100001"_s);
    TFrmQrpComprovanteVenda report(site, session);
    QVERIFY(report.QuickRep1.prepare());
    QCOMPARE(report.QuickRep1.label(u"LblTtranNome"_s)->caption, u"COMPRA A VISTA"_s);
    // Printing from the preview generates again, with a new request whose
    // answer replaces the first.
    QVERIFY(report.QuickRep1.prepare());
    QCOMPARE(site.suffixes.size(), 2);
    // Both requests carry the same suffix, since the transaction number has not changed between
    // them.
    QCOMPARE(site.suffixes[1], site.suffixes[0]);
    QCOMPARE(report.QuickRep1.label(u"LblTtranNome2"_s)->caption, u"ESTORNO DE COMPRA A VISTA"_s);
    QVERIFY(messages.texts().isEmpty());
}

// Three answers are queued: a refusal whose second line is shown as is, a failed exchange reported
// as "failure", and an "Ok" whose second line is not a number, reported with the invalid-answer
// text.
void TestReceipt::refusalShowsLineOneAndCancels()
{
    MessageRecorder messages;
    FakeSite site;
    site.answers << FakeSite::Answer{true, {u"Erro"_s, u"Transação 999 não encontrada."_s}}
                 << FakeSite::Answer{false, {}} << FakeSite::Answer{true, {u"Ok"_s, u"treze"_s}};
    Session session = loggedIn();
    TFrmQrpComprovanteVenda::setParams(u"999"_s);
    TFrmQrpComprovanteVenda report(site, session);
    QVERIFY(!report.QuickRep1.prepare());
    // After a refusal, the static module state has its row cursor back at -1, before any row.
    QCOMPARE(TFrmQrpComprovanteVenda::moduleState().rowCursor, -1);
    QVERIFY(!report.QuickRep1.prepare()); // the site has told why
    QVERIFY(!report.QuickRep1.prepare()); // a broken answer
    QCOMPARE(messages.texts(),
             (QStringList{u"Transação 999 não encontrada."_s, u"failure"_s, msg::invalidAnswerText()}));
}

// Covers the cash report of a day: the dialog's date check, the pages per group and their headers,
// the fitting of narrow columns, and the reuse of the answer when printing again.
class TestCash : public QObject {
    Q_OBJECT
private slots:
    void dialogChecksTheDate_data();
    void dialogChecksTheDate();
    void groupsPagesAndHeaders();
    void movementKindsReadWhole_data();
    void movementKindsReadWhole();
    void printingAgainSendsNoRequest();
    void refusalShowsLineOne();
};

namespace {

// A row of the cash answer: the group's columns 0 to 4, the transaction, the
// reversal mark, the group's totals.
QStringList cashRow(const QStringList& group, const QString& number, const QString& mark,
                    const QString& sales, const QString& reversed)
{
    // After the five group columns come index 5 time, 6 and 7 a name and its code, 8 and 9 a code
    // and a name, 10, 11 the kind, 12 the amount, 13 the reversal mark, 14 and 15 the group's
    // totals, 16 a date and time, and 17 the transaction. That makes the 18 columns passed to
    // reportAnswer.
    return group + QStringList{u"10:15:00"_s, u"PREFEITURA"_s, u"00010"_s,  u"00042"_s,
                               u"JOSÉ"_s,     u"3"_s,          u"COMPRA"_s, u"10,00"_s,
                               mark,          sales,           reversed,    u"15/12/2026 18:30:00"_s,
                               number};
}

} // namespace

// Only a fully typed real date is accepted: 31/02 and month 13 fail, while 29/02/2028 passes
// because 2028 is a leap year.
void TestCash::dialogChecksTheDate_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("half typed") << u"01/12"_s << false;
    QTest::newRow("no such day") << u"31/02/2026"_s << false;
    QTest::newRow("no such month") << u"12/13/2026"_s << false;
    QTest::newRow("a day") << u"01/12/2026"_s << true;
    QTest::newRow("leap day") << u"29/02/2028"_s << true;
}

void TestCash::dialogChecksTheDate()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    MessageRecorder messages;
    FakeSite site;
    // The typed text also fills the group's date column, so the answer for an accepted date
    // matches the date that was asked for.
    const QStringList group{u"ASSOCIAÇÃO"_s, u"MERCADO"_s, u"12.345.678/0001-90"_s, u"123.456.789.012"_s,
                            typed};
    site.answers << FakeSite::Answer{
        true, FakeSite::reportAnswer(18, {cashRow(group, u"1"_s, {}, u"10,00"_s, u"0,00"_s)})};
    Session session = loggedIn();
    int previews = 0;
    PreviewHook hook([&](GridReport& report, QWidget*) {
        ++previews;
        QVERIFY(report.QuickRep1.prepare());
    });

    QPointer dialog = new TFrmEmiRelatorioCaixaPorData(site, session);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    // The masked field starts as its blank mask rather than as an empty string.
    QCOMPARE(dialog->EdtData->Text(), u"  /  /    "_s);
    dialog->EdtData->setText(typed);
    // Elsewhere, to see the focus come back; a partly filled field keeps it anyway.
    if (dialog->EdtData->isAcceptable())
        dialog->BotCancelar->setFocus();
    dialog->BotOkClick();
    if (accepted) {
        QVERIFY(messages.texts().isEmpty());
        // The date goes into the request exactly as typed, followed by the operator card number
        // taken from the session.
        QCOMPARE(site.suffixes, QStringList{u"GerarRelatorio.php?TserCodigo=0035&Data="_s + typed +
                                            u"&CaopNumero=123.456.789.012"_s});
        QCOMPARE(previews, 1);
        QVERIFY(!dialog || !dialog->isVisible());
    } else {
        QCOMPARE(messages.texts(), QStringList{u"Data inválida."_s});
        // The cash dialog reports a bad date as Warning, unlike the receipt dialog's Information.
        QCOMPARE(messages.entries().first().kind, msg::Kind::Warning);
        QVERIFY(site.suffixes.isEmpty());
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(QApplication::focusWidget(), dialog->EdtData);
    }
    delete dialog;
}

// Rows are grouped by the text of columns 0 and 1 joined together plus the other group columns.
// Rows a and aSplit therefore fall into one group, while b differs only in column 3 and starts a
// new page. The result is two pages: 100001 and 100002 on the first, 100003 on the second.
void TestCash::groupsPagesAndHeaders()
{
    const QStringList a{u"ASSOCIAÇÃO"_s, u"MERCADO"_s, u"12.345.678/0001-90"_s, u"123.456.789.012"_s,
                        u"01/12/2026"_s};
    // The same key split differently between columns 0 and 1: one group.
    const QStringList aSplit{u"ASSOCIAÇÃOMER"_s, u"CADO"_s, a[2], a[3], a[4]};
    QStringList b = a;
    b[3] = u"123.456.789.013"_s; // only the operator card differs
    FakeSite site;
    site.answers << FakeSite::Answer{
        true, FakeSite::reportAnswer(18, {cashRow(a, u"100001"_s, {}, u"30,00"_s, u"10,00"_s),
                                          cashRow(aSplit, u"100002"_s, u"S"_s, u"30,00"_s, u"10,00"_s),
                                          cashRow(b, u"100003"_s, {}, u"99,00"_s, u"0,00"_s)})};
    Session session = loggedIn();
    // The date is static state of the report class and must be set before the report is built.
    TFrmQrpRelatorioCaixa::setParams({u"01/12/2026"_s});
    TFrmQrpRelatorioCaixa report(site, session);
    const std::optional<qre::PreparedReport> prepared = report.QuickRep1.prepare();
    QVERIFY(prepared);
    QCOMPARE(prepared->pages.size(), 2);

    const QStringList first = pageTexts(prepared->pages[0]);
    QVERIFY(first.contains(u"Relatório de Caixa"_s));
    QVERIFY(first.contains(u"30,00"_s) && first.contains(u"123.456.789.012"_s));
    QVERIFY(first.contains(u"100001"_s) && first.contains(u"100002"_s) && !first.contains(u"100003"_s));
    QVERIFY(first.contains(u"COMPRA"_s));
    // Row 100002 carries the mark "S", so its kind "COMPRA" prints with the "ESTORNO DE " prefix,
    // while row 100001 keeps the plain kind.
    QVERIFY(first.contains(u"ESTORNO DE COMPRA"_s));
    QVERIFY(first.contains(u"00010 - PREFEITURA"_s));
    QVERIFY(first.contains(u"00042 - JOSÉ"_s));
    QVERIFY(first.contains(u"15/12/2026 18:30:00"_s));

    // A number too wide for its place prints whole, in a smaller size.
    for (const qre::PageItem& item : prepared->pages[0].items) {
        // The transaction number overflows its column, so it is printed whole in a font below 10
        // points, and its width stays between 7.0 and 7.9.
        if (item.kind == qre::PageItem::Text && prepared->pages[0].textOf(item) == u"100001") {
            QVERIFY(item.w <= 7.9 && item.w > 7.0);
            QVERIFY(prepared->fonts[item.font].pointSize < 10.0);
        }
    }

    const QStringList second = pageTexts(prepared->pages[1]);
    QVERIFY(second.contains(u"99,00"_s) && second.contains(u"123.456.789.013"_s));
    QVERIFY(second.contains(u"100003"_s) && !second.contains(u"ESTORNO DE COMPRA"_s));
    QVERIFY(!second.contains(u"30,00"_s));
}

// The mark "S" in column 13 turns any kind into "ESTORNO DE " followed by the kind, and the whole
// phrase must still fit its column.
void TestCash::movementKindsReadWhole_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("mark"); // column 13: a reversal
    QTest::addColumn<QString>("tipo");
    QTest::newRow("sale") << u"VENDA PARCELADA"_s << QString() << u"VENDA PARCELADA"_s;
    QTest::newRow("reversal of a cash sale") << u"VENDA À VISTA"_s << u"S"_s << u"ESTORNO DE VENDA À VISTA"_s;
    QTest::newRow("reversal of an instalment sale")
        << u"VENDA PARCELADA"_s << u"S"_s << u"ESTORNO DE VENDA PARCELADA"_s;
}

// The kind of movement, in its 22.8 mm column, prints whole (smaller when
// it must): a reversal reads as one. The names beside it are cut at their end.
void TestCash::movementKindsReadWhole()
{
    QFETCH(QString, kind);
    QFETCH(QString, mark);
    QFETCH(QString, tipo);
    const QStringList group{u"ASSOCIAÇÃO"_s, u"MERCADO"_s, u"12.345.678/0001-90"_s, u"123.456.789.012"_s,
                            u"01/12/2026"_s};
    QStringList row = cashRow(group, u"100001"_s, mark, u"30,00"_s, u"10,00"_s);
    // A name far too long for its column, placed in column 9, so that the code-and-name text must
    // be cut.
    row[9] = u"MARIA APARECIDA DOS SANTOS DE OLIVEIRA FERNANDES DA SILVA"_s;
    row[11] = kind;
    FakeSite site;
    site.answers << FakeSite::Answer{true, FakeSite::reportAnswer(18, {row})};
    Session session = loggedIn();
    TFrmQrpRelatorioCaixa::setParams({u"01/12/2026"_s});
    TFrmQrpRelatorioCaixa report(site, session);
    const std::optional<qre::PreparedReport> prepared = report.QuickRep1.prepare();
    QVERIFY(prepared);
    const qre::PreparedPage& page = prepared->pages.first();
    // Item x values are measured from the paper's edge, so the column positions, which are
    // relative to the left margin, are shifted by it. The 1e-3 margin absorbs rounding.
    const double left = report.QuickRep1.page.leftMargin;
    bool tipoFound = false;
    bool nameFound = false;
    for (const qre::PageItem& item : page.items) {
        if (item.kind != qre::PageItem::Text)
            continue;
        const QString text = page.textOf(item).toString();
        if (text == tipo) {
            tipoFound = true;
            QVERIFY(item.x >= left + 156.9 - 1e-3 && item.x + item.w <= left + 156.9 + 22.8 + 1e-3);
        } else if (text.startsWith(u"00042 - MARIA"_s)) {
            nameFound = true;
            // The cut name ends with U+2026, the ellipsis character, instead of losing its tail
            // silently.
            QVERIFY(text.endsWith(QChar(0x2026)));
            QVERIFY(item.x + item.w <= left + 93.4 + 57.9 + 1e-3);
        }
    }
    QVERIFY(tipoFound);
    QVERIFY(nameFound);
}

// Unlike the receipt, a second preparation of the cash report reuses the rows it already has: one
// request in all, and the same page texts both times.
void TestCash::printingAgainSendsNoRequest()
{
    const QStringList group{u"P"_s, u"M"_s, u"C"_s, u"123.456.789.012"_s, u"01/12/2026"_s};
    FakeSite site;
    site.answers << FakeSite::Answer{
        true, FakeSite::reportAnswer(18, {cashRow(group, u"1"_s, {}, u"1,00"_s, u"0,00"_s)})};
    Session session = loggedIn();
    TFrmQrpRelatorioCaixa::setParams({u"01/12/2026"_s});
    TFrmQrpRelatorioCaixa report(site, session);
    const std::optional<qre::PreparedReport> once = report.QuickRep1.prepare();
    const std::optional<qre::PreparedReport> again = report.QuickRep1.prepare();
    QVERIFY(once && again);
    QCOMPARE(site.suffixes.size(), 1);
    QCOMPARE(pageTexts(again->pages[0]), pageTexts(once->pages[0]));
}

// A refusal shows the answer's line at index 1, after the status line, and the preparation then
// fails.
void TestCash::refusalShowsLineOne()
{
    MessageRecorder messages;
    FakeSite site;
    site.answers << FakeSite::Answer{true, {u"Erro"_s, u"Não há transações."_s}};
    Session session = loggedIn();
    TFrmQrpRelatorioCaixa::setParams({u"01/12/2026"_s});
    TFrmQrpRelatorioCaixa report(site, session);
    QVERIFY(!report.QuickRep1.prepare());
    QCOMPARE(messages.texts(), QStringList{u"Não há transações."_s});
}

#include "support/TestMain.h"

int main(int argc, char* argv[])
{
    // The application object must exist before any test builds a dialog or a widget; the return
    // value of runTestClasses, which runs both test classes, becomes the exit code.
    QApplication app(argc, argv);
    return runTestClasses<TestReceipt, TestCash>(argc, argv);
}

#include "tst_cash.moc"
