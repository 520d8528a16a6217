/*
 * Prints one card label per ticked item. Need-data walks every item of the list in order, and the
 * detail band's before-print skips unticked items and fills the captions from the matching grid
 * row. The two-column Letter page holds five 50.8 mm labels per column: 279.4 − 12.7 − 7.05 =
 * 259.65 mm, and 259.65 / 50.8 ≈ 5.1.
 */
#include "reports/cards/FrmQrpCartoesCreditoProvisorio.h"

#include "reports/common/ReportFrame.h"
#include "reports/common/ReportPreview.h"
#include "reports/protocol/ReportGrid.h"
#include "util/Controls.h"
#include "util/Conversions.h"

using namespace Qt::Literals::StringLiterals;
using namespace qre;

// Outside any namespace, as the resource initialiser requires.
static void initResources()
{
    Q_INIT_RESOURCE(cards);
}

TFrmQrpCartoesCreditoProvisorio::TFrmQrpCartoesCreditoProvisorio(const ReportGrid& grid,
                                                                 const TCheckListBox& cards)
    : m_grid(grid)
    , m_cards(cards)
{
    QuickRep1.title = u"Cartões de Crédito Provisorio"_s;
    PageSetup& page = QuickRep1.page;
    page.paper = PaperSize::Letter;
    page.orientation = Orientation::Portrait;
    page.topMargin = 12.7;
    page.bottomMargin = 7.05;
    page.leftMargin = 18.99;
    // The printable width is 215.9 − 18.99 − 6.35 = 190.56 mm, so each column is 95.28 mm. The
    // fields end at 3.4 + 87.8 = 91.2 mm, inside that.
    page.rightMargin = 6.35;
    page.columns = 2;
    page.columnSpacing = 0.0;
    page.defaultFont = FontSpec{u"Arial"_s, 12.0, false, false};
    createLabel();
    QuickRep1.onBeforePrint = [this](Report& report, bool& printReport) {
        QuickRep1BeforePrint(report, printReport);
    };
    QuickRep1.onNeedData = [this](Report&, bool& moreData) { QuickRep1NeedData(moreData); };
    QuickRep1.band(BandKind::Detail)->onBeforePrint = [this](Band& band, bool& printBand) {
        QRBand2BeforePrint(band, printBand);
    };
}

QImage TFrmQrpCartoesCreditoProvisorio::picture()
{
    initResources();
    // Loaded once, on the first call, after the resources are registered.
    static const QImage image(u":/reports/cartao-provisorio.png"_s);
    return image;
}

void TFrmQrpCartoesCreditoProvisorio::createLabel()
{
    ReportFrame f(QuickRep1.addBand(BandKind::Detail, u"QRBand2"_s, 50.8), u"Arial"_s);
    f.band().addImage(u"QRImage1"_s, {72.8, 4.2, 19.1, 18.3}, picture());
    f.label(u"LblPejuRazaoSocial"_s, {3.4, 4.8, 66.7, 15.3}, FontSpec{u"Arial"_s, 12, true, true}).wordWrap =
        true;
    // A card number is never cut: it has the card's width, and prints
    // smaller past that.
    shrinkToFit(f.label(u"LblCacrNumero"_s, {3.4, 32.5, 87.8, 5.3}, 12));
    f.label(u"LblCacrRespNome"_s, {3.4, 38.1, 87.8, 5.3}, 12);
    shrinkToFit(f.label(u"LblCacrDataBloqueio"_s, {3.4, 43.7, 87.8, 5.3}, 12));
}

// Resets the walk so every run starts again at the first item.
void TFrmQrpCartoesCreditoProvisorio::QuickRep1BeforePrint(Report&, bool&)
{
    m_nextItem = 0;
    m_item = -1;
}

// With three items, calls 1 to 3 set m_item to 0, 1 and 2, and the fourth call answers false.
void TFrmQrpCartoesCreditoProvisorio::QuickRep1NeedData(bool& moreData)
{
    moreData = m_nextItem < m_cards.count();
    if (moreData)
        m_item = m_nextItem++;
}

void TFrmQrpCartoesCreditoProvisorio::QRBand2BeforePrint(Band&, bool& printBand)
{
    // An unticked card's label is left out and takes no room.
    printBand = m_cards.isChecked(m_item);
    if (!printBand)
        return;
    // Trimmed cells of the grid row whose index is the current item's.
    const auto cell = [this](int col) { return trimText(m_grid.cell(col, m_item)); };
    QuickRep1.setCaption(u"LblPejuRazaoSocial"_s, cell(2));
    QuickRep1.setCaption(u"LblCacrNumero"_s, cell(5));
    QuickRep1.setCaption(u"LblCacrRespNome"_s, cell(8));
    // An empty block date leaves the caption empty instead of printing the prefix alone.
    const QString blocked = cell(6);
    QuickRep1.setCaption(u"LblCacrDataBloqueio"_s,
                         blocked.isEmpty() ? QString() : u"Cartão Bloqueado na data: "_s + blocked);
}

void TFrmQrpCartoesCreditoProvisorio::preview(QWidget* parent)
{
    ReportPreview<TFrmQrpCartoesCreditoProvisorio>::open(*this, parent);
}
