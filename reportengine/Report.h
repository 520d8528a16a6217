#pragma once

#include "reportengine/PreparedReport.h"
#include "reportengine/ReportModel.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace qre {

class ReportGenerator;
class ReportRun;

// Progress of long work (generation, PDF, printing): told the pages done so
// far, answers false to cancel it.
using Progress = std::function<bool(qsizetype pagesDone)>;

// While one lives, every generation and PDF that was given no progress of its
// own reports to it: the preview sets one around printing, whose generation
// runs through the report window's own code.
class ScopedProgress {
public:
    explicit ScopedProgress(Progress progress);
    ~ScopedProgress();
    ScopedProgress(const ScopedProgress&) = delete;
    ScopedProgress& operator=(const ScopedProgress&) = delete;
    static const Progress* current();

private:
    Progress m_progress;
    const Progress* m_outer;
};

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
    QString title; // the preview's window title, and a PDF's
    // The name a saved copy is offered under, without extension: the title
    // and the report's parameters ("Solicitações 11-2026"); empty: the title.
    QString fileName;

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

    // The rows the report was generated from, as received, for the preview's
    // CSV export; unset for a report that has no such rows.
    std::function<QList<QStringList>()> rowsProvider;

    // Called from onNeedData: ends the current page (page footer), starts
    // the next one and prints its page header, running the header band's
    // onBeforePrint now. The detail band of this call prints on the new
    // page. Ignored outside onNeedData.
    void newPage();

    // Generates the report without any window; nullopt when onBeforePrint
    // cancelled it or the progress (this one, or else the current
    // ScopedProgress) answered false.
    std::optional<PreparedReport> prepare(const Progress& progress = {});

    // Generates the report and writes it as PDF. False when cancelled or
    // when the file could not be written (error, when given, says why); a
    // cancelled export leaves no file.
    bool exportPdf(const QString& path, QString* error = nullptr, const Progress& progress = {});

    // Shows the preview dialog as soon as the first page is ready and goes
    // on generating in the event loop; returns when the operator closes the
    // preview. Printing from the preview generates the report again. Nothing
    // opens when onBeforePrint cancels.
    void preview(QWidget* parent = nullptr);

private:
    friend class ReportRun;
    template <typename T> T* findElement(const QString& name);

    std::vector<std::unique_ptr<Band>> m_bands;
    QHash<QString, std::pair<size_t, size_t>> m_elementIndex; // lower-case name -> band, element
    ReportGenerator* m_generator = nullptr;                   // set while generating
};

// One generation that goes on by steps, so that the preview shows the first
// pages while the rest is made in the event loop (no threads: the callbacks
// are the report window's own code).
class ReportRun {
public:
    explicit ReportRun(Report& report);
    ~ReportRun();
    ReportRun(const ReportRun&) = delete;
    ReportRun& operator=(const ReportRun&) = delete;

    Report& source() { return m_report; }
    // Runs the before-print callback; false when it cancelled the report.
    bool start();
    // Generates for about `milliseconds`, at least one row; false once the
    // report is finished.
    bool advance(int milliseconds);
    bool finished() const;
    // Pages that will not change any more (the last one may be in the making).
    qsizetype readyPages() const;
    PreparedReport& pages() { return *m_pages; }
    // Moves the pages to `to`, which receives the rest of the run.
    void moveOutput(PreparedReport& to);

private:
    Report& m_report;
    std::unique_ptr<PreparedReport> m_own;
    PreparedReport* m_pages;
    std::unique_ptr<ReportGenerator> m_generator;
};

} // namespace qre
