#pragma once

#include "reports/statements/StatementDialog.h"

// "Extrato Mensal de Compras por Conveniado (Todos Convênios)": the
// statement of every merchant of the month (report code 0017).
class TFrmExtratoMensalDeComprasPorConveniadoTodosConvenios : public StatementDialog {
    Q_OBJECT
public:
    TFrmExtratoMensalDeComprasPorConveniadoTodosConvenios(SiteAccess& site, Session& session,
                                                          QWidget* parent = nullptr);

protected:
    void run(const QString& mes, const QString& ano, const QString& posteriores) override;
};

// "Extrato Mensal de Compras por Conveniado (Por Convênio)": the merchant
// is picked first, then the dialog shows its CNPJ, names and state
// registration above the month (report code 0017 with the merchant).
class TFrmExtratoMensalDeComprasPorConveniadoPorConvenio : public StatementDialog {
    Q_OBJECT
public:
    TFrmExtratoMensalDeComprasPorConveniadoPorConvenio(SiteAccess& site, Session& session,
                                                       QWidget* parent = nullptr);

    // Picks the merchant and fetches its record; false when the picker was
    // left without a choice.
    bool FormShow() override;

    TMaskEdit* EdtCnpj = nullptr;
    QLineEdit* EdtRazaoSocial = nullptr;
    QLineEdit* EdtNomeFantasia = nullptr;
    QLineEdit* EdtInscricaoEstadual = nullptr;
    QLineEdit* EdtPejuConveniado = nullptr; // hidden: the merchant's code for the report

protected:
    void run(const QString& mes, const QString& ano, const QString& posteriores) override;

private:
    QString m_chosen; // the picker's merchant code
};
