/*
 * Defines the card-transaction receipt. The constructor sets up an A4 page and builds a single
 * title band, drawing the left copy and then the right copy from the kLabels table. Before each
 * generation, QuickRep1BeforePrint sends the query built from the shared State, loads the answer
 * into GrdRel and resets the row cursor. QuickRep1NeedData then fills both copies from the
 * cursor's row. Because State is static, setParams must run before preview(), and every report
 * object sees the same transaction.
 */
#include "reports/receipts/FrmQrpComprovanteVenda.h"

#include "net/QueryBuilder.h"
#include "net/Session.h"
#include "net/SiteAccess.h"
#include "reports/common/GridReport.h"
#include "reports/common/ReportFrame.h"
#include "reports/common/ReportPreview.h"
#include "util/Conversions.h"
#include "util/Messages.h"

#include <algorithm>
#include <string_view>

using namespace Qt::Literals::StringLiterals;
using namespace qre;

namespace {

// One label of the left copy; the right copy repeats it kCopyOffset further
// right under its own name.
struct CopyLabel {
    // name is the left copy's label and name2 the right's. fillCopy reaches the right one as name
    // plus "2", so every label that fillCopy sets has name2 equal to name + "2".
    const char16_t* name;
    const char16_t* name2;
    // Top, left, width and height in millimetres from the band's top-left corner, for the left
    // copy. The right copy adds kCopyOffset to left.
    double top, left, width, height; // mm
    double points;
    bool bold;
    Qt::Alignment alignment;
    // Empty for the labels that fillCopy fills from the answer.
    const char16_t* text = u""; // fixed caption
    bool wrap = false;
    bool fitText = false; // the width follows the text
};

constexpr Qt::Alignment kLeft = Qt::AlignLeft;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight;

// Top to bottom, as the receipt is drawn.
const CopyLabel kLabels[] = {
    {u"QRLabel1", u"QRLabel3", 0.8, 3.7, 92.6, 9.8, 24, true, kCentre, u"QARN"},
    {u"QRLabel2", u"QRLabel5", 9.3, 3.7, 92.6, 4.5, 10, true, kCentre, u"QARN CONSULTORIA LTDA"},
    {u"QRLabel12", u"QRLabel19", 15.3, 3.7, 92.6, 4.5, 10, true, kCentre, u"NÚMERO DO CARTÃO"},
    {u"LblCacrNumero", u"LblCacrNumero2", 19.8, 3.7, 92.6, 4.5, 10, false, kCentre},
    {u"LblDadosConveniada", u"LblDadosConveniada2", 27.3, 3.7, 92.6, 20.6, 10, false, kLeft, u"", true},
    {u"LblTituloTransacao", u"LblTituloTransacao2", 49.2, 4.0, 53.4, 4.5, 10, true, kLeft},
    {u"LblTranCodigo", u"LblTranCodigo2", 49.2, 59.5, 34.4, 4.5, 10, false, kLeft},
    // Fits its text: in the report font the caption is a little wider than 29.6 mm.
    {u"QRLabel7", u"QRLabel15", 53.7, 4.0, 29.6, 4.5, 10, true, kLeft, u"AUTENTICAÇÃO:", false, true},
    {u"LblTranAutenticacao", u"LblTranAutenticacao2", 53.7, 59.5, 34.4, 4.5, 10, false, kLeft},
    {u"QRLabel8", u"QRLabel16", 58.2, 4.0, 30.0, 4.5, 10, true, kLeft, u"DATA/HORA:", false, true},
    {u"LblTranDataHora", u"LblTranDataHora2", 58.2, 59.5, 34.4, 4.5, 10, false, kLeft},
    {u"LblTituloDataEstorno", u"LblTituloDataEstorno2", 62.7, 4.0, 50.0, 4.5, 10, true, kLeft, u"", false,
     true},
    {u"LblDataEstorno", u"LblDataEstorno2", 62.7, 59.5, 34.4, 4.5, 10, false, kLeft},
    {u"LblTtranNome", u"LblTtranNome2", 68.3, 3.7, 92.6, 6.1, 14, true, kCentre},
    {u"QRLabel4", u"QRLabel10", 77.8, 3.7, 22.0, 6.1, 14, true, kLeft, u"TOTAL:"},
    {u"LblTranValor", u"LblTranValor2", 77.8, 65.9, 30.4, 6.1, 14, true, kRight},
    {u"LblEstornoNome", u"LblEstornoNome2", 88.4, 3.7, 92.6, 4.5, 10, true, kCentre},
    {u"LblAssoNome", u"LblAssoNome2", 108.5, 3.7, 92.6, 8.5, 10, false, kCentre, u"", true},
    {u"LblConfira", u"LblConfira2", 119.1, 3.7, 92.6, 9.3, 10, false, kCentre, u"", true},
    {u"LblDocFiscal", u"LblDocFiscal2", 128.9, 3.7, 92.6, 4.5, 10, false, kCentre},
};

// The codes, numbers, dates and the kind of sale print smaller when wider
// than their place; the other texts are cut at their end.
const char16_t* const kShrunk[] = {u"LblCacrNumero",   u"LblTranCodigo",  u"LblTranAutenticacao",
                                   u"LblTranDataHora", u"LblDataEstorno", u"LblTtranNome",
                                   u"LblTranValor"};

// Also the length of the dotted line between the copies.
constexpr double kBandHeight = 136.8;
constexpr double kBandWidth = 200.0;
// The dotted line is drawn 1 mm wide, from 99.2 to 100.2 mm.
constexpr double kDottedLineX = 99.7;
// Only its position counts: createTitleBand replaces the 69.1 mm width with kSignatureWidth.
constexpr QRectF kSignatureLine{15.3, 106.4, 69.1, 0.8};

} // namespace

// One State for the whole run, shared by every receipt object.
TFrmQrpComprovanteVenda::State& TFrmQrpComprovanteVenda::moduleState()
{
    static State s;
    return s;
}

void TFrmQrpComprovanteVenda::setParams(const QString& tranCodigo)
{
    State& s = moduleState();
    s.tranCodigo = tranCodigo;
    // Set again on every call, so State always carries this report's code alongside the
    // transaction.
    s.reportCode = QString::fromUtf16(kReportCode);
}

TFrmQrpComprovanteVenda::TFrmQrpComprovanteVenda(SiteAccess& site, Session& session)
    : m_site(site)
    , m_session(session)
{
    QuickRep1.title = u"Comprovante de venda"_s;
    PageSetup& page = QuickRep1.page;
    page.paper = PaperSize::A4;
    page.orientation = Orientation::Portrait;
    page.topMargin = page.bottomMargin = 10.0;
    page.leftMargin = page.rightMargin = 5.0;
    page.columns = 2;
    page.columnSpacing = 0.0;
    page.defaultFont = FontSpec{u"Times New Roman"_s, 10.0, false, false};
    createTitleBand();
    // The callbacks capture this. A copy would leave them bound to the original, which is why the
    // class deletes copying.
    QuickRep1.onBeforePrint = [this](Report& report, bool& printReport) {
        QuickRep1BeforePrint(report, printReport);
    };
    QuickRep1.onNeedData = [this](Report&, bool& moreData) { QuickRep1NeedData(moreData); };
}

void TFrmQrpComprovanteVenda::createTitleBand()
{
    ReportFrame f(QuickRep1.addBand(BandKind::Title, u"TitleBand1"_s, kBandHeight));
    // Two passes: offset 0 with the left names, then kCopyOffset with the right names. The shared
    // dotted line is added only in the first pass.
    for (const auto& [suffixOffset, right] : {std::pair{0.0, false}, std::pair{kCopyOffset, true}}) {
        for (const CopyLabel& c : kLabels) {
            const QString name = QString::fromUtf16(right ? c.name2 : c.name);
            Label& l = f.label(name, {c.left + suffixOffset, c.top, c.width, c.height}, c.points, c.bold,
                               c.alignment, QString::fromUtf16(c.text));
            l.wordWrap = c.wrap;
            l.autoSize = c.fitText;
            // The comparison uses the left name, so the right copy's twin of a shrunk label
            // shrinks too.
            const auto isShrunk = [&c](const char16_t* n) { return std::u16string_view(n) == c.name; };
            if (std::ranges::any_of(kShrunk, isShrunk))
                shrinkToFit(l);
        }
        Shape& signature = f.band().addShape(right ? u"QRShp2"_s : u"QRShp1"_s, ShapeKind::HorizontalLine,
                                             kSignatureLine.translated(suffixOffset, 0));
        // The width here overrides kSignatureLine's width. fillCopy later sets it to 0 for a
        // reversal and back for a sale.
        signature.rect.setWidth(kSignatureWidth);
        if (!right) {
            // Between the copies, over the band's whole height.
            Shape& line = f.band().addShape(u"QRShp3"_s, ShapeKind::VerticalLine,
                                            {kDottedLineX - 0.5, 0.0, 1.0, kBandHeight});
            line.penStyle = Qt::DotLine;
        }
    }
    // 96.3 mm is the right edge of the widest left labels: 3.7 + 92.6.
    static_assert(kCopyOffset + 96.3 <= kBandWidth, "the right copy fits the band");
}

void TFrmQrpComprovanteVenda::QuickRep1BeforePrint(Report&, bool& printReport)
{
    State& s = moduleState();
    s.query = QueryBuilder(u"GerarRelatorio.php"_s)
                  .add(u"TserCodigo", s.reportCode)
                  .add(u"TranCodigo", s.tranCodigo)
                  .add(u"PrseCodigo", m_session.PrseCodigo)
                  .toString();
    // Runs on every generation, so printing from the preview asks the server again. On failure the
    // cursor is set to -1 and the print is cancelled.
    if (!loadReportAnswer(m_site, m_session.ListaResposta, s.query, GrdRel)) {
        s.rowCursor = -1;
        printReport = false;
        return;
    }
    s.rowCursor = 0;
}

void TFrmQrpComprovanteVenda::QuickRep1NeedData(bool& moreData)
{
    State& s = moduleState();
    const qint32 r = s.rowCursor;
    // With a failed load nothing is filled, and moreData stays as the caller set it.
    if (r < 0)
        return;
    // Trace with 1 grid row: the first call fills row 0, sets the cursor to 1 and, since 1 >= 1,
    // sets moreData. The second call sees r = 1, fills nothing, sets the cursor to 2 and leaves
    // moreData alone.
    if (r < GrdRel.rowCount()) {
        fillCopy(r, QString(), u"QRShp1"_s);
        fillCopy(r, u"2"_s, u"QRShp2"_s);
    }
    s.rowCursor = r + 1;
    if (GrdRel.rowCount() >= s.rowCursor)
        moreData = true;
}

void TFrmQrpComprovanteVenda::fillCopy(int row, const QString& suffix, const QString& signatureLine)
{
    // Cells are trimmed, and a column the answer lacks reads as empty.
    auto cell = [&](int col) { return trimText(GrdRel.cell(col, row)); };
    auto set = [&](const QString& name, const QString& text) { QuickRep1.setCaption(name + suffix, text); };
    // A non-empty column 9, the reversal moment, switches the whole copy to the reversal wording.
    const bool reversal = !cell(9).isEmpty();
    // Carriage returns break the wrapped merchant details into four lines: cell 1, then cells 2
    // and 3 joined by ", ", then cell 4, then cell 5.
    const QChar cr(13);

    set(u"LblTituloTransacao"_s, reversal ? u"ESTORNO DA TRANSAÇÃO:"_s : u"TRANSAÇÃO:"_s);
    set(u"LblTituloDataEstorno"_s, reversal ? u"DATA/HORA DO ESTORNO:"_s : QString());
    // A width of 0 hides the signature line for a reversal. The sale branch restores it, since the
    // same shapes are reused on every generation.
    if (Shape* line = QuickRep1.shape(signatureLine))
        line->rect.setWidth(reversal ? 0.0 : kSignatureWidth);
    set(u"LblEstornoNome"_s, reversal ? cell(12) : u"RECONHEÇO E PAGAREI A IMPORTÂNCIA ACIMA"_s);
    set(u"LblConfira"_s, reversal ? u"A TRANSAÇÃO DE VENDA INDICADA NESTE DOCUMENTO FICA CANCELADA"_s
                                  : u"CONFIRA A ASSINATURA"_s);
    set(u"LblDocFiscal"_s, reversal ? QString() : u"ESTE DOCUMENTO NÃO É FISCAL"_s);
    set(u"LblCacrNumero"_s, cell(0));
    set(u"LblDadosConveniada"_s, cell(1) + cr + cell(2) + u", "_s + cell(3) + cr + cell(4) + cr + cell(5));
    set(u"LblTranCodigo"_s, cell(6));
    set(u"LblTranAutenticacao"_s, cell(7));
    set(u"LblTranDataHora"_s, cell(8));
    set(u"LblDataEstorno"_s, reversal ? cell(9) : QString());
    set(u"LblTtranNome"_s, reversal ? u"ESTORNO DE "_s + cell(10) : cell(10));
    set(u"LblTranValor"_s, cell(11));
    set(u"LblAssoNome"_s, reversal ? QString() : cell(12));
}

void TFrmQrpComprovanteVenda::preview(QWidget* parent)
{
    ReportPreview<TFrmQrpComprovanteVenda>::open(*this, parent);
}
