#pragma once

#include "reports/statements/StatementDialog.h"

// "Sintético Mensal de Compras da Associação por Associado": the month's
// totals per member (report code 0019).
class TFrmSinteticoMensalDeComprasPorAssociado : public StatementDialog {
    Q_OBJECT
public:
    TFrmSinteticoMensalDeComprasPorAssociado(SiteAccess& site, Session& session, QWidget* parent = nullptr);

protected:
    void run(const QString& mes, const QString& ano, const QString& posteriores) override;
};

// "Sintético Mensal de Compras da Associação por Conveniado": there is no
// such report. The dialog opens as its family does but keeps its fields;
// its OK button takes clicks and Enter and does nothing, so the dialog stays
// open; Cancelar closes it.
class TFrmSinteticoMensalDeComprasPorConveniado : public StatementDialog {
    Q_OBJECT
public:
    TFrmSinteticoMensalDeComprasPorConveniado(SiteAccess& site, Session& session, QWidget* parent = nullptr);

    bool FormShow() override;
    void BotOkClick() override;

    QLineEdit* EdtPrse = nullptr; // hidden, unused
    QLineEdit* EdtPeju = nullptr; // hidden, unused

protected:
    void run(const QString& mes, const QString& ano, const QString& posteriores) override;
};
