#pragma once

#include "reportengine/PreparedReport.h"
#include "reportengine/ReportModel.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace qre {

class ReportGenerator;

// A banded report filled through callbacks, one per report window
// (`QuickRep1`). The window adds the bands and their elements once, sets the
// callbacks and calls preview(); the callbacks change captions while the
// report is generated.
//
// Generation, every time (the preview, and again for printing):
//  1. onBeforePrint(report, printReport), printReport true on entry; false
//     cancels: no pages, no preview.
//  2. onNeedData(report, moreData): moreData is true before the first call
//     and false before every later call. The first call comes before any
//     band of the first page. Each call that leaves moreData true is
//     followed by one print of the detail band, then the next call; a call
//     that leaves it false ends the detail rows. Without onNeedData there are
//     no detail rows.
//  3. The first page begins when its first band prints: the page header
//     (when pageHeaderOnFirstPage), then the title band. A detail band that
//     does not fit moves to the next column, or ends the page: page footer,
//     new page, page header. The last page gets the page footer when
//     pageFooterOnLastPage. A report is printed even when empty: one page.
// Each band's onBeforePrint runs just before that band prints and may
// leave it out.
//
// A report window, in short:
//   QuickRep1.page.paper = qre::PaperSize::Letter;
//   qre::Band& header = QuickRep1.addBand(qre::BandKind::PageHeader, u"QRBand1"_s, 43.9);
//   header.addShape(u"QRShape1"_s, qre::ShapeKind::Rectangle, {1.3, 0, 193.1, 3.7}).silverFill = true;
//   header.onBeforePrint = [this](qre::Band& band, bool&) { ... };
//   qre::Label& numero = QuickRep1.addBand(qre::BandKind::Detail, u"QRBand2"_s, 8.7)
//                            .addLabel(u"LblSoliNumero"_s, {1.6, 0.3, 9.0, 3.4});
//   numero.font = {u"Times New Roman"_s, 8.0, true, false};
//   QuickRep1.onBeforePrint = [this](qre::Report&, bool& printReport) { ... };
//   QuickRep1.onNeedData = [this](qre::Report& sender, bool& moreData) {
//       ... sender.newPage(); sender.setCaption(u"LblSoliNumero"_s, cell); moreData = true; };
//   QuickRep1.preview();
class Report {
public:
    Report();
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    PageSetup page;
    QString title; // the preview's window title

    // One band of each kind is printed; the reference stays valid for the
    // report's life.
    Band& addBand(BandKind kind, const QString& name, double heightMm);
    Band* band(BandKind kind);
    Band* band(const QString& name); // without regard to case
    const std::vector<std::unique_ptr<Band>>& bands() const { return m_bands; }

    // Elements of any band by name, without regard to case; nullptr when
    // there is none. A pointer stays valid until an element is added to its band.
    Label* label(const QString& name);
    Shape* shape(const QString& name);
    Image* image(const QString& name);
    // Sets a label's caption; false when there is no such label.
    bool setCaption(const QString& labelName, const QString& caption);

    std::function<void(Report& report, bool& printReport)> onBeforePrint;
    std::function<void(Report& report, bool& moreData)> onNeedData;

    // Called from onNeedData: ends the current page (page footer), starts
    // the next one and prints its page header, running the header band's
    // onBeforePrint now. The detail band of this call prints on the new
    // page. Ignored outside onNeedData.
    void newPage();

    // Generates the report without any window; nullopt when onBeforePrint
    // cancelled it.
    std::optional<PreparedReport> prepare();

    // Generates the report and writes it as PDF. False when cancelled or
    // when the file could not be written (error, when given, says why).
    bool exportPdf(const QString& path, QString* error = nullptr);

    // Generates the report and shows it in the preview dialog; returns when
    // the operator closes the preview. Printing from the preview generates
    // the report again. Nothing opens when onBeforePrint cancels.
    void preview(QWidget* parent = nullptr);

private:
    template <typename T> T* findElement(const QString& name);

    std::vector<std::unique_ptr<Band>> m_bands;
    QHash<QString, std::pair<size_t, size_t>> m_elementIndex; // lower-case name -> band, element
    ReportGenerator* m_generator = nullptr;                   // set while generating
};

} // namespace qre
