/*
 * Drives every grid report. connectCallbacks wires the engine's callbacks to the virtual handlers.
 * QuickRep1BeforePrint loads the script's answer into GrdRel unless it is already there, then
 * resets the walk. QuickRep1NeedData hands the detail band one row per call and starts a new page
 * on each change of group key. QRBand1BeforePrint fills the page header from the group's first
 * row. The cursor, keys and header row live in the GridReportState passed by reference, which
 * GridReportKind shares among all windows of a kind.
 */
#include "reports/common/GridReport.h"

#include "net/Session.h"
#include "net/SiteAccess.h"
#include "reports/common/ReportPreview.h"
#include "reports/protocol/ReportAnswer.h"
#include "util/Conversions.h"
#include "util/Messages.h"

using namespace Qt::Literals::StringLiterals;

GridReport::GridReport(SiteAccess& site, Session& session, GridReportState& state)
    : m_site(site)
    , m_session(session)
    , m_state(state)
{
}

GridReport::~GridReport() = default;

void GridReport::connectCallbacks()
{
    QuickRep1.onBeforePrint = [this](qre::Report& report, bool& printReport) {
        QuickRep1BeforePrint(report, printReport);
    };
    QuickRep1.onNeedData = [this](qre::Report&, bool& moreData) { QuickRep1NeedData(moreData); };
    // The preview offers the rows as received for a spreadsheet, under a
    // row of column names, the columns in the order the report prints them.
    QuickRep1.rowsProvider = [this] {
        QList<int> order;
        QStringList heading;
        for (const auto& [column, name] : columnNames()) {
            if (column >= 0 && column < GrdRel.colCount() && !order.contains(column)) {
                order.append(column);
                // Two captions alike (the client's CNPJ, the merchant's) are told apart.
                QString unique = name;
                // A second "CNPJ" becomes "CNPJ (2)" and a third "CNPJ (3)".
                for (int n = 2; heading.contains(unique); ++n)
                    unique = u"%1 (%2)"_s.arg(name).arg(n);
                heading.append(unique);
            }
        }
        // Columns the kind did not name follow in grid order as "Coluna N", with N counted from 1:
        // column 18 becomes "Coluna 19".
        for (int column = 0; column < GrdRel.colCount(); ++column) {
            if (!order.contains(column)) {
                order.append(column);
                heading.append(u"Coluna %1"_s.arg(column + 1));
            }
        }
        QList<QStringList> rows;
        // One extra row for the heading.
        rows.reserve(GrdRel.rowCount() + 1);
        rows.append(heading);
        for (int r = 0; r < GrdRel.rowCount(); ++r) {
            QStringList row;
            row.reserve(order.size());
            for (const int column : order)
                row.append(GrdRel.cell(column, r));
            rows.append(row);
        }
        return rows;
    };
    // Only a report that already has its page header band gets the header callback, so the band
    // must be added before this call.
    if (qre::Band* header = QuickRep1.band(qre::BandKind::PageHeader)) {
        header->onBeforePrint = [this](qre::Band& band, bool& printBand) {
            QRBand1BeforePrint(band, printBand);
        };
    }
}

bool loadReportAnswer(SiteAccess& site, ResponseLines& lines, const QString& query, ReportGrid& grid)
{
    // A failed request returns false at once, before any answer is read into the grid.
    if (!site.GetSite(query, lines))
        return false;
    const ReportAnswer answer = ReportAnswer::load(lines, grid);
    lines.clear(); // the grid has the rows now
    if (answer.status != ReportAnswer::Status::Loaded) {
        msg::information(answer.message);
        return false;
    }
    return true;
}

void GridReport::QuickRep1BeforePrint(qre::Report&, bool& printReport)
{
    // A grid already loaded means this window generates again (to print):
    // the same rows, without a request.
    if (GrdRel.cell(0, 0).isEmpty()) {
        // The query is kept in the shared state. On a failed load, printReport false tells the
        // engine not to print.
        m_state.query = buildQuery();
        if (!loadReportAnswer(m_site, m_session.ListaResposta, m_state.query, GrdRel)) {
            printReport = false;
            return;
        }
    }
    // Each run starts at row 0 with no previous key, so the first row opens its group without a
    // page break.
    m_state.rowCursor = 0;
    m_state.previousKey.clear();
}

QString GridReport::groupKey(int row) const
{
    // The trimmed cells of the key columns run together: with key columns 0 and 1 holding " A" and
    // "B ", the key is "AB".
    QString key;
    for (int col : keyColumns())
        key += trimText(GrdRel.cell(col, row));
    return key;
}

bool GridReport::onlyBlankRow() const
{
    // True only for exactly one row whose every cell is blank once trimmed. Zero rows, or two
    // blank rows, give false.
    if (GrdRel.rowCount() != 1)
        return false;
    for (int col = 0; col < GrdRel.colCount(); ++col) {
        if (!trimText(GrdRel.cell(col, 0)).isEmpty())
            return false;
    }
    return true;
}

void GridReport::fill(const ColumnMap& map, int row)
{
    for (const auto& [col, label] : map)
        QuickRep1.setCaption(label, trimText(GrdRel.cell(col, row)));
}

void GridReport::QuickRep1NeedData(bool& moreData)
{
    // A negative cursor makes the call do nothing, leaving moreData as the engine passed it.
    const qint32 r = m_state.rowCursor;
    if (r < 0)
        return;
    // A report that is not printed when empty shows nothing for an answer
    // whose only row is blank: the engine then makes no page.
    if (r == 0 && !QuickRep1.page.printedWhenEmpty && onlyBlankRow()) {
        moreData = false;
        return;
    }
    if (r < GrdRel.rowCount()) {
        m_state.currentKey = groupKey(r);
        // On a new key, this row becomes the header row, and every group but the first starts on a
        // new page.
        if (m_state.currentKey != m_state.previousKey) {
            m_state.groupHeaderRow = r;
            if (!m_state.previousKey.isEmpty())
                QuickRep1.newPage();
            m_state.previousKey = m_state.currentKey;
        }
        fill(detailColumns(), r);
    }
    m_state.rowCursor = r + 1;
    if (GrdRel.rowCount() >= m_state.rowCursor)
        moreData = true;
}

void GridReport::QRBand1BeforePrint(qre::Band&, bool&)
{
    // groupHeaderRow was set by QuickRep1NeedData when the current group began.
    if (m_state.rowCursor < 0)
        return;
    fill(headerColumns(), m_state.groupHeaderRow);
}

void GridReport::preview(QWidget* parent)
{
    const QString parameters = nameParameters();
    // For the cash report this is the title, a space and the trimmed date; with no parameters, it
    // is the title alone.
    QuickRep1.fileName = parameters.isEmpty() ? QuickRep1.title : QuickRep1.title + u' ' + parameters;
    // Returns when the preview closes, through whichever previewer ReportPreview currently holds.
    ReportPreview<GridReport>::open(*this, parent);
}
