#pragma once

#include "reports/statements/StatementDialog.h"

// "Extrato Mensal de Compras do Associado (Todos Associados)": the
// statement of every member of the month (report code 0015).
class TFrmExtratoMensalDeComprasDoAssociadoTodosAssociados : public StatementDialog {
    Q_OBJECT
public:
    TFrmExtratoMensalDeComprasDoAssociadoTodosAssociados(SiteAccess& site, Session& session,
                                                         QWidget* parent = nullptr);

protected:
    void run(const QString& mes, const QString& ano, const QString& posteriores) override;
};

// "Extrato Mensal de Compras do Associado (por Associado)": the member is
// picked first, then the dialog shows the member's registration, name and
// CPF above the month (report code 0016).
class TFrmExtratoMensalDeComprasDoAssociadoPorAssociado : public StatementDialog {
    Q_OBJECT
public:
    TFrmExtratoMensalDeComprasDoAssociadoPorAssociado(SiteAccess& site, Session& session,
                                                      QWidget* parent = nullptr);

    // The member the next statement is for, as the picker chose it.
    static QString& memberCode();

    // Picks the member and fetches its details; false when the picker was
    // left without a choice.
    bool FormShow() override;

    QLineEdit* EdtInscricao = nullptr;
    TMaskEdit* EdtCpf = nullptr;
    QLineEdit* EdtNome = nullptr;

protected:
    void run(const QString& mes, const QString& ano, const QString& posteriores) override;
};
