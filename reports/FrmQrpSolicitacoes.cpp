/*
 * Lays out the monthly requests report and tells GridReport how to feed it. The constructor sets
 * up a Letter portrait page and builds the three bands, and only then connects the callbacks,
 * which need the bands to exist. buildQuery makes the request from the shared parameters and the
 * login values. The column maps say which answer columns form the group key and which label each
 * column fills.
 */
#include "reports/FrmQrpSolicitacoes.h"

#include "net/QueryBuilder.h"
#include "net/Session.h"

using namespace Qt::Literals::StringLiterals;
using namespace qre;

namespace {

constexpr double kLeft = 1.2;    // the form's boxes, mm from the band's left
constexpr double kWidth = 193.4; // 140 + 53.4
constexpr double kBarHeight = 3.0;

const QString kTimes = u"Times New Roman"_s;

// Adds a label in Times New Roman at the given size. Every caption in this form goes through it
// except the title, which is set to Arial.
Label& caption(Band& band, const QString& name, double x, double y, double w, double h, const QString& text,
               double points, bool bold = false)
{
    Label& l = band.addLabel(name, QRectF(x, y, w, h), text);
    l.font = FontSpec{kTimes, points, bold, false};
    return l;
}

// A rectangle with silverFill set: the heading bars that sit above each box.
void silverBar(Band& band, const QString& name, double x, double y, double w, double h)
{
    band.addShape(name, ShapeKind::Rectangle, QRectF(x, y, w, h)).silverFill = true;
}

void box(Band& band, const QString& name, double x, double y, double w, double h)
{
    band.addShape(name, ShapeKind::Rectangle, QRectF(x, y, w, h));
}

} // namespace

TFrmQrpSolicitacoes::TFrmQrpSolicitacoes(SiteAccess& site, Session& session)
    : GridReport(site, session, moduleState())
{
    QuickRep1.title = u"Relatório de Solicitações por Mês"_s;
    QuickRep1.page.paper = PaperSize::Letter;
    QuickRep1.page.orientation = Orientation::Portrait;
    QuickRep1.page.topMargin = QuickRep1.page.bottomMargin = 10.0;
    QuickRep1.page.leftMargin = QuickRep1.page.rightMargin = 10.0;
    QuickRep1.page.columns = 1;
    QuickRep1.page.defaultFont = FontSpec{u"Arial"_s, 10.0, false, false};
    QuickRep1.page.pageHeaderOnFirstPage = true;
    QuickRep1.page.pageFooterOnLastPage = true;
    createPageHeader();
    createDetail();
    createPageFooter();
    connectCallbacks();
}

// A function-local static, created on the first call. Every window of this report kind shares this
// one state, and it outlives them.
GridReportState& TFrmQrpSolicitacoes::moduleState()
{
    static GridReportState state;
    return state;
}

void TFrmQrpSolicitacoes::createPageHeader()
{
    Band& b = QuickRep1.addBand(BandKind::PageHeader, u"QRBand1"_s, 43.9);
    // Drawn before the bars of rows 6 and 8, which cover them.
    caption(b, u"QRLabel20"_s, 132.3, 26.4, 20.0, 2.4, u"Data de  Atendimento"_s, 6);
    caption(b, u"QRLabel21"_s, 132.3, 34.3, 20.0, 2.4, u"Data de  Atendimento"_s, 6);

    // 1: title
    box(b, u"QRShape1"_s, kLeft, 0.0, kWidth, 7.0);
    Label& title =
        b.addLabel(u"QRLabel1"_s, QRectF(kLeft, 0.8, kWidth, 5.6), u"Relatório de Solicitações por Mês"_s);
    title.font = FontSpec{u"Arial"_s, 14, false, false};
    title.alignment = Qt::AlignHCenter;
    // 2, 3: provider
    silverBar(b, u"QRShape2"_s, kLeft, 7.0, kWidth, kBarHeight);
    // Captions start at 2.4 mm, which is 1.2 mm inside the boxes that start at kLeft.
    caption(b, u"QRLabel2"_s, 2.4, 7.3, 60.0, 2.4, u"Prestadora do Serviço"_s, 6);
    box(b, u"QRShape3"_s, kLeft, 10.0, kWidth, 7.5);
    // Left empty here; headerColumns maps column 0 of the group's first row to it.
    caption(b, u"LblPrseRazaoSocial"_s, 2.4, 10.6, 190.0, 6.4, QString(), 16);
    // 4, 5: client company and CNPJ
    silverBar(b, u"QRShape4"_s, kLeft, 17.5, 140.0, kBarHeight);
    caption(b, u"QRLabel3"_s, 2.4, 17.8, 60.0, 2.4, u"Empresa Cliente"_s, 6);
    silverBar(b, u"QRShape5"_s, kLeft + 140.0, 17.5, 53.4, kBarHeight);
    caption(b, u"QRLabel4"_s, kLeft + 141.2, 17.8, 30.0, 2.4, u"CNPJ"_s, 6);
    box(b, u"QRShape6"_s, kLeft, 20.5, 140.0, 5.5);
    caption(b, u"LblPejuRazaoSocial"_s, 2.4, 20.9, 137.0, 4.8, QString(), 12);
    box(b, u"QRShape7"_s, kLeft + 140.0, 20.5, 53.4, 5.5);
    caption(b, u"LblPejuCnpj"_s, kLeft + 141.2, 20.9, 51.0, 4.8, QString(), 12);
    // 6, 7: month and year
    silverBar(b, u"QRShape8"_s, kLeft, 26.0, kWidth, kBarHeight);
    caption(b, u"QRLabel5"_s, 2.4, 26.3, 60.0, 2.4, u"Mês/Ano de Solicitação"_s, 6);
    box(b, u"QRShape9"_s, kLeft, 29.0, kWidth, 5.0);
    caption(b, u"LblSoliMesAno"_s, 2.4, 29.6, 190.0, 4.0, QString(), 10);
    // 8: column headings in two lines
    silverBar(b, u"QRShape10"_s, kLeft, 34.0, kWidth, 6.6);
    caption(b, u"QRLabel6"_s, 2.4, 34.4, 9.0, 2.4, u"Número"_s, 6);
    caption(b, u"QRLabel7"_s, 11.6, 34.4, 28.0, 2.4, u"Data da Solicitação"_s, 6);
    caption(b, u"QRLabel8"_s, 40.0, 34.4, 27.0, 2.4, u"Data Atendimento"_s, 6);
    caption(b, u"QRLabel9"_s, 68.0, 34.4, 25.0, 2.4, u"Nún. Cartão de Operação"_s, 6);
    caption(b, u"QRLabel10"_s, 93.1, 34.4, 60.0, 2.4, u"Tipo do serviço solicitado"_s, 6);
    caption(b, u"QRLabel11"_s, 2.4, 37.5, 60.0, 2.4, u"Descrição"_s, 6);
    caption(b, u"QRLabel12"_s, 93.1, 37.5, 60.0, 2.4, u"Resposta à solicitação"_s, 6);
}

void TFrmQrpSolicitacoes::createDetail()
{
    // 8.7 mm high: a first line of bold fields at 0.6 mm and a second line at 4.6 mm for the
    // description and the reply.
    Band& b = QuickRep1.addBand(BandKind::Detail, u"QRBand2"_s, 8.7);
    caption(b, u"LblSoliNumero"_s, 1.6, 0.6, 9.0, 3.4, QString(), 8, true);
    caption(b, u"LblSoliData"_s, 11.6, 0.6, 20.0, 3.4, QString(), 8, true).autoSize = true;
    caption(b, u"LblSoliDataAtendimento"_s, 39.2, 0.6, 27.0, 3.4, QString(), 8, true);
    caption(b, u"LblCaopNumero"_s, 68.3, 0.6, 24.0, 3.4, QString(), 8, true).autoSize = true;
    caption(b, u"LblTserNome"_s, 93.4, 0.6, 100.3, 3.4, QString(), 8, true);
    // Description and reply are the only fields of the second line, and the only ones set to wrap
    // and stretch.
    for (const auto& [name, x, w] :
         {std::tuple{u"LblSoliDescricao"_s, 1.6, 91.0}, std::tuple{u"LblSoliResposta"_s, 93.1, 100.8}}) {
        Label& l = caption(b, name, x, 4.6, w, 3.4, QString(), 8);
        l.wordWrap = true;
        l.autoStretch = true;
    }
}

void TFrmQrpSolicitacoes::createPageFooter()
{
    Band& b = QuickRep1.addBand(BandKind::PageFooter, u"QRBand3"_s, 4.0);
    silverBar(b, u"QRShape11"_s, kLeft, 0.5, kWidth, 3.0);
}

// Reads the parameters from the shared state, so a run uses what was last stored there. CaopNumero
// is sent only when set, which limits the report to one operator card.
QString TFrmQrpSolicitacoes::buildQuery() const
{
    const GridReportState& s = moduleState();
    return QueryBuilder(u"GerarRelatorio.php"_s)
        .add(u"RelCodigo", s.reportCode)
        .add(u"Mes", s.params.value(u"Mes"_s))
        .add(u"Ano", s.params.value(u"Ano"_s))
        .add(u"PrseCodigo", session().PrseCodigo)
        .add(u"PejuCodigo", session().PejuCodigo)
        .addIfNotEmpty(u"CaopNumero", s.params.value(u"CaopNumero"_s))
        .toString();
}

// Provider, company, CNPJ and month: a change in any of these four columns starts a new group, and
// so a new page.
QList<int> TFrmQrpSolicitacoes::keyColumns() const
{
    return {0, 1, 2, 3};
}

// The same four key columns, shown in the page header from the group's first row.
GridReport::ColumnMap TFrmQrpSolicitacoes::headerColumns() const
{
    return {{0, u"LblPrseRazaoSocial"_s},
            {1, u"LblPejuRazaoSocial"_s},
            {2, u"LblPejuCnpj"_s},
            {3, u"LblSoliMesAno"_s}};
}

// Listed by column, not by position: column 6 fills the label at 68.3 mm, which comes after the
// label at 39.2 mm that column 8 fills.
GridReport::ColumnMap TFrmQrpSolicitacoes::detailColumns() const
{
    return {{4, u"LblSoliNumero"_s},          {5, u"LblSoliData"_s},
            {6, u"LblCaopNumero"_s},          {7, u"LblTserNome"_s},
            {8, u"LblSoliDataAtendimento"_s}, {9, u"LblSoliDescricao"_s},
            {10, u"LblSoliResposta"_s}};
}
