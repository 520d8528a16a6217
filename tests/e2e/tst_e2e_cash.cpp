// The receipt, the cash report and the payroll file against the demo
// server: from the menu command (and the cash button) to the PDF's text
// positions and the file's bytes.
#include "support/DemoServerProcess.h"

#include "app/FrmMenu.h"
#include "export/FrmArquivoExportacaoFolhaPagamento.h"
#include "export/PayrollFile.h"
#include "reports/cash/FrmEmiRelatorioCaixaPorData.h"
#include "reports/cash/FrmQrpRelatorioCaixa.h"
#include "reports/receipts/FrmQrpComprovanteVenda.h"
#include "support/MessageRecorder.h"
#include "support/ModalDialog.h"
#include "support/PageText.h"
#include "support/PreviewHook.h"
#include "util/MaskEdit.h"
#include "util/Md5.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace {

// Points per millimetre (about 2.835). The tolerance is 0.5 mm in points, about 1.417 pt, since
// pdftotext reports boxes in points.
constexpr double kPtPerMm = 72.0 / 25.4;
constexpr double kTolerance = 0.5 * kPtPerMm;

struct Word {
    QString text;
    double xMin, yMin, xMax, yMax; // pt from the page's top-left corner
};

// The words of each page of a PDF, as pdftotext -bbox gives them.
QList<QList<Word>> pdfWords(const QString& pdf)
{
    // Runs pdftotext synchronously. If it fails to start within 5 s or to finish within 30 s, the
    // result is an empty list, and the callers' page-count checks then fail.
    QProcess p;
    p.start(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
    if (!p.waitForStarted(5000) || !p.waitForFinished(30000))
        return {};
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    // One pattern with two alternatives. A "<page " opens a new page list, and a <word> element
    // yields its box (captures 1 to 4) and its text (capture 5), so the words keep document order
    // within each page.
    static const QRegularExpression re(
        uR"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"_s);
    QList<QList<Word>> pages;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(u"<page"_s)) {
            pages.append(QList<Word>());
            continue;
        }
        QString text = m.captured(5);
        // pdftotext escapes markup characters in word text. Only these three entities are turned
        // back into characters.
        text.replace(u"&amp;"_s, u"&"_s).replace(u"&lt;"_s, u"<"_s).replace(u"&gt;"_s, u">"_s);
        pages.last().append({text, m.captured(1).toDouble(), m.captured(2).toDouble(),
                             m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return pages;
}

// Where a one-line label's text must stand, in mm from the paper's corner;
// no alignment: anywhere inside the box.
struct Place {
    QString text;
    double left, top, width, height;
    Qt::Alignment alignment;
};

// Finds the label's words (its first line) inside its box and checks the
// text's horizontal place within 0.5 mm and that it stands inside the box.
QString checkPlace(const QList<Word>& words, const Place& place)
{
    // The label's text is split on spaces so it can be matched word by word, because pdftotext
    // emits one element per word.
    const QStringList parts = place.text.split(u' ', Qt::SkipEmptyParts);
    const double top = place.top * kPtPerMm, bottom = (place.top + place.height) * kPtPerMm;
    const double left = place.left * kPtPerMm, right = (place.left + place.width) * kPtPerMm;
    // Tries every run of consecutive words that spells the text. A run that spells it but lies
    // outside the box is skipped. The first run inside the box decides the result, even if its
    // offset is too large.
    for (qsizetype i = 0; i + parts.size() <= words.size(); ++i) {
        bool same = true;
        for (qsizetype k = 0; k < parts.size() && same; ++k)
            same = words[i + k].text == parts[k];
        const Word& first = words[i];
        const Word& last = words[i + parts.size() - 1];
        if (!same || first.yMin < top - kTolerance || first.yMax > bottom + kTolerance ||
            first.xMin < left - kTolerance || last.xMax > right + kTolerance)
            continue;
        double offset = 0;
        // A place with no alignment only needs to lie inside its box (within the tolerance), so
        // any in-box match passes.
        if (!place.alignment)
            return {};
        // Right alignment compares the last word's right edge with the box's right edge, centring
        // compares midpoints, and anything else compares left edges. The error is reported in mm
        // to two decimals.
        if (place.alignment & Qt::AlignRight)
            offset = last.xMax - right;
        else if (place.alignment & Qt::AlignHCenter)
            offset = (first.xMin + last.xMax) / 2 - (left + right) / 2;
        else
            offset = first.xMin - left;
        if (qAbs(offset) <= kTolerance)
            return {};
        return place.text + u" is "_s + QString::number(offset / kPtPerMm, 'f', 2) + u" mm off"_s;
    }
    // Reached when no run of words both spells the text and fits the box, including when the text
    // is split across pages or wraps.
    return place.text + u" not found in its box"_s;
}

QString digest(const QString& password)
{
    // The login takes the MD5 hex of the password as produced by the application's own Md5
    // helpers, so the test hashes it the same way.
    return Md5Hex(Md5Texto(password));
}

// Counts the requests that pass through it.
class CountingSite : public SiteAccess {
public:
    explicit CountingSite(SiteAccess& site)
        : m_site(site)
    {
    }
    bool GetSite(const QString& suffix, ResponseLines& lines) override
    {
        ++requests;
        return m_site.GetSite(suffix, lines);
    }
    int requests = 0;

private:
    SiteAccess& m_site;
};

// The receipt's left copy as the layout gives it (mm from the band's
// corner); the right copy is the same 380 report pixels further right.
struct ReceiptLabel {
    const char16_t* name;
    double top, left, width, height;
    Qt::Alignment alignment;
};
// Geometry of the left copy's labels, in mm relative to the receipt band. The receipt test adds
// the band's offset from the paper corner (5 mm across, 10 mm down) and, for the right copy,
// TFrmQrpComprovanteVenda::kCopyOffset.
const ReceiptLabel kReceipt[] = {
    {u"QRLabel1", 0.8, 3.7, 92.6, 9.8, Qt::AlignHCenter},
    {u"QRLabel2", 9.3, 3.7, 92.6, 4.5, Qt::AlignHCenter},
    {u"QRLabel12", 15.3, 3.7, 92.6, 4.5, Qt::AlignHCenter},
    {u"LblCacrNumero", 19.8, 3.7, 92.6, 4.5, Qt::AlignHCenter},
    {u"LblDadosConveniada", 27.3, 3.7, 92.6, 20.6, Qt::AlignLeft},
    {u"LblTituloTransacao", 49.2, 4.0, 53.4, 4.5, Qt::AlignLeft},
    {u"LblTranCodigo", 49.2, 59.5, 34.4, 4.5, Qt::AlignLeft},
    {u"QRLabel7", 53.7, 4.0, 35.0, 4.5, Qt::AlignLeft}, // fits its text
    {u"LblTranAutenticacao", 53.7, 59.5, 34.4, 4.5, Qt::AlignLeft},
    {u"QRLabel8", 58.2, 4.0, 35.0, 4.5, Qt::AlignLeft}, // fits its text
    {u"LblTranDataHora", 58.2, 59.5, 34.4, 4.5, Qt::AlignLeft},
    {u"LblTituloDataEstorno", 62.7, 4.0, 55.0, 4.5, Qt::AlignLeft}, // fits its text
    {u"LblDataEstorno", 62.7, 59.5, 34.4, 4.5, Qt::AlignLeft},
    {u"LblTtranNome", 68.3, 3.7, 92.6, 6.1, Qt::AlignHCenter},
    {u"QRLabel4", 77.8, 3.7, 22.0, 6.1, Qt::AlignLeft},
    {u"LblTranValor", 77.8, 65.9, 30.4, 6.1, Qt::AlignRight},
    {u"LblEstornoNome", 88.4, 3.7, 92.6, 4.5, Qt::AlignHCenter},
    {u"LblAssoNome", 108.5, 3.7, 92.6, 8.5, Qt::AlignHCenter},
    {u"LblConfira", 119.1, 3.7, 92.6, 9.3, Qt::AlignHCenter},
    {u"LblDocFiscal", 128.9, 3.7, 92.6, 4.5, Qt::AlignHCenter},
};
// Names of the right copy's labels, in the same order as kReceipt, so entry i here shares the
// geometry of kReceipt[i]. Both arrays must stay the same length and order.
const char16_t* const kReceiptRight[] = {
    u"QRLabel3",
    u"QRLabel5",
    u"QRLabel19",
    u"LblCacrNumero2",
    u"LblDadosConveniada2",
    u"LblTituloTransacao2",
    u"LblTranCodigo2",
    u"QRLabel15",
    u"LblTranAutenticacao2",
    u"QRLabel16",
    u"LblTranDataHora2",
    u"LblTituloDataEstorno2",
    u"LblDataEstorno2",
    u"LblTtranNome2",
    u"QRLabel10",
    u"LblTranValor2",
    u"LblEstornoNome2",
    u"LblAssoNome2",
    u"LblConfira2",
    u"LblDocFiscal2",
};

} // namespace

class TestEndToEndCash : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void receipt_data();
    void receipt();
    void cashReportFromTheButton();
    void cashReportGroupsAndPositions();
    void cashReportShowsAReversal();
    void payrollFileFromTheMenu();

private:
    std::unique_ptr<DemoServerProcess> m_server;
    std::unique_ptr<TFrmMenu> m_menu;
};

void TestEndToEndCash::initTestCase()
{
    // The demo server is started once for the whole class. Its log is printed if it isn't running,
    // so a startup failure shows its cause.
    m_server = std::make_unique<DemoServerProcess>();
    QVERIFY2(m_server->isRunning(), qPrintable(m_server->log()));
    // pdftotext -v only probes for the tool. If it cannot be started, every test is skipped, since
    // they all read the PDFs through it.
    QProcess probe;
    probe.start(u"pdftotext"_s, {u"-v"_s});
    if (!probe.waitForStarted(5000))
        QSKIP("pdftotext is not installed");
    probe.waitForFinished();
}

void TestEndToEndCash::init()
{
    // A fresh menu is logged in before each test, so no dialog or report state carries over from
    // the previous test.
    m_menu = std::make_unique<TFrmMenu>();
    QVERIFY(m_menu->LogarOperador(u"123.456.789.012"_s, digest(u"123456"_s)));
}

void TestEndToEndCash::receipt_data()
{
    QTest::addColumn<QString>("transaction");
    QTest::addColumn<bool>("reversal");
    // Each row gives a transaction number and whether the demo data marks it as reversed; the
    // receipt test checks that flag against whether LblDataEstorno has text.
    QTest::newRow("sale") << u"100001"_s << false;
    QTest::newRow("reversal") << u"100036"_s << true;
}

void TestEndToEndCash::receipt()
{
    QFETCH(QString, transaction);
    QFETCH(bool, reversal);
    MessageRecorder messages;
    // The transaction goes in through the static setParams before the report object is constructed
    // from the menu's site access and session.
    TFrmQrpComprovanteVenda::setParams(transaction);
    TFrmQrpComprovanteVenda report(*m_menu->siteAccess(), m_menu->session());
    const QString pdf = m_server->folder() + u"/comprovante-"_s + transaction + u".pdf"_s;
    // If the export fails, the messages shown during it are the failure text.
    QVERIFY2(report.QuickRep1.exportPdf(pdf), qPrintable(messages.texts().join(u'\n')));
    QCOMPARE(report.QuickRep1.label(u"LblTranCodigo"_s)->caption, transaction);
    QCOMPARE(!report.QuickRep1.label(u"LblDataEstorno"_s)->caption.isEmpty(), reversal);

    const QList<QList<Word>> pages = pdfWords(pdf);
    QCOMPARE(pages.size(), 1);
    int checked = 0;
    // Both copies are checked: copy 0 uses kReceipt's names, and copy 1 uses kReceiptRight's names
    // with the same boxes shifted by kCopyOffset.
    for (int copy = 0; copy < 2; ++copy) {
        for (size_t i = 0; i < std::size(kReceipt); ++i) {
            const ReceiptLabel& l = kReceipt[i];
            const QString name = QString::fromUtf16(copy ? kReceiptRight[i] : l.name);
            const QString caption = report.QuickRep1.label(name)->caption;
            // Labels with an empty caption print nothing, so they are not counted. This is why the
            // lower bound on checked is below 40 (20 labels × 2 copies).
            if (caption.isEmpty())
                continue;
            // The first line: up to a line break, and for wrapping labels the
            // first word only.
            QString line = caption.section(QChar(13), 0, 0);
            Qt::Alignment alignment = l.alignment;
            const qre::Label* model = report.QuickRep1.label(name);
            // A wrapping caption longer than 30 characters may break anywhere, so only its first
            // word is sought. A left-aligned label's first word still starts at the box's left
            // edge. For other alignments the first word alone is not centred or right-aligned, so
            // only containment in the box is checked.
            if (model->wordWrap && line.size() > 30) {
                // A centred wrapping label: its first word inside its box.
                line = line.section(u' ', 0, 0);
                if (l.alignment != Qt::AlignLeft)
                    alignment = {};
            }
            const double left = 5.0 + l.left + copy * TFrmQrpComprovanteVenda::kCopyOffset;
            const QString problem =
                checkPlace(pages[0], {line, left, 10.0 + l.top, l.width, l.height, alignment});
            QVERIFY2(problem.isEmpty(), qPrintable(name + u": "_s + problem));
            ++checked;
        }
    }
    // The minimum count keeps the test from passing when most captions come back empty. The
    // reversal row allows fewer, because some of its labels may be blank.
    QVERIFY(checked >= (reversal ? 30 : 32));
}

void TestEndToEndCash::cashReportFromTheButton()
{
    MessageRecorder messages;
    int pages = 0;
    // The hook runs instead of showing the preview and records how many pages the prepared report
    // has. If preparation fails, pages stays 0.
    PreviewHook hook([&](GridReport& report, QWidget*) {
        if (const auto prepared = report.QuickRep1.prepare())
            pages = int(prepared->pages.size());
    });
    QString title;
    // The handler must be registered before the click, because the click opens the dialog modally
    // and returns only after the handler has set the date and pressed OK.
    onModal<TFrmEmiRelatorioCaixaPorData>([&](TFrmEmiRelatorioCaixaPorData* dialog) {
        title = dialog->windowTitle();
        dialog->EdtData->setText(u"01/12/2026"_s);
        dialog->BotOk->click();
    });
    m_menu->show();
    m_menu->findChild<QToolButton*>(u"BotCaixa"_s)->click();
    QCOMPARE(title, u"Emissão Relatório de Caixa por Data"_s);
    // The sample day's cash: nine merchants, short groups, a page each.
    QVERIFY2(pages == 9, qPrintable(QString::number(pages) + u" pages; "_s + messages.texts().join(u'\n')));
    // After OK, no modal dialog may still be open.
    QVERIFY(!QApplication::activeModalWidget());
}

void TestEndToEndCash::cashReportGroupsAndPositions()
{
    MessageRecorder messages;
    // Wraps the menu's site access so the test can count how many requests the report makes.
    CountingSite site(*m_menu->siteAccess());
    TFrmQrpRelatorioCaixa::setParams({u"01/12/2026"_s});
    TFrmQrpRelatorioCaixa report(site, m_menu->session());
    const std::optional<qre::PreparedReport> prepared = report.QuickRep1.prepare();
    QVERIFY2(prepared, qPrintable(messages.texts().join(u'\n')));
    // The sample day yields 16 grid rows.
    QCOMPARE(report.GrdRel.rowCount(), 16);

    // One page per merchant (the groups are short), each header with its
    // merchant's totals.
    QStringList merchants;
    // Column 1 names the merchant. Merchants are kept in order of first appearance so they line up
    // with the page order. Columns 14 and 15 are stored per merchant (the last row seen wins) and
    // must appear on that merchant's page.
    QHash<QString, QStringList> totals;
    for (int r = 0; r < report.GrdRel.rowCount(); ++r) {
        const QString m = report.GrdRel.cell(1, r).trimmed();
        if (!merchants.contains(m))
            merchants << m;
        totals[m] = {report.GrdRel.cell(14, r).trimmed(), report.GrdRel.cell(15, r).trimmed()};
    }
    QCOMPARE(merchants.size(), 9);
    QCOMPARE(prepared->pages.size(), 9);
    for (qsizetype p = 0; p < prepared->pages.size(); ++p) {
        const QStringList texts = pageTexts(prepared->pages[p]);
        QVERIFY2(texts.contains(merchants[p]), qPrintable(merchants[p]));
        QVERIFY(texts.contains(totals[merchants[p]][0]));
        QVERIFY(texts.contains(totals[merchants[p]][1]));
        // Every page header repeats the cash date and the operator's login.
        QVERIFY(texts.contains(u"01/12/2026"_s) && texts.contains(u"123.456.789.012"_s));
    }

    // Printing (and the PDF) generate again from the loaded rows.
    const QString pdf = m_server->folder() + u"/caixa.pdf"_s;
    QVERIFY(report.QuickRep1.exportPdf(pdf));
    // Preparing once and then exporting must have made exactly one request in total, which shows
    // the export reused the rows already loaded.
    QCOMPARE(site.requests, 1);

    const QList<QList<Word>> pages = pdfWords(pdf);
    QCOMPARE(pages.size(), 9);
    // The band's corner on the paper, in mm. Each Place below adds it to the layout's
    // band-relative coordinates; for example, the title's left edge is 7.0 + 2.1 = 9.1 mm.
    const double x0 = 7.0, y0 = 10.0;
    const int r0 = 0;
    // Values for the first row. Because the first page belongs to the first merchant, its header
    // and first detail line show row 0's cells.
    auto cell = [&](int c) { return report.GrdRel.cell(c, r0).trimmed(); };
    const QList<Place> places = {
        {u"Relatório de Caixa"_s, x0 + 2.1, y0 + 0.5, 100.0, 7.1, Qt::AlignLeft},
        {cell(16), x0 + 134.4, y0 + 0.5, 192.9 - 134.4, 7.1, Qt::AlignRight},
        {u"Prestadora do Serviço"_s, x0 + 1.3, y0 + 7.4, 193.1, 3.7, {}},
        {cell(0), x0 + 3.2, y0 + 10.6, 159.0 - 3.2, 7.9, Qt::AlignLeft},
        {u"Estabelecimento Conveniado"_s, x0 + 1.3, y0 + 18.3, 140.0, 3.7, {}},
        {u"CNPJ"_s, x0 + 141.0, y0 + 18.3, 53.4, 3.7, {}},
        {cell(1), x0 + 1.3, y0 + 21.7, 140.0, 6.6, {}},
        {cell(2), x0 + 141.0, y0 + 21.7, 53.4, 6.6, {}},
        {u"Data do Caixa"_s, x0 + 1.3, y0 + 28.0, 39.7, 3.7, {}},
        {u"Cartão de Operação"_s, x0 + 40.7, y0 + 28.0, 53.2, 3.7, {}},
        {u"Total de Estornado"_s, x0 + 93.7, y0 + 28.0, 47.9, 3.7, {}},
        {u"Total de Vendas"_s, x0 + 141.3, y0 + 28.0, 53.2, 3.7, {}},
        {cell(4), x0 + 1.3, y0 + 31.5, 39.7, 6.6, Qt::AlignHCenter},
        {cell(3), x0 + 40.7, y0 + 31.5, 53.2, 6.6, Qt::AlignHCenter},
        {cell(15), x0 + 93.7, y0 + 31.5, 47.9, 6.6, {}},
        {cell(14), x0 + 141.3, y0 + 31.5, 53.2, 6.6, {}},
        {u"Demonstrativos das Transações"_s, x0 + 1.3, y0 + 37.8, 193.1, 3.7, {}},
        {u"Número"_s, x0 + 2.1, y0 + 41.8, 9.0, 3.2, Qt::AlignLeft},
        {u"Hora Transação"_s, x0 + 11.4, y0 + 41.8, 15.0, 3.2, Qt::AlignLeft},
        {u"Pessoa Jurídica"_s, x0 + 27.3, y0 + 41.8, 30.0, 3.2, Qt::AlignLeft},
        {u"Associado"_s, x0 + 92.9, y0 + 41.8, 30.0, 3.2, Qt::AlignLeft},
        {u"Qtd. Parcelas"_s, x0 + 148.2, y0 + 41.8, 15.0, 3.2, Qt::AlignLeft},
        {u"Tipo"_s, x0 + 167.2, y0 + 41.8, 10.0, 3.2, Qt::AlignLeft},
        {u"Valor - R$"_s, x0 + 184.2, y0 + 41.8, 12.0, 3.2, Qt::AlignLeft},
        // The first detail line, right under the header band.
        {cell(17), x0 + 2.1, y0 + 45.0, 7.9, 4.8, Qt::AlignLeft},
        {cell(5), x0 + 10.8, y0 + 45.0, 15.1, 4.8, Qt::AlignLeft},
        {cell(10), x0 + 151.6, y0 + 45.0, 5.0, 4.8, Qt::AlignHCenter},
        {cell(12), x0 + 180.2, y0 + 45.0, 13.8, 4.8, Qt::AlignRight},
    };
    // Only the first page is checked for positions. The other pages share the same bands.
    for (const Place& place : places) {
        const QString problem = checkPlace(pages[0], place);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    // The footer bar sits at the page's bottom margin: nothing to read, but
    // no detail line may run into it.
    for (const Word& w : pages[0])
        QVERIFY(w.yMax <= (297.0 - 10.0 - 4.0) * kPtPerMm + kTolerance);
}

void TestEndToEndCash::cashReportShowsAReversal()
{
    MessageRecorder messages;
    // The first day of December whose cash has a reversed sale.
    for (int day = 1; day <= 15; ++day) {
        const QString date = QDate(2026, 12, day).toString(u"dd/MM/yyyy"_s);
        TFrmQrpRelatorioCaixa::setParams({date});
        TFrmQrpRelatorioCaixa report(*m_menu->siteAccess(), m_menu->session());
        const std::optional<qre::PreparedReport> prepared = report.QuickRep1.prepare();
        QVERIFY2(prepared, qPrintable(messages.texts().join(u'\n')));
        for (int r = 0; r < report.GrdRel.rowCount(); ++r) {
            if (report.GrdRel.cell(13, r).trimmed().isEmpty())
                continue;
            // The reversal line reads "ESTORNO DE " followed by column 11. It may be on any page,
            // so all pages are searched.
            const QString expected = u"ESTORNO DE "_s + report.GrdRel.cell(11, r).trimmed();
            bool found = false;
            for (const qre::PreparedPage& page : prepared->pages)
                found = found || pageTexts(page).contains(expected);
            QVERIFY2(found, qPrintable(date + u": "_s + expected));
            // One reversed sale is enough; returning here skips the QFAIL below.
            return;
        }
    }
    QFAIL("no reversed sale in the first half of December");
}

void TestEndToEndCash::payrollFileFromTheMenu()
{
    // HOME points to a temporary folder while the menu command runs, so the file is written below
    // it and removed with the folder. The old value is restored right after the synchronous
    // trigger.
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    MessageRecorder messages;
    bool opened = false;
    // The handler fills in November 2026 and confirms. The expected file name is built from the
    // same month and year, ArqExpFolha112026.txt.
    onModal<TFrmArquivoExportacaoFolhaPagamento>([&](TFrmArquivoExportacaoFolhaPagamento* dialog) {
        opened = true;
        dialog->EdtMes->setText(u"11"_s);
        dialog->EdtAno->setText(u"2026"_s);
        dialog->BotOk->click();
    });
    QAction* item = nullptr;
    // The command is found by its action's objectName among the menu's actions. If it is missing,
    // item stays null and the QVERIFY below stops the test.
    for (QAction* a : m_menu->menuItems()) {
        if (a->objectName() == u"ArquivodeExportaoparaFolhadePagamento1"_s)
            item = a;
    }
    QVERIFY(item);
    item->trigger();
    qputenv("HOME", oldHome);
    QVERIFY(opened);
    const QString path = home.path() + u"/qarn/exportar/ArqExpFolha112026.txt"_s;
    // The only message allowed is the one reporting the generated file's full path.
    QCOMPARE(messages.texts(), QStringList{u"Arquivo Gerado com o nome "_s + path});

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    QVERIFY(data.endsWith("\r\n"));
    QList<QByteArray> lines = data.split('\n');
    // The file ends in "\r\n", so splitting on '\n' leaves an empty last element; dropping it
    // leaves only whole lines, each still ending in '\r'.
    lines.removeLast();
    int details = 0, separators = 0, companies = 0;
    // Fixed cell widths: 14+10+10+100+9+9+19 = 171 characters, plus 6 semicolons, gives the 177
    // checked below.
    const QList<int> widths = {14, 10, 10, 100, 9, 9, 19};
    for (const QByteArray& line : std::as_const(lines)) {
        QVERIFY(line.endsWith('\r'));
        const QByteArray text = line.chopped(1);
        // Lines are classified by shape: a line of 74 dashes is a separator, the Latin-1 "Razão
        // Social: " prefix opens a company, and any other line with six semicolons that is not the
        // column heading is a detail line.
        if (text == QByteArray(74, '-'))
            ++separators;
        else if (text.startsWith("Raz\xe3o Social: "))
            ++companies;
        else if (text.count(';') == 6 && text != PayrollFile::columnHeading()) {
            // The server's padded cells stand under the column heading.
            ++details;
            QCOMPARE(text.size(), 177);
            const QList<QByteArray> cells = text.split(';');
            for (int c = 0; c < 7; ++c) {
                QCOMPARE(cells[c].size(), widths[c]);
                // Cells 1 and 2 may be blank; every other cell must hold something.
                QVERIFY(!cells[c].trimmed().isEmpty() || c == 1 || c == 2);
                // Texts to the left, amounts to the right.
                QVERIFY(c >= 4 ? !cells[c].endsWith(' ') : !cells[c].startsWith(' '));
            }
        }
    }
    // The sample month has four companies, with separators only between them, which gives three.
    QCOMPARE(companies, 4);
    QCOMPARE(separators, 3);
    QVERIFY(details > 20);
}

QTEST_MAIN(TestEndToEndCash)
#include "tst_e2e_cash.moc"
