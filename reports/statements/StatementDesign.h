#pragma once

#include "net/QueryBuilder.h"
#include "net/Session.h"
#include "reports/common/GridReport.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

// The frame the monthly statements share, in millimetres from the band's
// left edge: boxes from kLeft, kWidth wide, amounts ending at kRight.
namespace statement {

constexpr double kLeft = 1.2;
constexpr double kWidth = 193.4;
constexpr double kRight = kLeft + kWidth - 1.2; // right edge of right-aligned values
constexpr double kInset = 1.2;                  // of labels from their box's left edge
constexpr double kStripHeight = 3.0;
constexpr double kTitleHeight = 7.0;

} // namespace statement

// What sets one monthly statement apart from the others: its paper, the
// boxes of its page header, its detail line and the columns of the answer
// that fill them. The rest is common: the boxed title (Arial 14 pt), each box
// under its silver caption strip, the strip over the column headings, the
// footer bar, and the names of the elements, numbered in the order the boxes
// come (QRShape2, QRLabel2, QRShape3 for the first box, and so on).
struct StatementDesign {
    static constexpr int kNoColumn = -1;

    // A value of the page header: its caption in a strip, the value in a box
    // below it, both aligned alike.
    struct Box {
        QString caption;
        QString label;
        int column = kNoColumn; // of the answer; none for a fixed value
        // mm; 0 takes an equal share of the width the row's other boxes leave.
        double width = 0.0;
        Qt::Alignment alignment = Qt::AlignLeft;
        QString text = {}; // a fixed value, where no column fills the box
    };
    // A row of boxes across the frame.
    struct Row {
        struct Measures {
            double top = 0.0;       // of the caption strips, mm from the band's top
            double boxHeight = 0.0; // mm
            double points = 12.0;   // of the values
        };
        Measures measures;
        QList<Box> boxes;
    };
    // A column of the detail line: its label and, over it, its heading.
    struct Column {
        QString heading;
        QString label;
        double left = 0.0;
        double width = 0.0;
        Qt::Alignment alignment = Qt::AlignLeft; // of the label and its heading
        int column = kNoColumn;                  // of the answer
        // A label made of two columns: `column`, the joiner, then `joined`.
        QString joiner = {};
        int joined = kNoColumn;
        bool wrapHeading = false; // the heading may take two lines
    };

    QString title; // of the report and of its boxed title
    qre::PaperSize paper = qre::PaperSize::Letter;
    double sideMargin = 10.0; // mm, left and right; top and bottom are 10
    bool printedWhenEmpty = true;

    double headerHeight = 0.0;
    QList<Row> rows;
    // The strip that names the detail lines, under the rows.
    struct Section {
        QString caption;
        double top = 0.0;
        double height = 0.0;
        double captionTop = 0.0;
    };
    Section section;
    // The strip of the column headings, from its top to the header's bottom.
    struct Headings {
        double top = 0.0;
        double captionTop = 0.0;
    };
    Headings headings;

    // A change in any of these columns starts a page.
    QList<int> keyColumns;

    // The detail band and its one line of labels, one a column.
    struct Line {
        double bandHeight = 5.0; // mm
        double top = 0.4;        // of the labels, mm from the band's top
        double height = 4.2;     // of the labels, mm
        double points = 10.0;
    };
    Line line;
    QList<Column> columns;

    // The value labels holding names and descriptions: too wide for their
    // box, they are cut at their end. Every other value (codes, numbers,
    // dates) prints smaller instead.
    QStringList freeTexts;
};

// The steps every statement shares, apart from the template below.
namespace statement {

// Page setup and the three bands of the design.
void buildLayout(qre::Report& report, const StatementDesign& design);
// The labels filled straight from a column: the header's, the detail line's.
GridReport::ColumnMap headerColumns(const StatementDesign& design);
GridReport::ColumnMap detailColumns(const StatementDesign& design);
// The columns by the captions over them, in print order; of a label joining
// two columns, the second is its heading and " (2)".
GridReport::ColumnMap columnNames(const StatementDesign& design);
// Fills the detail labels made of two columns from the row.
void joinColumns(qre::Report& report, const ReportGrid& grid, const StatementDesign& design, int row);

} // namespace statement

// A monthly statement: the report window class `Kind` derives from
// StatementReportKind<Kind, Params>, hands its design to the constructor and
// builds its query from monthQuery() (see GridReportKind; Params has `mes`
// and `ano`); layout, groups and labels follow from the design.
template <typename Kind, typename Params> class StatementReportKind : public GridReportKind<Kind, Params> {
    using Base = GridReportKind<Kind, Params>;

public:
    using ColumnMap = GridReport::ColumnMap;

protected:
    StatementReportKind(SiteAccess& site, Session& session, StatementDesign design)
        : Base(site, session)
        , m_design(std::move(design))
        , m_headerColumns(statement::headerColumns(m_design))
        , m_detailColumns(statement::detailColumns(m_design))
    {
        statement::buildLayout(this->QuickRep1, m_design);
        // The row just handed to the detail band.
        this->QuickRep1.band(qre::BandKind::Detail)->onBeforePrint = [this](qre::Band&, bool&) {
            statement::joinColumns(this->QuickRep1, this->GrdRel, m_design, this->state().rowCursor - 1);
        };
        this->connectCallbacks();
    }

    // The request as every statement begins it, in the server's order: the
    // report code, the month and year of reference, the provider. The
    // statement adds the rest.
    QueryBuilder monthQuery() const
    {
        const auto& s = this->state();
        return QueryBuilder(QStringLiteral("GerarRelatorio.php"))
            .add(u"TserCodigo", s.reportCode)
            .add(u"Mes", s.params.mes)
            .add(u"Ano", s.params.ano)
            .add(u"PrseCodigo", this->session().PrseCodigo);
    }

    QList<int> keyColumns() const override { return m_design.keyColumns; }
    ColumnMap headerColumns() const override { return m_headerColumns; }
    ColumnMap detailColumns() const override { return m_detailColumns; }
    ColumnMap columnNames() const override { return statement::columnNames(m_design); }

private:
    StatementDesign m_design;
    ColumnMap m_headerColumns;
    ColumnMap m_detailColumns;
};
