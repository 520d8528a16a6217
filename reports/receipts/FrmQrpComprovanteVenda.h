#pragma once

#include "reportengine/Report.h"
#include "reports/protocol/ReportGrid.h"

#include <QString>

class QWidget;
class SiteAccess;
struct Session;

// The receipt of one card transaction: two identical copies side by side on
// one A4 page, with the sale wording or, when the server gives a reversal
// moment, the reversal wording. Every generation (the preview, and again
// printing from it) asks the server anew.
class TFrmQrpComprovanteVenda {
public:
    static constexpr auto kReportCode = u"0032";

    // Kept from one receipt to the next, shared by every window.
    struct State {
        QString tranCodigo; // as typed, blanks included
        QString reportCode;
        QString query;
        qint32 rowCursor = 0;
    };
    static State& moduleState();
    // The transaction of the next receipt.
    static void setParams(const QString& tranCodigo);

    TFrmQrpComprovanteVenda(SiteAccess& site, Session& session);
    TFrmQrpComprovanteVenda(const TFrmQrpComprovanteVenda&) = delete;
    TFrmQrpComprovanteVenda& operator=(const TFrmQrpComprovanteVenda&) = delete;

    qre::Report QuickRep1;
    ReportGrid GrdRel;

    void QuickRep1BeforePrint(qre::Report& report, bool& printReport);
    void QuickRep1NeedData(bool& moreData);

    // Opens the preview and returns when it closes; what "preview" means
    // is ReportPreview<TFrmQrpComprovanteVenda>'s.
    void preview(QWidget* parent = nullptr);

    // The right copy stands this far (mm) right of the left one: 380 report pixels.
    static constexpr double kCopyOffset = 380 * qre::kMmPerReportPixel;
    // The signature line's width when drawn: 261 report pixels.
    static constexpr double kSignatureWidth = 261 * qre::kMmPerReportPixel;

private:
    void createTitleBand();
    // Fills one copy; suffix is "" for the left copy, "2" for the right.
    void fillCopy(int row, const QString& suffix, const QString& signatureLine);

    SiteAccess& m_site;
    Session& m_session;
};
