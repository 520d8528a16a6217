/*
 * Drives the member lists, the card lists and the provisional card labels against the demo server,
 * then reads the resulting PDFs back through pdftotext's word boxes. In the lists test, a dialog
 * or menu command runs the report. A PreviewHook takes the place of the preview: it records the
 * grid's first row and companies, saves the preview as PDF, and prints a second PDF. The expected
 * places then resolve their "@N" and "{N}" references against that first row and are checked on
 * page 1. Each company must head a page, and the two PDFs must read the same. The labels test
 * ticks cards and checks each card's number and holder against the label grid.
 */
#include "support/DemoServerProcess.h"

#include "app/FrmMenu.h"
#include "reportengine/PreviewDialog.h"
#include "reports/cards/FrmCartoesCreditoProvisorio.h"
#include "reports/cards/FrmQrpCartoesCreditoProvisorio.h"
#include "reports/common/GridReport.h"
#include "reports/lists/FrmListaDeAssociados.h"
#include "support/MessageRecorder.h"
#include "support/PreviewHook.h"
#include "util/Controls.h"
#include "util/Md5.h"
#include "util/RadioGroup.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr double kMmPerPoint = 25.4 / 72.0;
constexpr double kTolerance = 0.5; // mm

// One word of a PDF page as pdftotext -bbox finds it, in mm from the page's
// top-left corner.
struct Word {
    // Pages are counted from 1, because the counter is incremented at each "<page " before any
    // word on that page.
    int page = 0; // from 1
    QString text;
    // yMax is not kept; only the top edge and the horizontal extent are used by the checks.
    double left = 0, top = 0, right = 0;
};

QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    // A null string means pdftotext, pdfinfo or another program could not start or did not finish
    // within 60 s. initTestCase relies on that null result.
    if (!p.waitForStarted(5000) || !p.waitForFinished(60000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

QList<Word> pdfWords(const QString& pdf)
{
    const QString html = run(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
    static const QRegularExpression token(
        uR"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re"_s);
    QList<Word> words;
    int page = 0;
    for (auto it = token.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0) == u"<page ") {
            ++page;
            continue;
        }
        QString text = m.captured(4);
        text.replace(u"&lt;"_s, u"<"_s).replace(u"&gt;"_s, u">"_s).replace(u"&quot;"_s, u"\""_s);
        // &amp; is decoded last, so an escaped "&amp;lt;" becomes "&lt;" rather than "<".
        text.replace(u"&amp;"_s, u"&"_s);
        // Coordinates are converted from points to mm here, so every later comparison works in
        // millimetres.
        words.append({page, text, m.captured(1).toDouble() * kMmPerPoint,
                      m.captured(2).toDouble() * kMmPerPoint, m.captured(3).toDouble() * kMmPerPoint});
    }
    return words;
}

// Every run of consecutive words on the page that spells `text`.
QList<Word> findAll(const QList<Word>& words, int page, const QString& text)
{
    // A text too long for its label is cut at its end: its last word shown
    // is the beginning of a word of the text followed by "…".
    const QStringList parts = text.split(u' ', Qt::SkipEmptyParts);
    // Accepts a shown word such as "SIL…" for the part "SILVA": it must end in U+2026 and its stem
    // must start the part. A lone "…" is rejected by the size check.
    const auto cutHere = [](const QString& shown, const QString& part) {
        return shown.size() > 1 && shown.endsWith(QChar(0x2026)) && part.startsWith(shown.chopped(1));
    };
    QList<Word> found;
    // Starts a match at every word. If text has no words, parts is empty and nothing is found.
    for (qsizetype i = 0; !parts.isEmpty() && i < words.size(); ++i) {
        qsizetype matched = 0;
        bool cut = false;
        // Matching stops at the end of the list, at a page change, or at the first differing word.
        // Because the first word must be on the page too, a run never crosses pages.
        while (matched < parts.size() && i + matched < words.size() && words[i + matched].page == page) {
            const QString& shown = words[i + matched].text;
            if (shown == parts[matched]) {
                ++matched;
            } else {
                cut = cutHere(shown, parts[matched]);
                break;
            }
        }
        if (matched == parts.size() || cut) {
            Word w = words[i];
            w.text = text;
            // The found word keeps the first word's left and top, and takes its right edge from
            // the last matched word, or from the cut word when the text was shortened. For
            // example, "JOSE DA SILVA" printed as "JOSE", "DA", "SIL…" gives matched 2, cut true,
            // and the right edge of "SIL…".
            w.right = words[i + matched - (cut ? 0 : 1)].right;
            found << w;
        }
    }
    return found;
}

std::optional<Word> findText(const QList<Word>& words, int page, const QString& text)
{
    const QList<Word> found = findAll(words, page, text);
    // Takes the first occurrence in word order.
    return found.isEmpty() ? std::nullopt : std::optional<Word>(found.first());
}

// Where a text must stand on the page: aligned within a label given by its
// left edge and width, its top; millimetres from the band's corner, the
// band's top given apart.
struct Place {
    QString text; // "@N": cell N of the first row, trimmed; "{N}" in a text: that cell
    Qt::Alignment alignment;
    double left, width, top;
};

// What is wrong with the text's place on page 1; empty when it is right.
// A text that prints more than once is judged by its nearest occurrence.
QString checkPlace(const QList<Word>& words, const Place& place, const QString& text, double bandTop)
{
    // The report's page margin in mm. Places are given from the band's corner, so 10 mm is added
    // to both left and top.
    constexpr double margin = 10.0;
    const double top = margin + bandTop + place.top;
    double expected = margin + place.left;
    // Alignment decides which point is compared. For example, "@4" is right-aligned with left
    // 143.9 and width 48.9, so its right edge is expected at 10 + 143.9 + 48.9 = 202.8 mm. Left
    // alignment ignores the width.
    if (place.alignment == Qt::AlignRight)
        expected = margin + place.left + place.width;
    else if (place.alignment == Qt::AlignHCenter)
        expected = margin + place.left + place.width / 2;
    const auto x = [&](const Word& w) {
        if (place.alignment == Qt::AlignRight)
            return w.right;
        if (place.alignment == Qt::AlignHCenter)
            return (w.left + w.right) / 2;
        return w.left;
    };
    const QList<Word> found = findAll(words, 1, text);
    if (found.isEmpty())
        return u"'%1' is not on page 1"_s.arg(text);
    // When a text prints several times (a repeated value or company), the occurrence nearest the
    // expected point, by straight-line distance, is the one judged.
    const Word w = *std::min_element(found.begin(), found.end(), [&](const Word& a, const Word& b) {
        return std::hypot(x(a) - expected, a.top - top) < std::hypot(x(b) - expected, b.top - top);
    });
    if (std::abs(x(w) - expected) > kTolerance)
        return u"'%1' at %2 mm, not %3 mm"_s.arg(text).arg(x(w), 0, 'f', 2).arg(expected, 0, 'f', 2);
    // The top of the glyphs sits a little below the label's top.
    if (w.top < top - kTolerance || w.top > top + 1.5)
        return u"'%1' top at %2 mm, not %3 mm"_s.arg(text).arg(w.top, 0, 'f', 2).arg(top, 0, 'f', 2);
    return {};
}

QList<Place> headerPlaces(const QString& title)
{
    // Places in the page header band, whose top is 0. "@0", "@2", "@3" and "@4" refer to cells of
    // the first row, and the given title is placed first.
    return {{title, Qt::AlignLeft, 2.1, 0, 1.1},
            {u"@4"_s, Qt::AlignRight, 143.9, 48.9, 2.2},
            {u"Prestadora do Serviço"_s, Qt::AlignLeft, 2.1, 0, 8.0},
            {u"@0"_s, Qt::AlignLeft, 3.2, 0, 11.4},
            {u"Empresa Cliente"_s, Qt::AlignLeft, 2.1, 0, 18.9},
            {u"CNPJ"_s, Qt::AlignLeft, 142.9, 0, 18.9},
            {u"@2"_s, Qt::AlignLeft, 2.9, 0, 22.4},
            {u"@3"_s, Qt::AlignLeft, 142.9, 0, 22.4},
            {u"Relação de Associados"_s, Qt::AlignLeft, 2.1, 0, 28.6}};
}

Place caption(const QString& text, double left)
{
    // Column captions all stand 31.8 mm into the header band and are left-aligned, so only their
    // left edge varies.
    return {text, Qt::AlignLeft, left, 0, 31.8};
}

// With QARN_E2E_KEEP naming a folder, the PDFs are copied there to be looked at.
void keep(const QString& pdf, const QString& tag = {})
{
    const QString folder = qEnvironmentVariable("QARN_E2E_KEEP");
    if (folder.isEmpty())
        return;
    const QString name = QFileInfo(pdf).completeBaseName() + (tag.isEmpty() ? QString() : u'-' + tag);
    // QFile::copy does not overwrite an existing file, so the old copy is removed first.
    QFile::remove(folder + u'/' + name + u".pdf"_s);
    QFile::copy(pdf, folder + u'/' + name + u".pdf"_s);
}

// Places flagged as detail places are measured from this band top; the others from 0.
constexpr double kDetailTop = 34.9; // the first detail band, below the page header

QString digest(const QString& password)
{
    return Md5Hex(Md5Texto(password));
}

} // namespace

class TestEndToEndLists : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void lists_data();
    void lists();
    void labels_data();
    void labels();

private:
    std::unique_ptr<DemoServerProcess> m_server;
    std::unique_ptr<TFrmMenu> m_menu;
};

void TestEndToEndLists::initTestCase()
{
    // Tries both ways of running pdftotext -v and skips the whole class only if neither starts.
    // QProcess::execute returns a negative value when the program cannot be started or crashes.
    if (run(u"pdftotext"_s, {u"-v"_s}).isNull() && QProcess::execute(u"pdftotext"_s, {u"-v"_s}) < 0)
        QSKIP("pdftotext is not installed");
    m_server = std::make_unique<DemoServerProcess>();
    QVERIFY2(m_server->isRunning(), qPrintable(m_server->log()));
    // Unlike the cash tests, one logged-in menu is shared by every test of this class.
    m_menu = std::make_unique<TFrmMenu>();
    QVERIFY(m_menu->LogarOperador(u"123.456.789.012"_s, digest(u"123456"_s)));
}

void TestEndToEndLists::lists_data()
{
    // "dialog" runs TFrmListaDeAssociados with the given radio indices. Any other value is passed
    // to TFrmMenu::trigger as a command, and information and order are then unused.
    QTest::addColumn<QString>("command"); // a menu item, or "dialog"
    QTest::addColumn<int>("information");
    QTest::addColumn<int>("order");
    // The last detailPlaces entries of places are measured from kDetailTop; the rest are measured
    // from band top 0.
    QTest::addColumn<QList<Place>>("places"); // the header's, the captions' (band top 0) and the first line's
    QTest::addColumn<int>("detailPlaces");    // how many of them are the first line's
    const QString dialog = u"dialog"_s;
    const auto places = [](const QString& title, const QList<Place>& captions, const QList<Place>& first) {
        return headerPlaces(title) + captions + first;
    };
    // Two places shared by the member lists: cell 5 centred in its 12.2 mm box, and cell 6
    // left-aligned at 17.2 mm, both 0.2 mm into the first detail band.
    const Place sequencial{u"@5"_s, Qt::AlignHCenter, 2.6, 12.2, 0.2};
    const Place nome{u"@6"_s, Qt::AlignLeft, 17.2, 71.2, 0.2};
    QTest::newRow("identification by name")
        << dialog << 0 << 1
        << places(u"Lista de Associados - Informações de Identificação"_s,
                  {caption(u"Sequencial"_s, 2.4), caption(u"Associado"_s, 17.5), caption(u"CPF"_s, 96.8),
                   caption(u"RG (Número / Orgao)"_s, 115.6), caption(u"Nascimento"_s, 147.1),
                   caption(u"Naturalidade"_s, 171.7)},
                  {sequencial,
                   nome,
                   {u"@7"_s, Qt::AlignHCenter, 88.9, 21.7, 0.2},
                   {u"@13"_s, Qt::AlignHCenter, 145.0, 16.1, 0.2},
                   {u"Filiação(Pai / Mãe):"_s, Qt::AlignLeft, 2.9, 0, 5.6},
                   {u"@11"_s, Qt::AlignLeft, 21.4, 0, 4.4},
                   {u"Nacionalidade"_s, Qt::AlignLeft, 147.1, 0, 5.6},
                   {u"@15"_s, Qt::AlignHCenter, 161.9, 31.5, 4.4}})
        << 8;
    QTest::newRow("addressing by code")
        << dialog << 1 << 0
        << places(u"Lista de Associados - Informações de Endereçamento"_s,
                  {caption(u"Sequencial"_s, 2.4), caption(u"Associado"_s, 17.5),
                   caption(u"Fones Contato"_s, 89.4), caption(u"E-mail"_s, 145.3)},
                  {sequencial,
                   nome,
                   {u"@13"_s, Qt::AlignLeft, 88.9, 0, 0.2},
                   {u"@14"_s, Qt::AlignLeft, 145.3, 0, 0.2},
                   {u"Endereço:"_s, Qt::AlignLeft, 2.9, 0, 5.6},
                   {u"{7},{9}"_s, Qt::AlignLeft, 15.1, 0, 4.4}})
        << 6;
    QTest::newRow("financial by inscrição")
        << dialog << 2 << 2
        << places(u"Lista de Associados - Informações Financeiras"_s,
                  {caption(u"Sequencial"_s, 2.4), caption(u"Associado"_s, 17.5),
                   caption(u"Inscrição"_s, 89.4), caption(u"Adesão"_s, 107.4), caption(u"Recisão"_s, 125.1),
                   caption(u"Parcelamento"_s, 144.5), caption(u"Limite Mensal"_s, 165.6),
                   caption(u"Limite Total"_s, 183.4)},
                  {sequencial,
                   nome,
                   {u"@7"_s, Qt::AlignLeft, 88.9, 0, 0.2},
                   {u"@8"_s, Qt::AlignLeft, 102.9, 0, 0.2},
                   {u"@10"_s, Qt::AlignRight, 163.2, 14.8, 0.2},
                   {u"@11"_s, Qt::AlignRight, 179.1, 14.8, 0.2}})
        << 6;
    QTest::newRow("workplace by code")
        << dialog << 3 << 0
        << places(u"Lista de Associados - Informações do local de trabalho"_s,
                  {caption(u"Sequencial"_s, 2.4), caption(u"Associado"_s, 17.5),
                   caption(u"Matrícula"_s, 81.5), caption(u"Lotação"_s, 105.6),
                   caption(u"Cargo/Função"_s, 128.9)},
                  {sequencial,
                   {u"@6"_s, Qt::AlignLeft, 17.2, 0, 0.2},
                   {u"@10"_s, Qt::AlignHCenter, 79.6, 11.1, 0.2},
                   {u"@7"_s, Qt::AlignHCenter, 91.3, 36.0, 0.2}})
        << 4;
    QTest::newRow("members' credit cards by name")
        << dialog << 4 << 1
        << places(u"Lista de Associados - Informações do Cartão de Crédito"_s,
                  {caption(u"Sequencial"_s, 2.1), caption(u"Inscrição"_s, 12.4), caption(u"CPF"_s, 30.4),
                   caption(u"Nome"_s, 43.9), caption(u"Lotação"_s, 103.2),
                   caption(u"Cartão de Crédito"_s, 133.3), caption(u"Data de Bloqueio"_s, 163.5)},
                  // The sample's inscrições are wider than their box and touch
                  // the code and the CPF, which then read as one word.
                  {{u"@8"_s, Qt::AlignLeft, 45.0, 0, 0.2},
                   {u"@9"_s, Qt::AlignLeft, 102.7, 0, 0.2},
                   {u"@5"_s, Qt::AlignHCenter, 133.3, 29.4, 0.2}})
        << 3;
    QTest::newRow("operator cards, all")
        << u"Todos1"_s << 0 << 0
        << places(u"Lista de Cartões de Operação - Todos"_s,
                  {caption(u"Cartão de Operação"_s, 6.1), caption(u"Data de Bloqueio"_s, 35.2),
                   caption(u"Responsável:"_s, 59.8), caption(u"CPF"_s, 76.7), caption(u"Nome"_s, 91.3),
                   caption(u"Setor"_s, 152.7)},
                  {{u"@5"_s, Qt::AlignHCenter, 2.4, 23.3, 0.2},
                   {u"@7"_s, Qt::AlignHCenter, 67.2, 22.5, 0.2},
                   {u"@8"_s, Qt::AlignLeft, 91.0, 0, 0.2},
                   {u"@9"_s, Qt::AlignLeft, 152.1, 0, 0.2}})
        << 4;
    QTest::newRow("credit cards, blocked")
        << u"Bloqueados2"_s << 0 << 0
        << places(u"Lista de Cartões de Crédito - Bloqueados"_s,
                  {caption(u"Cartão de Crédito"_s, 9.3), caption(u"Data de Bloqueio"_s, 39.4),
                   caption(u"Responsável:"_s, 59.8), caption(u"CPF"_s, 76.7), caption(u"Nome"_s, 91.3),
                   caption(u"Lotação"_s, 152.7)},
                  {{u"@5"_s, Qt::AlignHCenter, 2.1, 29.4, 0.2},
                   {u"@6"_s, Qt::AlignHCenter, 33.1, 30.2, 0.2},
                   {u"@7"_s, Qt::AlignHCenter, 67.2, 22.5, 0.2},
                   {u"@8"_s, Qt::AlignLeft, 91.0, 0, 0.2}})
        << 4;
}

void TestEndToEndLists::lists()
{
    QFETCH(QString, command);
    QFETCH(int, information);
    QFETCH(int, order);
    QFETCH(QList<Place>, places);
    QFETCH(int, detailPlaces);
    MessageRecorder messages;
    // The data tag, with spaces made hyphens, names the two PDFs so that each row writes its own
    // files.
    const QString name = QString::fromUtf8(QTest::currentDataTag()).replace(u' ', u'-');
    const QString previewPdf = m_server->folder() + u'/' + name + u".pdf"_s;
    const QString printedPdf = m_server->folder() + u'/' + name + u"-printed.pdf"_s;
    QStringList firstRow;
    QSet<QString> companies;
    qsizetype pages = 0;
    // Runs in place of showing the preview. It prepares the report and captures the first row and
    // every company (column 2) for the checks below. Then it saves the preview and prints through
    // a printer whose output is a PDF. A QVERIFY failure here leaves only the lambda, and firstRow
    // stays empty if preparation fails.
    PreviewHook hook([&](GridReport& report, QWidget* parent) {
        auto prepared = report.QuickRep1.prepare();
        if (!prepared)
            return;
        for (int c = 0; c < report.GrdRel.colCount(); ++c)
            firstRow << report.GrdRel.cell(c, 0).trimmed();
        for (int r = 0; r < report.GrdRel.rowCount(); ++r)
            companies.insert(report.GrdRel.cell(2, r).trimmed());
        pages = prepared->pages.size();
        // What the operator does in the preview: save it as PDF, then print
        // (which generates the report again).
        qre::PreviewDialog preview(
            std::move(*prepared), [&report] { return report.QuickRep1.prepare(); }, parent);
        QVERIFY(preview.saveTo(previewPdf, qre::PreviewDialog::FileType::Pdf));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printedPdf);
        QVERIFY(preview.printTo(printer));
    });
    if (command == u"dialog") {
        TFrmListaDeAssociados d(*m_menu->siteAccess(), m_menu->session());
        d.GrpDadosAsso->setItemIndex(information);
        d.GrpOrdem->setItemIndex(order);
        d.BotOkClick();
    } else {
        m_menu->trigger(command);
    }
    keep(previewPdf);
    // No message may have appeared while the report ran.
    QCOMPARE(messages.texts(), QStringList());
    QVERIFY2(!firstRow.isEmpty(), "no preview");
    // At least two companies, so the one-company-per-page check below means something.
    QVERIFY(companies.size() >= 2);

    const QList<Word> words = pdfWords(previewPdf);
    // The last word's page number must equal the prepared page count. This holds only when the
    // last page has words, and an empty word list compares as 0 pages.
    QCOMPARE(words.isEmpty() ? 0 : words.last().page, int(pages));
    for (qsizetype i = 0; i < places.size(); ++i) {
        const Place& p = places[i];
        QString text = p.text.startsWith(u'@') ? firstRow.value(p.text.mid(1).toInt()) : p.text;
        static const QRegularExpression cellRef(u"\\{(\\d+)\\}"_s);
        // Each "{N}" is replaced by cell N of the first row, rematching from the start after each
        // replacement until none is left. A reference past the row yields an empty cell.
        for (QRegularExpressionMatch m = cellRef.match(text); m.hasMatch(); m = cellRef.match(text))
            text.replace(m.capturedStart(), m.capturedLength(), firstRow.value(m.captured(1).toInt()));
        // An empty text would mean a missing or blank cell, which would make the place check
        // meaningless.
        QVERIFY2(!text.isEmpty(), qPrintable(p.text));
        const bool detail = i >= places.size() - detailPlaces;
        const QString wrong = checkPlace(words, p, text, detail ? kDetailTop : 0.0);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
    // Every company heads a page of its own.
    QSet<QString> headed;
    for (const QString& company : std::as_const(companies)) {
        for (int page = 1; page <= pages; ++page) {
            // A company heads a page when it stands at 12.9 mm from the left, which is the page
            // margin of 10 mm plus the "@2" place's 2.9 mm.
            if (const auto w = findText(words, page, company); w && std::abs(w->left - 12.9) < kTolerance)
                headed.insert(company);
        }
    }
    QCOMPARE(headed, companies);
    // Printing from the preview gave the same pages.
    const QString previewText = run(u"pdftotext"_s, {u"-layout"_s, previewPdf, u"-"_s});
    QVERIFY(!previewText.isEmpty());
    // Both PDFs are compared as pdftotext -layout text, so printing must reproduce the preview's
    // text page for page.
    QCOMPARE(run(u"pdftotext"_s, {u"-layout"_s, printedPdf, u"-"_s}), previewText);
}

void TestEndToEndLists::labels_data()
{
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<int>("pages");
    QTest::newRow("first and fourth") << QList<int>{0, 3} << 1;
    QTest::newRow("none") << QList<int>{} << 1;
    QList<int> eleven;
    // Eleven items, 0, 2, … 20. With ten labels a page, the eleventh goes onto a second page.
    for (int i = 0; i < 11; ++i)
        eleven << 2 * i;
    QTest::newRow("eleven") << eleven << 2;
}

void TestEndToEndLists::labels()
{
    QFETCH(QList<int>, ticked);
    QFETCH(int, pages);
    MessageRecorder messages;
    const QString pdf = m_server->folder() + u"/labels.pdf"_s;
    QFile::remove(pdf);
    // The hook is typed to the label report and exports it straight to PDF instead of showing the
    // preview. The old file is removed first so that a missing export can't pass on a stale file.
    const PreviewHook<TFrmQrpCartoesCreditoProvisorio> hook(
        [&](TFrmQrpCartoesCreditoProvisorio& report, QWidget*) { QVERIFY(report.QuickRep1.exportPdf(pdf)); });
    TFrmCartoesCreditoProvisorio d(*m_menu->siteAccess(), m_menu->session());
    d.show();
    // The list must be long enough for every ticked index, up to 20.
    QVERIFY(d.ChkCartao->count() > 22);
    for (int i : ticked)
        d.ChkCartao->setChecked(i, true);
    d.BotImprimirClick();
    QCOMPARE(messages.texts(), QStringList());

    keep(pdf, QString::fromUtf8(QTest::currentDataTag()).replace(u' ', u'-'));
    const QList<Word> words = pdfWords(pdf);
    // pdfinfo's "Pages:" line must give the expected page count; the "none" row still yields one
    // page.
    QCOMPARE(run(u"pdfinfo"_s, {pdf}).contains(QRegularExpression(u"Pages:\\s+%1\\n"_s.arg(pages))), true);
    // Each ticked card's number and holder, down the first column, then the
    // second: 18.99 mm and 12.7 mm margins, labels of 95.25 x 50.8 mm.
    for (qsizetype n = 0; n < ticked.size(); ++n) {
        const int item = ticked[n];
        const QString number = d.GrdRel.cell(5, item).trimmed();
        // Ten labels a page, five down each column. For example, n = 7 gives page 1, column 1, row
        // 2: left = 18.99 + 95.25 + 3.4 = 117.64 mm, top = 12.7 + 101.6 = 114.3 mm, and the number
        // is expected about 146.8 mm down.
        const int page = int(n / 10) + 1, column = int(n % 10 / 5), row = int(n % 5);
        const double left = 18.99 + column * 95.25 + 3.4, top = 12.7 + row * 50.8;
        const auto w = findText(words, page, number);
        QVERIFY2(w, qPrintable(number));
        QVERIFY2(std::abs(w->left - left) < kTolerance, qPrintable(u"%1 at x %2"_s.arg(number).arg(w->left)));
        QVERIFY2(w->top > top + 32.5 - kTolerance && w->top < top + 32.5 + 1.5,
                 qPrintable(u"%1 at y %2"_s.arg(number).arg(w->top)));
        // The holder's name may print more than once, so any occurrence at the label's left edge
        // and 38.1 mm below its top is enough.
        const QList<Word> holders = findAll(words, page, d.GrdRel.cell(8, item).trimmed());
        QVERIFY(std::any_of(holders.begin(), holders.end(), [&](const Word& h) {
            return std::abs(h.left - left) < kTolerance && h.top > top + 38.1 - kTolerance &&
                   h.top < top + 38.1 + 1.5;
        }));
    }
    // Nothing else prints: no card of an unticked item.
    QSet<QString> printedCards;
    // Words shaped as four groups of four digits separated by dots are taken as card numbers.
    // Their count must equal the ticked count, which is 0 for "none".
    static const QRegularExpression cardNumber(u"^\\d{4}\\.\\d{4}\\.\\d{4}\\.\\d{4}$"_s);
    for (const Word& w : words) {
        if (cardNumber.match(w.text).hasMatch())
            printedCards.insert(w.text);
    }
    QCOMPARE(printedCards.size(), ticked.size());
}

QTEST_MAIN(TestEndToEndLists)
#include "tst_e2e_lists.moc"
