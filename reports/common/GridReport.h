#pragma once

#include "reportengine/Report.h"
#include "reports/protocol/ReportGrid.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <utility>

class ResponseLines;
class SiteAccess;
struct Session;

// Asks the report script for `query` and loads its answer into the grid; the
// response list is emptied once the grid has the rows. False when the request
// failed or the answer was refused or broken, the operator already told.
bool loadReportAnswer(SiteAccess& site, ResponseLines& lines, const QString& query, ReportGrid& grid);

// What a report kind keeps between its runs, shared by all its windows:
// the report code its dialog set, the query last built, the row cursor, the
// row the page header is filled from (never reset by a run) and the group
// keys. The kind's own parameters come with it in GridReportKind.
struct GridReportState {
    QString reportCode;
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
    using ColumnMap = QList<std::pair<int, QString>>; // column, label name (or column name)

    GridReport(SiteAccess& site, Session& session, GridReportState& state);
    virtual ~GridReport();
    GridReport(const GridReport&) = delete;
    GridReport& operator=(const GridReport&) = delete;

    qre::Report QuickRep1;
    ReportGrid GrdRel;

    GridReportState& gridState() { return m_state; }

    // A report kind that needs more (a fixed caption, a composed label)
    // overrides these and calls the base first.
    virtual void QuickRep1BeforePrint(qre::Report& report, bool& printReport);
    virtual void QuickRep1NeedData(bool& moreData);
    virtual void QRBand1BeforePrint(qre::Band& band, bool& printBand);

    // Opens the preview and returns when it closes; what "preview" means
    // for every grid report is ReportPreview<GridReport>'s.
    void preview(QWidget* parent = nullptr);

protected:
    // The request suffix from the parameters and the login values.
    virtual QString buildQuery() const = 0;
    virtual QList<int> keyColumns() const = 0;
    virtual ColumnMap headerColumns() const = 0;
    virtual ColumnMap detailColumns() const = 0;
    // The answer's columns as the CSV's heading row names them, in the order
    // the report prints them (page header, then detail, each from the top
    // and from the left). The columns left out follow, named by number.
    virtual ColumnMap columnNames() const = 0;
    // The run's parameters as a saved copy's name shows them ("11-2026").
    virtual QString nameParameters() const { return {}; }

    // Connects the callbacks; the report kind calls it once its bands exist.
    void connectCallbacks();

    const Session& session() const { return m_session; }

private:
    QString groupKey(int row) const;
    bool onlyBlankRow() const;
    void fill(const ColumnMap& map, int row);

    SiteAccess& m_site;
    Session& m_session;
    GridReportState& m_state;
};

// A report kind: the report window class `Kind` derives from
// GridReportKind<Kind, Params>, states its report code as
// `static constexpr auto kReportCode = u"..."` and reads its typed
// parameters from state().params in buildQuery(). Its dialog sets them with
// one call before the preview:
//
//     TFrmQrpSolicitacoes::setParams({mes, ano, card});
template <typename Kind, typename Params> class GridReportKind : public GridReport {
public:
    struct State : GridReportState {
        Params params;
    };

    // Shared by every window of the kind, kept from one run to the next.
    static State& moduleState()
    {
        static State s;
        return s;
    }

    // The parameters of the next run and its report code (the kind's own
    // unless the dialog picks one of several).
    static void setParams(Params params, QStringView reportCode = Kind::kReportCode)
    {
        State& s = moduleState();
        s.params = std::move(params);
        s.reportCode = reportCode.toString();
    }

    const State& state() const { return moduleState(); }

    // Month and year ("11-2026", the year alone for a whole year), or the
    // day, and the card, member or merchant asked for: whichever the kind's
    // parameters hold.
    QString nameParameters() const override
    {
        const Params& p = state().params;
        QStringList parts;
        if constexpr (requires {
                          p.mes;
                          p.ano;
                      }) {
            const QString month = p.mes.trimmed();
            parts.append(month.isEmpty() ? p.ano.trimmed()
                                         : month.rightJustified(2, u'0') + u'-' + p.ano.trimmed());
        }
        if constexpr (requires { p.data; })
            parts.append(p.data.trimmed());
        if constexpr (requires { p.caopNumero; })
            parts.append(p.caopNumero.trimmed());
        if constexpr (requires { p.assoSequencial; })
            parts.append(p.assoSequencial.trimmed());
        if constexpr (requires { p.pejuCodigoCon; })
            parts.append(p.pejuCodigoCon.trimmed());
        parts.removeAll(QString());
        return parts.join(u' ');
    }

protected:
    GridReportKind(SiteAccess& site, Session& session)
        : GridReport(site, session, moduleState())
    {
    }
};
