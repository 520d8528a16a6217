#pragma once

#include "reportengine/Report.h"
#include "reports/ReportGrid.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <utility>

class SiteAccess;
struct Session;

// What a report kind keeps between its runs, shared by all its windows: the
// parameters its dialog set, the query last built, the row cursor, the row
// the page header is filled from (never reset by a run) and the group keys.
struct GridReportState {
    QString reportCode;
    QHash<QString, QString> params; // by query name: "Mes", "Ano", "CaopNumero"...

    QString query;
    qint32 rowCursor = 0;
    qint32 groupHeaderRow = 0;
    QString previousKey;
    QString currentKey;
};

// A report fed from one answer of the report script: the answer is loaded
// into GrdRel once per window, then handed to the detail band a row at a
// time; a change of the group key starts a new page whose header is filled
// from the group's first row. A report kind states its query, key columns
// and which column goes to which label; the rest is here.
class GridReport {
public:
    using ColumnMap = QList<std::pair<int, QString>>; // column, label name

    GridReport(SiteAccess& site, Session& session, GridReportState& state);
    virtual ~GridReport();
    GridReport(const GridReport&) = delete;
    GridReport& operator=(const GridReport&) = delete;

    qre::Report QuickRep1;
    ReportGrid GrdRel;

    GridReportState& state() { return m_state; }

    void QuickRep1BeforePrint(qre::Report& report, bool& printReport);
    void QuickRep1NeedData(bool& moreData);
    void QRBand1BeforePrint(qre::Band& band, bool& printBand);

    // Opens the preview and returns when it closes. Tests replace what
    // "preview" means for every report.
    void preview(QWidget* parent = nullptr);
    using Previewer = std::function<void(GridReport& report, QWidget* parent)>;
    static Previewer setPreviewer(Previewer previewer);

protected:
    // The request suffix from the parameters and the login values.
    virtual QString buildQuery() const = 0;
    virtual QList<int> keyColumns() const = 0;
    virtual ColumnMap headerColumns() const = 0;
    virtual ColumnMap detailColumns() const = 0;

    // Connects the callbacks; the report kind calls it once its bands exist.
    void connectCallbacks();

    const Session& session() const { return m_session; }

private:
    QString groupKey(int row) const;
    void fill(const ColumnMap& map, int row);

    SiteAccess& m_site;
    Session& m_session;
    GridReportState& m_state;
};
