#pragma once

#include "util/FormDialog.h"

class QCheckBox;
class QFormLayout;
class QLineEdit;
class QPushButton;
class SiteAccess;
class TMaskEdit;
struct Session;

// The family of the monthly statement dialogs: month and year of reference,
// in the statements the check box for the later months, Cancelar and OK. OK
// checks month and year in a fixed order, each failure with its message and
// the focus on the field; then the member of the family runs its report in
// the preview and the dialog closes. Deletes itself once closed.
class StatementDialog : public FormDialog {
    Q_OBJECT
public:
    enum class Kind { Statement, Synthetic };

    // Shows the dialog modally after FormShow(); a FormShow() that fails
    // (a picker left without a choice) closes it unseen.
    int exec() override;

    // Empties the fields; the dialogs with a picker then pick and fetch.
    // False when the dialog has nothing to work on and closes.
    virtual bool FormShow();
    virtual void BotOkClick();
    void BotCancelarClick();

    QLineEdit* EdtMes = nullptr;
    QLineEdit* EdtAno = nullptr;
    QCheckBox* ChkPosteriores = nullptr; // the statements only
    QPushButton* BotCancelar = nullptr;
    QPushButton* BotOk = nullptr;

protected:
    StatementDialog(SiteAccess& site, Session& session, const QString& name, const QString& caption,
                    Kind kind, QWidget* parent);

    // Runs the report with the month and year accepted; the later
    // statements flag is "1" or "0".
    virtual void run(const QString& mes, const QString& ano, const QString& posteriores) = 0;

    // Read-only rows above the month: a disabled edit without a frame.
    QLineEdit* addReadOnlyField(const QString& labelName, const QString& labelText, QLineEdit* edit,
                                const QString& editName);

    void showEvent(QShowEvent* event) override;

    SiteAccess& m_site;
    Session& m_session;

private:
    bool fieldsAccepted();

    QFormLayout* m_details = nullptr;
};
