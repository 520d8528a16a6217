#pragma once

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class SiteAccess;
class TMaskEdit;
struct Session;

// "Selecionar Associado": searches the members of the operator's company by
// name, CPF or credit card and lets the operator choose one. The chosen code
// outlives the picker: a later picker may be closed at once and yields it.
// With no choice made yet the first attempt to close is refused with a
// message; the second leaves without a choice.
class TFrmSelecionarAssociado : public QDialog {
    Q_OBJECT
public:
    TFrmSelecionarAssociado(SiteAccess& site, Session& session, QWidget* parent = nullptr);
    ~TFrmSelecionarAssociado() override;

    // The code of the member chosen last in this run of the program (five
    // characters), empty while none was chosen.
    static QString& chosenMemberCode();

    // The list item of a search answer line: code, CPF and name from their
    // fixed positions; a part beyond the line's end is empty.
    static QString memberItem(const QString& line);
    // The request suffix of a search of the given kind (0 name, 1 CPF, 2 card).
    QString searchQuery(int kind) const;

    void FormShow();
    void GrpPesquisaClick(int kind);
    void BotLimparClick();
    void BotPesquisarClick();
    void BotSelecionarClick();

    QGroupBox* GrpPesquisa = nullptr;
    QButtonGroup* kinds = nullptr;
    QLineEdit* EdtNome = nullptr;
    TMaskEdit* EdtCpf = nullptr;
    TMaskEdit* EdtCartaoCredito = nullptr;
    QPushButton* BotLimpar = nullptr;
    QPushButton* BotPesquisar = nullptr;
    QListWidget* LstAsso = nullptr;
    QPushButton* BotSelecionar = nullptr;

public slots:
    // The close box and Escape come here: the close guard.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SiteAccess& m_site;
    Session& m_session;
    bool m_warned = false; // the close guard's message was shown once
};
