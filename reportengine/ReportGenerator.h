#pragma once

#include "reportengine/PreparedReport.h"
#include "reportengine/ReportModel.h"
#include "reportengine/TextMeasure.h"

#include <QHash>
#include <QList>

#include <vector>

namespace qre {

class Report;

// One generation of a report into prepared pages: runs the callbacks in the
// order Report documents and breaks pages and columns. Used by Report only.
class ReportGenerator {
public:
    ReportGenerator(Report& report, PreparedReport& out);

    // False when the report's before-print callback cancelled it.
    bool run();

    // The same generation by steps: start() runs the before-print callback
    // (false: cancelled), then each step() one need-data call and the detail
    // band it asks for, false once the last page is closed.
    bool start();
    bool step();
    bool finished() const { return m_done; }
    // Pages that will not change any more.
    qsizetype readyPages() const { return m_out->pages.size() - (m_pageOpen ? 1 : 0); }
    // Moves the pages made so far to `to`, which receives the rest.
    void moveOutput(PreparedReport& to);

    // Report::newPage() while this generation runs.
    void newPageRequested();

private:
    struct LabelLayout {
        quint16 font = 0;
        QList<TextLine> lines;
        QRectF box; // mm within the band, grown or fitted to the text
        // Lines cut to the box's width, ended with an ellipsis, by the index
        // of their line; empty when no line is cut.
        QList<QString> cutLines;
        double baselineDrop = 0.0; // mm a shrunk text is lowered to stay on its line
        bool clip = false;
    };
    struct BandLayout {
        double height = 0.0;
        std::vector<LabelLayout> labels; // one per label, in element order
    };

    bool bandWanted(Band* band);
    BandLayout layoutBand(const Band& band);
    LabelLayout layoutLabel(const Label& label);
    void fitToWidth(const Label& label, PreparedFont font, LabelLayout& laid, double& widest);
    void emitBand(const Band& band, const BandLayout& layout, QPointF origin, double limitY);
    void emitLabel(const Label& label, const LabelLayout& layout, QPointF origin, double limitY);
    void emitShape(const Shape& shape, QPointF origin, double limitY);
    void emitImage(const Image& image, QPointF origin, double limitY);

    void dropHiddenTexts(PreparedPage& page) const;
    void ensurePage();
    void beginPage();
    void endPage(bool last);
    void printFullWidth(Band* band);
    void printDetail(Band* band);
    void moveToNextColumn();
    double columnWidth() const;
    double bodyBottom() const; // mm: where the page footer's room begins

    void finish();

    Report& m_report;
    PreparedReport* m_out;
    TextMeasure m_measure;
    QHash<qint64, quint32> m_imageIndex;                   // picture cache key -> index
    std::vector<std::pair<FontSpec, quint16>> m_fontCache; // a label's font -> font index

    bool m_firstRow = true;
    bool m_done = false;
    bool m_inNeedData = false;
    bool m_pageOpen = false;
    int m_column = 0;
    double m_y = 0.0;          // mm from the paper's top: next band's top
    double m_columnTop = 0.0;  // where detail columns begin on this page
    bool m_columnUsed = false; // a detail band already stands in this column
};

} // namespace qre
