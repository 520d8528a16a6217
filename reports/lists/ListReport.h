#pragma once

#include "net/Session.h"
#include "reports/common/GridReport.h"
#include "reports/common/ReportFrame.h"
#include "util/Conversions.h"

#include <QList>
#include <QString>
#include <utility>

// What a list's dialog or menu command sets before a run.
struct ListParams {
    QString tipo;  // the card status ("0" blocked, "1" active, "2" all), or the kind of list
    QString ordem; // the chosen order as decimal text ("0" code, "1" name, "2" inscrição)
};

// What sets one list apart from the others in its request and page header.
struct ListDesign {
    enum class Order {
        Chosen,     // "&Ordem=" and the chosen order
        None,       // no Ordem at all
        CardNumber, // always "&Ordem=3"
    };
    QString title;      // the design title
    QString titleLabel; // LblTitulo where the title can change, a fixed label elsewhere
    // Card lists: the title that the status completes (" - Ativos" and so
    // on); empty for the member lists.
    QString statusTitle;
    QString fixedTipo; // the kind of a member list; empty: the parameter's
    Order order = Order::Chosen;
    double detailHeight = 4.2;                        // mm: one line of labels; 8.5 for two
    QList<std::pair<double, QString>> columnCaptions; // left edge (mm), caption

    // A 10 pt label of the detail band on its line (0 or 1), filled from
    // its column, or by the list itself when the column is kComposed.
    static constexpr int kComposed = -1;
    struct Field {
        QString label;
        double left = 0.0; // mm
        double width = 0.0;
        Qt::Alignment alignment = Qt::AlignLeft;
        int column = kComposed;
        int line = 0;
        // Codes, numbers, dates and short fixed texts print smaller when
        // wider than the box; other texts are cut at their end.
        bool shrink = false;
    };
    QList<Field> fields;
    // 6 pt captions on the second line of the detail band: left edge, text.
    QList<std::pair<double, QString>> lineCaptions;
};

// The steps every list shares, apart from the template below.
namespace lists {

// The request suffix of a list.
QString query(const ListDesign& design, const QString& reportCode, const ListParams& params,
              const QString& prseCodigo, const QString& pejuCodigo);
// The title a card list shows for a status; empty for an unknown status,
// which keeps the design title.
QString titleForStatus(const QString& statusTitle, const QString& status);
// Page setup, the page header with the list's column captions, the detail
// band with its hairline and labels, the page footer.
void buildLayout(qre::Report& report, const ListDesign& design);
// The labels filled straight from a column.
GridReport::ColumnMap detailColumns(const ListDesign& design);
// The columns by their captions, in print order: the header's, then the
// detail's line by line from the left, each named by the caption of its
// line that begins nearest to it.
GridReport::ColumnMap columnNames(const ListDesign& design);

} // namespace lists

// A list of members or cards: one answer of the report script grouped by
// provider, client company and CNPJ (columns 0, 2 and 3), one page per
// company with its name, CNPJ and the moment of issue (column 4) in the
// header. A list states its design (request, title, captions, detail labels
// with their columns) and, where a label is composed, composeDetail().
template <typename Kind> class ListReportKind : public GridReportKind<Kind, ListParams> {
    using Base = GridReportKind<Kind, ListParams>;

public:
    using ColumnMap = GridReport::ColumnMap;

    void QuickRep1BeforePrint(qre::Report& report, bool& printReport) override
    {
        // The data of an earlier pass keeps the title it came with.
        if (!m_design.statusTitle.isEmpty() && this->GrdRel.cell(0, 0).isEmpty()) {
            const QString title = lists::titleForStatus(m_design.statusTitle, this->state().params.tipo);
            if (!title.isEmpty())
                report.setCaption(m_design.titleLabel, title);
        }
        Base::QuickRep1BeforePrint(report, printReport);
    }

    void QuickRep1NeedData(bool& moreData) override
    {
        const qint32 row = this->state().rowCursor;
        Base::QuickRep1NeedData(moreData);
        if (row >= 0 && row < this->GrdRel.rowCount())
            composeDetail(row);
    }

    const ListDesign& design() const { return m_design; }

protected:
    ListReportKind(SiteAccess& site, Session& session, ListDesign design)
        : Base(site, session)
        , m_design(std::move(design))
    {
        lists::buildLayout(this->QuickRep1, m_design);
        this->connectCallbacks();
    }

    // The labels built from more than one cell, or from no cell as it is.
    virtual void composeDetail(int row) { Q_UNUSED(row); }

    QString cell(int col, int row) const { return trimText(this->GrdRel.cell(col, row)); }
    void setCaption(const QString& label, const QString& text) { this->QuickRep1.setCaption(label, text); }

    QString buildQuery() const override
    {
        const auto& s = this->state();
        return lists::query(m_design, s.reportCode, s.params, this->session().PrseCodigo,
                            this->session().PejuCodigo);
    }
    QList<int> keyColumns() const override { return {0, 2, 3}; }
    ColumnMap headerColumns() const override
    {
        return {{0, QStringLiteral("LblPrseRazaoSocial")},
                {2, QStringLiteral("LblPejuRazaoSocial")},
                {3, QStringLiteral("LblPejuCnpj")},
                {4, QStringLiteral("LblEmissao")}};
    }
    ColumnMap detailColumns() const override { return lists::detailColumns(m_design); }
    ColumnMap columnNames() const override { return lists::columnNames(m_design); }

private:
    ListDesign m_design;
};
