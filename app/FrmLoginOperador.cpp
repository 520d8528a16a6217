/*
 * Asks the operator for a card and a password and hands them to the main window's LogarOperador. A
 * show requested by the program clears both fields, resets LoginAceito and stores the dialler
 * prefix in the menu's session. Ok, or Enter with both fields filled, checks the card mask,
 * digests the password and tries the login; success sets LoginAceito and closes. done() then runs
 * FormClose, which calls the file-wide terminate hook unless the login was accepted, and reports
 * Accepted or Rejected.
 */
#include "app/FrmLoginOperador.h"

#include "app/FrmMenu.h"
#include "config/FrmParametrosIni.h"
#include "config/Settings.h"
#include "util/MaskEdit.h"
#include "util/Md5.h"
#include "util/Messages.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// A function-local static, built on first use and shared by every dialog. setTerminateHook
// replaces it for all later closes.
std::function<void()>& terminateHook()
{
    // By default the event loop is told to exit with code 0.
    static std::function<void()> hook = [] { QCoreApplication::exit(0); };
    return hook;
}

} // namespace

void TFrmLoginOperador::setTerminateHook(std::function<void()> hook)
{
    terminateHook() = std::move(hook);
}

TFrmLoginOperador::TFrmLoginOperador(TFrmMenu* menu, QWidget* parent)
    : FormDialog(parent)
    , m_menu(menu)
{
    setObjectName(u"FrmLoginOperador"_s);
    // Callers create the dialog with new and only exec() it; it frees itself once closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Identifique-se ao Qarn-Cliente"_s);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setEscapeCloses(false);
    setFixedSize(299, 134);

    QFont fieldFont(u"MS Sans Serif"_s);
    fieldFont.setPixelSize(13);

    auto* panel = new QFrame(this);
    panel->setObjectName(u"Panel1"_s);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setGeometry(0, 0, 299, 109);

    auto* label1 = new QLabel(u"Cartão de Operação:"_s, panel);
    label1->setObjectName(u"Label1"_s);
    EdtCartaoOperador = new TMaskEdit(panel);
    EdtCartaoOperador->setObjectName(u"EdtCartaoOperador"_s);
    // Four groups of three digits with dots: 15 characters, matching the maximum length.
    EdtCartaoOperador->setEditMask(u"000.000.000.000"_s);
    EdtCartaoOperador->setMaxLength(15);
    auto* label2 = new QLabel(u"Senha:"_s, panel);
    label2->setObjectName(u"Label2"_s);
    EdtSenha = new QLineEdit(panel);
    EdtSenha->setObjectName(u"EdtSenha"_s);
    EdtSenha->setMaxLength(6);
    EdtSenha->setEchoMode(QLineEdit::Password);
    EdtSenha->setStyleSheet(u"lineedit-password-character: 42"_s);
    for (QWidget* w : {static_cast<QWidget*>(label1), static_cast<QWidget*>(label2),
                       static_cast<QWidget*>(EdtCartaoOperador), static_cast<QWidget*>(EdtSenha)})
        w->setFont(fieldFont);
    label1->setBuddy(EdtCartaoOperador);
    label2->setBuddy(EdtSenha);

    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(16, 20, 16, 20);
    grid->addWidget(label1, 0, 0, Qt::AlignRight);
    grid->addWidget(EdtCartaoOperador, 0, 1);
    grid->addWidget(label2, 1, 0, Qt::AlignRight);
    grid->addWidget(EdtSenha, 1, 1);

    BotOk = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), u"&Ok"_s, this);
    BotOk->setObjectName(u"BotOk"_s);
    // Ok sits under the 109-pixel panel at x 211, y 111, ending 6 px from the right edge of the
    // 299-pixel window.
    BotOk->setGeometry(299 - 88, 109 + 2, 82, 21);
    // Enter never presses Ok directly; formKeyPress decides what Enter does.
    BotOk->setAutoDefault(false);
    connect(BotOk, &QPushButton::clicked, this, &TFrmLoginOperador::BotOkClick);

    setTabOrder(EdtCartaoOperador, EdtSenha);
    setTabOrder(EdtSenha, BotOk);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TFrmLoginOperador::showEvent(QShowEvent* event)
{
    FormDialog::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore from minimised. Only a
    // show requested by the program resets the form, so typed text survives a restore.
    if (!event->spontaneous()) {
        FormShow();
        EdtCartaoOperador->setFocus();
    }
}

void TFrmLoginOperador::FormShow()
{
    setWindowTitle(u"Identifique-se ao Qarn-Cliente v1.5"_s);
    EdtCartaoOperador->clear();
    EdtSenha->clear();
    LoginAceito = false;
    // A failed write is reported but does not stop the login; the prefix is still stored in the
    // session.
    const settings::DiallerKey dialler = settings::maintainDiallerKey();
    if (dialler.writeFailed)
        msg::error(settings::unableToWriteMessage());
    m_menu->session().PrefixoDiscagem = dialler.prefix;
}

void TFrmLoginOperador::BotOkClick()
{
    // A click on Ok does not pass through the card field's own check.
    if (!EdtCartaoOperador->isAcceptable()) {
        msg::information(TMaskEdit::invalidInputMessage());
        EdtCartaoOperador->setFocus();
        return;
    }
    // Only this digest, never the typed password, goes to LogarOperador.
    const QString digest = Md5Hex(Md5Texto(EdtSenha->text()));
    const QString card = EdtCartaoOperador->Text();
    if (m_menu->LogarOperador(card, digest)) {
        LoginAceito = true;
        close();
    } else {
        LoginAceito = false;
        EdtCartaoOperador->setFocus();
    }
}

bool TFrmLoginOperador::formKeyPress(QKeyEvent* event)
{
    // Other keys return false and stay with the caller.
    if (!isEnterKey(event))
        return false;
    // The card text always holds its dots, so in effect Enter logs in
    // whenever the password holds something other than blanks.
    if (!EdtCartaoOperador->Text().trimmed().isEmpty() && !EdtSenha->text().trimmed().isEmpty())
        BotOkClick();
    // After a successful login close() has hidden the dialog, so focus stays. Otherwise Enter
    // moves on, as from the card to the password.
    if (isVisible())
        moveToNextControl();
    return true;
}

void TFrmLoginOperador::done(int result)
{
    // The requested result is ignored: only an accepted login gives Accepted, so the title-bar
    // close gives Rejected. FormClose runs first, so the terminate hook fires before the dialog
    // finishes.
    Q_UNUSED(result);
    FormClose();
    FormDialog::done(LoginAceito ? Accepted : Rejected);
}

void TFrmLoginOperador::FormClose()
{
    // Without a login the program ends, also when an operator was logged in.
    if (!LoginAceito)
        terminateHook()();
}
