#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;
struct Session;

// What the merchant picker hands its statement dialog: the provider and
// company codes of the login at the moment of choosing and the chosen
// merchant's code. Kept from one picking to the next.
struct MerchantChoice {
    QString prseCodigo;
    QString pejuCodigo;
    QString merchantCode; // five characters; empty while none was chosen
};

// "Selecionar Conveniado": the merchants the login delivered, one per line,
// CNPJ and name. The choice outlives the picker; with no choice made yet the
// first attempt to close is refused with a message, the second leaves
// without a choice.
class TFrmSelecionarConveniado : public QDialog {
    Q_OBJECT
public:
    explicit TFrmSelecionarConveniado(const Session& session, QWidget* parent = nullptr);

    static MerchantChoice& choice();

    // The list item of a merchant line: CNPJ and name from their fixed
    // positions (" - " for a blank line).
    static QString merchantItem(const QString& line);

    void FormShow();
    void BotSelecionarClick();

    QListWidget* LstConv = nullptr;
    QPushButton* BotSelecionar = nullptr;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    const Session& m_session;
    bool m_warned = false;
};
