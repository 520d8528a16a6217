/*
 * End-to-end checks of the monthly statement reports, each driven through the real menu. A test
 * queues answers for the modal pickers and month dialogs with onModal, then runToPdf triggers the
 * menu command; a PreviewHook exports the previewed report to a PDF and records the report's
 * query. pdftotext -bbox turns that PDF into words with positions in millimetres. The tests then
 * look for captions, values and query parameters, and check where the title, the first detail line
 * and the amounts sit on the page, within kTolerance. One demo server and one logged-in menu serve
 * every test, and init clears the pickers' remembered choices so a selection does not carry over.
 */
#include "support/DemoServerProcess.h"

#include "app/FrmMenu.h"
#include "reports/pickers/FrmSelecionarAssociado.h"
#include "reports/pickers/FrmSelecionarConveniado.h"
#include "reports/statements/FrmExtratoMensalDeComprasDoAssociado.h"
#include "reports/statements/FrmExtratoMensalDeComprasPorConveniado.h"
#include "reports/statements/FrmQrpExtratoMensalAssociado.h"
#include "reports/statements/FrmSinteticoMensalDeCompras.h"
#include "support/MessageRecorder.h"
#include "support/ModalDialog.h"
#include "support/PreviewHook.h"
#include "util/MaskEdit.h"
#include "util/Md5.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// pdftotext gives sizes in points; 25.4 mm per inch divided by 72 points per inch converts them,
// so 612 pt becomes 215.9 mm.
constexpr double kMmPerPt = 25.4 / 72.0;
// Largest allowed distance between an expected position and the one found.
constexpr double kTolerance = 0.5; // mm

// A word of a PDF page as pdftotext -bbox places it, in mm from the page's
// top-left corner.
struct Word {
    QString text;
    double left, top, right, bottom;
};
using PdfPage = QList<Word>;

// The words of every page of a PDF; empty when pdftotext is missing.
QList<PdfPage> pdfWords(const QString& pdf, QSizeF* pageSize = nullptr)
{
    QProcess tool;
    // "-" sends the bbox HTML to standard output, where it is read below.
    tool.start(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
    // A tool that cannot start or runs longer than 60 s gives no pages; initTestCase has already
    // skipped the class when pdftotext cannot start.
    if (!tool.waitForFinished(60000))
        return {};
    const QString html = QString::fromUtf8(tool.readAllStandardOutput());
    // Static, so each pattern is compiled only once across calls; the attributes must appear in
    // exactly this order to match.
    static const QRegularExpression page(u"<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"_s);
    static const QRegularExpression word(
        u"<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"_s);
    QList<PdfPage> pages;
    // Splitting on "<page " and dropping the text before the first page gives one chunk per page;
    // the marker is put back so the size pattern can match.
    for (const QString& chunk : html.split(u"<page "_s).mid(1)) {
        const auto size = page.match(u"<page "_s + chunk);
        // With several pages, pageSize ends up holding the last page's size.
        if (pageSize && size.hasMatch())
            *pageSize =
                QSizeF(size.captured(1).toDouble() * kMmPerPt, size.captured(2).toDouble() * kMmPerPt);
        PdfPage words;
        auto it = word.globalMatch(chunk);
        while (it.hasNext()) {
            const auto m = it.next();
            QString text = m.captured(5);
            // Undoes the HTML escapes for &, < and >; any other entity is left as it is.
            text.replace(u"&amp;"_s, u"&"_s).replace(u"&lt;"_s, u"<"_s).replace(u"&gt;"_s, u">"_s);
            words.append({text, m.captured(1).toDouble() * kMmPerPt, m.captured(2).toDouble() * kMmPerPt,
                          m.captured(3).toDouble() * kMmPerPt, m.captured(4).toDouble() * kMmPerPt});
        }
        // A page with no words still adds an empty entry, so page indexes follow the PDF's pages.
        pages.append(words);
    }
    return pages;
}

// The first run of words that reads `text` (words joined by one blank).
std::optional<Word> find(const PdfPage& page, const QString& text)
{
    // Runs of blanks in text count as one separator.
    const QStringList parts = text.split(u' ', Qt::SkipEmptyParts);
    // Tries every start index that leaves room for all parts; the result's box runs from the first
    // word's left and top to the last word's right and bottom, so "Data de Emissão" matched as
    // three words gives one box.
    for (qsizetype i = 0; i + parts.size() <= page.size(); ++i) {
        bool all = true;
        for (qsizetype k = 0; k < parts.size() && all; ++k)
            all = page[i + k].text == parts[k];
        if (all) {
            const Word& last = page[i + parts.size() - 1];
            return Word{text, page[i].left, page[i].top, last.right, last.bottom};
        }
    }
    return std::nullopt;
}

// All of a page's words joined by single blanks, used for contains() checks and failure messages.
QString pageText(const PdfPage& page)
{
    QStringList words;
    for (const Word& w : page)
        words << w.text;
    return words.join(u' ');
}

// Fills month and year and presses OK in the statement dialog of class T.
template <typename T> void answerDialog(const QString& mes, const QString& ano, bool later = false)
{
    // Queued before runToPdf triggers the command, as every caller here does, so the answer is
    // ready when the dialog opens.
    onModal<T>([=](T* dialog) {
        dialog->EdtMes->setText(mes);
        dialog->EdtAno->setText(ano);
        if (dialog->ChkPosteriores)
            dialog->ChkPosteriores->setChecked(later);
        dialog->BotOk->click();
    });
}

} // namespace

class TestEndToEndStatements : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void oneMemberFoundByName();
    void allMembersOfAMonth();
    void oneMerchantAndAllMerchants();
    void syntheticPerMember();
    void monthWithoutPurchases();

private:
    // Runs the menu command; the preview turns the report into a PDF and
    // returns its pages' words. Empty when no preview opened.
    QList<PdfPage> runToPdf(const QString& command, const QString& name, QSizeF* pageSize = nullptr);

    std::unique_ptr<DemoServerProcess> m_server;
    std::unique_ptr<TFrmMenu> m_menu;
    // Query of the last previewed report, set by runToPdf's hook; the tests check its TserCodigo,
    // month, year and filters.
    QString m_lastQuery;
};

void TestEndToEndStatements::initTestCase()
{
    // The server is started before the pdftotext probe, and a missing tool skips every test of the
    // class.
    m_server = std::make_unique<DemoServerProcess>();
    QVERIFY2(m_server->isRunning(), qPrintable(m_server->log()));
    QProcess probe;
    probe.start(u"pdftotext"_s, {u"-v"_s});
    // -v only prints the version; FailedToStart means the program was not found.
    if (!probe.waitForFinished(5000) || probe.error() == QProcess::FailedToStart)
        QSKIP("pdftotext is not installed");
    m_menu = std::make_unique<TFrmMenu>();
    QVERIFY(m_menu->LogarOperador(u"123.456.789.012"_s, Md5Hex(Md5Texto(u"123456"_s))));
}

void TestEndToEndStatements::init()
{
    // Both pickers keep their choice outside any dialog; clearing it here makes every test pick
    // again.
    TFrmSelecionarAssociado::chosenMemberCode().clear();
    TFrmSelecionarConveniado::choice() = {};
}

QList<PdfPage> TestEndToEndStatements::runToPdf(const QString& command, const QString& name, QSizeF* pageSize)
{
    // The PDF goes into the demo server's folder under name; any earlier copy is removed so that
    // only a file written by this run is read.
    const QString pdf = m_server->folder() + u'/' + name + u".pdf"_s;
    QFile::remove(pdf);
    bool exported = false;
    // When a preview opens, the hook exports the report to pdf and keeps its query for the test's
    // checks.
    const PreviewHook hook([&](GridReport& report, QWidget*) {
        exported = report.QuickRep1.exportPdf(pdf);
        m_lastQuery = report.gridState().query;
    });
    // exported is read as soon as trigger returns, so by then the hook has either run or no
    // preview opened.
    m_menu->trigger(command);
    // Kept for a look at them, next to the test's build folder.
    if (exported && qEnvironmentVariableIsSet("QARN_KEEP_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("QARN_KEEP_PDF") + u'/' + name + u".pdf"_s);
    // No preview or a failed export gives no pages, and the tests then print the recorded
    // messages.
    return exported ? pdfWords(pdf, pageSize) : QList<PdfPage>{};
}

void TestEndToEndStatements::oneMemberFoundByName()
{
    MessageRecorder messages;
    QString chosenItem;
    QStringList details;
    // The month dialog's handler is set inside the picker's handler, after the selection, so it is
    // in place only once a member has been chosen.
    onModal<TFrmSelecionarAssociado>([&](TFrmSelecionarAssociado* picker) {
        picker->EdtNome->setText(u"silva"_s);
        picker->BotPesquisarClick();
        // Searching "silva" must list at least one member; if none is listed, the recorded
        // messages say why.
        QVERIFY2(picker->LstAsso->count() > 0, qPrintable(messages.texts().join(u'|')));
        picker->LstAsso->setCurrentRow(0);
        chosenItem = picker->LstAsso->currentItem()->text();
        picker->BotSelecionarClick();
        onModal<TFrmExtratoMensalDeComprasDoAssociadoPorAssociado>(
            [&](TFrmExtratoMensalDeComprasDoAssociadoPorAssociado* dialog) {
                // Read before OK is pressed: the registration, name and CPF the dialog shows for
                // the chosen member, compared with the list item after the run.
                details = {dialog->EdtInscricao->text(), dialog->EdtNome->text(), dialog->EdtCpf->Text()};
                // Months with purchases of this member: the later ones too.
                dialog->EdtMes->setText(u"7"_s);
                dialog->EdtAno->setText(u"2026"_s);
                dialog->ChkPosteriores->setChecked(true);
                dialog->BotOk->click();
            });
    });
    const QList<PdfPage> pages = runToPdf(u"ExtratodeComprasdoAssociadoporAssociado1"_s, u"associado"_s);
    QVERIFY2(!pages.isEmpty(), qPrintable(messages.texts().join(u'|')));
    // The list item holds code, CPF and name joined by " - ": "00012 - 111.111.111-11 - MARIA
    // SILVA" gives code "00012", CPF in section 1, and name "MARIA SILVA" from section 2 to the
    // end.
    const QString code = chosenItem.left(5);
    const QString name = chosenItem.section(u" - "_s, 2);
    QVERIFY(name.contains(u"SILVA"_s, Qt::CaseInsensitive));
    QCOMPARE(details.value(1), name);
    QCOMPARE(details.value(2), chosenItem.section(u" - "_s, 1, 1));
    // TserCodigo 0016 with the typed month and year; because ChkPosteriores is set, the query ends
    // with Posteriores=1 and the chosen member's code.
    QVERIFY(m_lastQuery.startsWith(u"GerarRelatorio.php?TserCodigo=0016&Mes=7&Ano=2026&"_s));
    QVERIFY(m_lastQuery.endsWith(u"&Posteriores=1&AssoSequencial="_s + code));
    for (const PdfPage& page : pages) {
        const QString text = pageText(page);
        // The member's name and CPF must appear on every page, not only the first.
        QVERIFY2(text.contains(name) && text.contains(details[2]), qPrintable(text.left(400)));
        QVERIFY(text.contains(u"Prestadora Serviço"_s));
    }

    // The layout: Letter, 10 mm margins; the title at the frame's inset,
    // the first detail line under the 54.8 mm header, amounts ending at
    // 193.4 mm from the band's left edge.
    const PdfPage& first = pages.first();
    const auto title = find(first, u"Extrato Mensal de Compras do Associado"_s);
    QVERIFY(title);
    // 12.4 mm is the 10 mm margin plus the frame's 2.4 mm inset.
    QVERIFY2(qAbs(title->left - 12.4) <= kTolerance, qPrintable(QString::number(title->left)));
    const auto heading = find(first, u"Número do Cartão de Crédito"_s);
    QVERIFY(heading);
    QVERIFY2(qAbs(heading->left - 12.4) <= kTolerance, qPrintable(QString::number(heading->left)));
    static const QRegularExpression card(u"^\\d{4}\\.\\d{4}\\.\\d{4}\\.\\d{4}$"_s);
    std::optional<Word> firstCard;
    for (const Word& w : first) {
        // Only words lower than 60 mm count, so a card number is taken from the detail band; break
        // keeps the first in pdftotext's word order.
        if (card.match(w.text).hasMatch() && w.top > 60.0) {
            firstCard = w;
            break;
        }
    }
    QVERIFY(firstCard);
    QVERIFY2(qAbs(firstCard->left - 12.4) <= kTolerance, qPrintable(QString::number(firstCard->left)));
    // Expected top is 10 mm margin + 54.8 mm header + 0.3, which is 65.1 mm.
    QVERIFY2(qAbs(firstCard->top - (10.0 + 54.8 + 0.3)) <= kTolerance,
             qPrintable(QString::number(firstCard->top)));
    // The amount on the card's line ends at the right edge.
    static const QRegularExpression money(u"^[\\d.]+,\\d\\d$"_s);
    std::optional<Word> amount;
    for (const Word& w : first) {
        // On the same line means tops within 1 mm; when several money words match, the last one in
        // word order is kept.
        if (money.match(w.text).hasMatch() && qAbs(w.top - firstCard->top) < 1.0)
            amount = w;
    }
    QVERIFY(amount);
    // 10 + 193.4 puts the amount's right edge at 203.4 mm from the page's left edge.
    QVERIFY2(qAbs(amount->right - (10.0 + 193.4)) <= kTolerance, qPrintable(QString::number(amount->right)));
    // Instalments read "n/m".
    static const QRegularExpression instalment(u"^\\d+/\\d+$"_s);
    QVERIFY(std::any_of(first.begin(), first.end(), [&](const Word& w) {
        return instalment.match(w.text).hasMatch() && qAbs(w.top - firstCard->top) < 1.0;
    }));
}

void TestEndToEndStatements::allMembersOfAMonth()
{
    MessageRecorder messages;
    // After a one-member statement, the all-members one sends no member.
    TFrmQrpExtratoMensalAssociado::setParams({u"7"_s, u"2026"_s, u"0"_s, u"00001"_s},
                                             TFrmQrpExtratoMensalAssociado::kOneMemberCode);
    // November 2026 with later months off, which is answerDialog's default.
    answerDialog<TFrmExtratoMensalDeComprasDoAssociadoTodosAssociados>(u"11"_s, u"2026"_s);
    QSizeF paper;
    const QList<PdfPage> pages = runToPdf(u"ExtratodeComprasdoAssociadoTodos1"_s, u"associados"_s, &paper);
    // At least two pages are needed, because the loop below reads the first two pages, one member
    // each.
    QVERIFY2(pages.size() >= 2, qPrintable(messages.texts().join(u'|')));
    QVERIFY(m_lastQuery.startsWith(u"GerarRelatorio.php?TserCodigo=0015&Mes=11&Ano=2026&"_s));
    QVERIFY(m_lastQuery.endsWith(u"&Posteriores=0"_s));
    // Letter paper: 215.9 by 279.4 mm.
    QVERIFY(qAbs(paper.width() - 215.9) < 0.5 && qAbs(paper.height() - 279.4) < 0.5);
    // Every page's header: the member's name box and CPF box hold text,
    // and the four figures row; two pages, two members.
    static const QRegularExpression cpf(u"^\\d{3}\\.\\d{3}\\.\\d{3}-\\d{2}$"_s);
    QStringList cpfs;
    for (qsizetype p = 0; p < qMin<qsizetype>(pages.size(), 2); ++p) {
        const PdfPage& page = pages[p];
        std::optional<Word> memberCpf;
        for (const Word& w : page) {
            // The member's CPF is searched for between 39 mm and 44.5 mm from the top, and the
            // last match in that band is kept.
            if (cpf.match(w.text).hasMatch() && w.top > 10.0 + 29.0 && w.top < 10.0 + 34.5)
                memberCpf = w;
        }
        QVERIFY2(memberCpf, qPrintable(pageText(page).left(300)));
        cpfs << memberCpf->text;
        // Centred in its box (140 to 193.4 mm from the band's left).
        const double centre = (memberCpf->left + memberCpf->right) / 2;
        // The box centre is 10 + 1.2 + 140 + 53.4 / 2, which is 177.9 mm, allowing 1 mm either
        // way.
        QVERIFY2(qAbs(centre - (10.0 + 1.2 + 140.0 + 53.4 / 2)) <= 1.0, qPrintable(QString::number(centre)));
        for (const QString& caption :
             {u"Mês/Ano Referência"_s, u"Limite Crédito Mensal - R$"_s, u"Limite de Crédito Total - R$"_s,
              u"Valor Total de Compras - R$"_s, u"Demonstrativos das Transações"_s})
            QVERIFY2(find(page, caption), qPrintable(caption));
        const auto month = find(page, u"11/2026"_s);
        QVERIFY(month);
        // The member's total ends at the right edge of the figures row.
        static const QRegularExpression money(u"^[\\d.]+,\\d\\d$"_s);
        bool total = false;
        for (const Word& w : page) {
            // A money word on the month's line whose right edge sits at 203.4 mm.
            if (money.match(w.text).hasMatch() && qAbs(w.top - month->top) < 1.0 &&
                qAbs(w.right - (10.0 + 193.4)) <= kTolerance)
                total = true;
        }
        QVERIFY(total);
    }
    // Two different CPFs show that the two pages belong to two members rather than one member's
    // statement spread over two pages.
    QVERIFY2(cpfs.size() == 2 && cpfs[0] != cpfs[1], qPrintable(cpfs.join(u',')));
}

void TestEndToEndStatements::oneMerchantAndAllMerchants()
{
    MessageRecorder messages;
    QString merchantName;
    QString cnpj;
    onModal<TFrmSelecionarConveniado>([&](TFrmSelecionarConveniado* picker) {
        // There must be more than one merchant, since row 1, the second, is the one chosen.
        QVERIFY(picker->LstConv->count() > 1);
        picker->LstConv->setCurrentRow(1);
        picker->BotSelecionarClick();
        onModal<TFrmExtratoMensalDeComprasPorConveniadoPorConvenio>(
            [&](TFrmExtratoMensalDeComprasPorConveniadoPorConvenio* dialog) {
                // Name and CNPJ as the dialog shows them; each must appear on every page of the
                // PDF.
                merchantName = dialog->EdtRazaoSocial->text();
                cnpj = dialog->EdtCnpj->Text();
                dialog->EdtMes->setText(u"11"_s);
                dialog->EdtAno->setText(u"2026"_s);
                dialog->BotOk->click();
            });
    });
    QSizeF paper;
    const QList<PdfPage> one =
        runToPdf(u"ExtratodeComprasporconveniadoporConveniado1"_s, u"conveniado"_s, &paper);
    QVERIFY2(!one.isEmpty(), qPrintable(messages.texts().join(u'|')));
    QVERIFY(!merchantName.isEmpty());
    // The merchant filter must be the code the picker remembered in choice().
    QVERIFY(m_lastQuery.endsWith(u"&Posteriores=0&PejuCodigoCon="_s +
                                 TFrmSelecionarConveniado::choice().merchantCode));
    // A4 paper, 210 by 297 mm, unlike the Letter paper of the member statements.
    QVERIFY(qAbs(paper.width() - 210.0) < 0.5 && qAbs(paper.height() - 297.0) < 0.5);
    for (const PdfPage& page : one) {
        QVERIFY2(find(page, merchantName), qPrintable(pageText(page).left(300)));
        QVERIFY(find(page, cnpj));
    }
    // A4 with 7 mm sides: the title at 7 + 2.4 mm, amounts ending at
    // 7 + 193.4 mm, the first line under the 55 mm header.
    const PdfPage& first = one.first();
    const auto title = find(first, u"Extrato Mensal de Compras por Conveniado"_s);
    QVERIFY(title);
    // 9.4 mm is the 7 mm side margin plus the 2.4 mm inset.
    QVERIFY2(qAbs(title->left - 9.4) <= kTolerance, qPrintable(QString::number(title->left)));
    for (const QString& caption :
         {u"Estabelecimento Conveniado"_s, u"Taxa Administrativa - %"_s, u"Valor à pagar - R$"_s})
        QVERIFY2(find(first, caption), qPrintable(caption));
    static const QRegularExpression moment(u"^\\d\\d/\\d\\d/\\d{4}$"_s);
    std::optional<Word> firstDate;
    for (const Word& w : first) {
        // The first date lower than 60 mm, found the same way as the member statement's first
        // card.
        if (moment.match(w.text).hasMatch() && w.top > 60.0) {
            firstDate = w;
            break;
        }
    }
    QVERIFY(firstDate);
    QVERIFY2(qAbs(firstDate->left - 9.4) <= kTolerance, qPrintable(QString::number(firstDate->left)));
    // 10 + 55 + 0.4 gives 65.4 mm; the top is still measured from 10 mm although the sides are 7
    // mm.
    QVERIFY2(qAbs(firstDate->top - (10.0 + 55.0 + 0.4)) <= kTolerance,
             qPrintable(QString::number(firstDate->top)));
    const auto payable = find(first, u"Valor à pagar - R$"_s);
    // payable is used without a check here because the caption loop above has already required it;
    // its right edge must be at 7 + 193.4, which is 200.4 mm.
    QVERIFY2(qAbs(payable->right - (7.0 + 193.4)) <= kTolerance, qPrintable(QString::number(payable->right)));
    // The member column reads "code - name".
    QVERIFY(QRegularExpression(u" \\d{5} - [A-Z]"_s).match(pageText(first)).hasMatch());

    // All merchants: more pages than one merchant, no merchant filter.
    answerDialog<TFrmExtratoMensalDeComprasPorConveniadoTodosConvenios>(u"11"_s, u"2026"_s);
    const QList<PdfPage> all = runToPdf(u"ExtratodeComprasporConveniadoTodos1"_s, u"conveniados"_s);
    // Same month, but more pages than the one-merchant run.
    QVERIFY(all.size() > one.size());
    QVERIFY(m_lastQuery.endsWith(u"&Posteriores=0"_s));
}

void TestEndToEndStatements::syntheticPerMember()
{
    MessageRecorder messages;
    answerDialog<TFrmSinteticoMensalDeComprasPorAssociado>(u"11"_s, u"2026"_s);
    const QList<PdfPage> pages = runToPdf(u"SintticodeComprasdaAssociaoporAssociado1"_s, u"sintetico"_s);
    // The demo data gives at least four pages for November 2026.
    QVERIFY2(pages.size() >= 4, qPrintable(messages.texts().join(u'|')));
    // Only the start of the query is checked; this report is asked for no Posteriores.
    QVERIFY(m_lastQuery.startsWith(u"GerarRelatorio.php?TserCodigo=0019&Mes=11&Ano=2026&PrseCodigo="_s));
    const PdfPage& first = pages.first();
    const auto title =
        find(first, u"Sintético Mensal do Valor Total de Compras da Associação por Associado"_s);
    QVERIFY(title);
    QVERIFY2(qAbs(title->left - 12.4) <= kTolerance, qPrintable(QString::number(title->left)));
    QVERIFY(find(first, u"Relação de Associados"_s));
    QVERIFY(find(first, u"Data de Emissão"_s));
    // A fixed emission date, so this check depends on the demo data.
    QVERIFY(find(first, u"15/12/2026"_s));
    static const QRegularExpression cpf(u"^\\d{3}\\.\\d{3}\\.\\d{3}-\\d{2}$"_s);
    std::optional<Word> firstCpf;
    for (const Word& w : first) {
        if (cpf.match(w.text).hasMatch()) {
            firstCpf = w;
            break;
        }
    }
    QVERIFY(firstCpf);
    QVERIFY2(qAbs(firstCpf->left - 12.4) <= kTolerance, qPrintable(QString::number(firstCpf->left)));
    // 10 + 43.4 + 0.4 gives 53.8 mm, because this report's header is shorter than the statements'
    // headers.
    QVERIFY2(qAbs(firstCpf->top - (10.0 + 43.4 + 0.4)) <= kTolerance,
             qPrintable(QString::number(firstCpf->top)));
    static const QRegularExpression money(u"^[\\d.]+,\\d\\d$"_s);
    double rightmost = 0;
    for (const Word& w : first) {
        if (money.match(w.text).hasMatch() && qAbs(w.top - firstCpf->top) < 1.0)
            rightmost = qMax(rightmost, w.right);
    }
    QVERIFY2(qAbs(rightmost - (10.0 + 193.4)) <= kTolerance, qPrintable(QString::number(rightmost)));
}

void TestEndToEndStatements::monthWithoutPurchases()
{
    // The demo server refuses a month without purchases: its message, and
    // no preview.
    MessageRecorder messages;
    // January 2020 has no purchases; the server's refusal shows up as a message, no preview opens,
    // and so no PDF is made.
    answerDialog<TFrmExtratoMensalDeComprasDoAssociadoTodosAssociados>(u"1"_s, u"2020"_s);
    const QList<PdfPage> pages = runToPdf(u"ExtratodeComprasdoAssociadoTodos1"_s, u"vazio"_s);
    QVERIFY(pages.isEmpty());
    QCOMPARE(messages.texts(), QStringList{u"Não há compras no mês de referência informado."_s});
}

QTEST_MAIN(TestEndToEndStatements)
#include "tst_e2e_statements.moc"
