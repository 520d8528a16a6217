#pragma once

#include "reportengine/Report.h"

#include <QImage>

class ReportGrid;
class TCheckListBox;

// The provisional credit-card labels: Letter sheets of two columns of five
// labels, one label per ticked item of the card list, filled down the first
// column, then the second. Item i of the list stands for row i of the grid;
// both belong to the dialog, which stays open behind the preview and must
// outlive this window.
class TFrmQrpCartoesCreditoProvisorio {
public:
    TFrmQrpCartoesCreditoProvisorio(const ReportGrid& grid, const TCheckListBox& cards);
    TFrmQrpCartoesCreditoProvisorio(const TFrmQrpCartoesCreditoProvisorio&) = delete;
    TFrmQrpCartoesCreditoProvisorio& operator=(const TFrmQrpCartoesCreditoProvisorio&) = delete;

    qre::Report QuickRep1;

    void QuickRep1BeforePrint(qre::Report& report, bool& printReport);
    void QuickRep1NeedData(bool& moreData);
    void QRBand2BeforePrint(qre::Band& band, bool& printBand);

    // The card picture on every label, 160 x 159.
    static QImage picture();

    // Opens the preview and returns when it closes; what "preview" means
    // is ReportPreview<TFrmQrpCartoesCreditoProvisorio>'s.
    void preview(QWidget* parent = nullptr);

private:
    void createLabel();

    const ReportGrid& m_grid;
    const TCheckListBox& m_cards;
    int m_nextItem = 0; // the item the next need-data call hands on
    int m_item = -1;    // the item of the label being printed
};
