/*
 * Edits the proxy settings. Two check boxes act as a pair that is always kept opposite: "no proxy"
 * or "local network with proxy". The address and port fields are enabled only for the second. When
 * the application shows the dialog, FormShow loads the stored keys and sets the boxes, and their
 * toggled handlers then set the fields. OK writes the flag, the trimmed address and the port, and
 * closes only if the write succeeds; otherwise it shows an error and stays open.
 */
#include "config/FrmParametrosIni.h"

#include "config/Settings.h"
#include "util/Conversions.h"
#include "util/Messages.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TFrmParametrosIni::TFrmParametrosIni(QWidget* parent)
    : FormDialog(parent)
{
    setObjectName(u"FrmParametrosIni"_s);
    // close() in BotOkClick destroys the dialog, so a caller must not use its pointer after OK
    // succeeds.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"Parametros de Inicialização"_s);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The sizes fit together: the tab widget is 165 px tall, and BotOk sits at (246, 166) with
    // size 82 x 24, so it ends 6 px from the right edge and 2 px from the bottom.
    setFixedSize(334, 192);
    setFont(QFont(u"MS Sans Serif"_s, 8));

    auto* pages = new QTabWidget(this);
    pages->setObjectName(u"PageControl1"_s);
    pages->setGeometry(0, 0, 333, 165);
    // One page: its tab takes no part in the keyboard's round.
    pages->setFocusPolicy(Qt::NoFocus);
    pages->tabBar()->setFocusPolicy(Qt::NoFocus);
    auto* page = new QWidget;
    page->setObjectName(u"TabServidorProxy"_s);
    pages->addTab(page, u"Servidor Proxy"_s);

    auto* label1 =
        new QLabel(u"Em caso do seu computador utilizar uma rede local com servidor proxy para acessar a "
                   u"internet, informe abaixo:"_s,
                   page);
    label1->setObjectName(u"Label1"_s);
    label1->setWordWrap(true);
    ChkSemProxy = new QCheckBox(u"Sem Servidor Proxy"_s, page);
    ChkSemProxy->setObjectName(u"ChkSemProxy"_s);
    // This is set before the signals are connected below, so no handler runs here and the fields
    // keep their default enabled state until FormShow.
    ChkSemProxy->setChecked(true);
    ChkComProxy = new QCheckBox(u"Rede Local com Servidor Proxy"_s, page);
    ChkComProxy->setObjectName(u"ChkComProxy"_s);

    GrpProxy = new QGroupBox(page);
    GrpProxy->setObjectName(u"GrpProxy"_s);
    auto* label2 = new QLabel(u"Endereço:"_s, GrpProxy);
    label2->setObjectName(u"Label2"_s);
    EdtEndereco = new QLineEdit(GrpProxy);
    EdtEndereco->setObjectName(u"EdtEndereco"_s);
    EdtEndereco->setFixedWidth(103);
    auto* label3 = new QLabel(u"Porta:"_s, GrpProxy);
    label3->setObjectName(u"Label3"_s);
    EdtPorta = new QLineEdit(GrpProxy);
    EdtPorta->setObjectName(u"EdtPorta"_s);
    EdtPorta->setFixedWidth(34);
    label2->setBuddy(EdtEndereco);
    label3->setBuddy(EdtPorta);

    auto* grpLayout = new QHBoxLayout(GrpProxy);
    grpLayout->setContentsMargins(6, 4, 6, 4);
    grpLayout->addWidget(label2);
    grpLayout->addWidget(EdtEndereco);
    grpLayout->addSpacing(12);
    grpLayout->addWidget(label3);
    grpLayout->addWidget(EdtPorta);
    grpLayout->addStretch();

    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(6, 4, 6, 4);
    pageLayout->setSpacing(2);
    pageLayout->addWidget(label1);
    pageLayout->addWidget(ChkSemProxy);
    pageLayout->addWidget(ChkComProxy);
    pageLayout->addWidget(GrpProxy);
    pageLayout->addStretch();

    BotOk = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), u"&Ok"_s, this);
    BotOk->setObjectName(u"BotOk"_s);
    BotOk->setGeometry(334 - 88, 192 - 26, 82, 24);

    // Both boxes are connected to toggled rather than clicked, so FormShow's setChecked calls
    // update the fields the same way a click does.
    connect(ChkSemProxy, &QCheckBox::toggled, this, &TFrmParametrosIni::ChkSemProxyClick);
    connect(ChkComProxy, &QCheckBox::toggled, this, &TFrmParametrosIni::ChkComProxyClick);
    connect(BotOk, &QPushButton::clicked, this, &TFrmParametrosIni::BotOkClick);

    // The chain skips the tab bar, which has no focus.
    setTabOrder(ChkSemProxy, ChkComProxy);
    setTabOrder(ChkComProxy, EdtEndereco);
    setTabOrder(EdtEndereco, EdtPorta);
    setTabOrder(EdtPorta, BotOk);
}

void TFrmParametrosIni::showEvent(QShowEvent* event)
{
    FormDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Only a show from the application reloads the stored keys, so entries the operator
    // is still editing are not overwritten.
    if (!event->spontaneous())
        FormShow();
}

void TFrmParametrosIni::setProxyFields(bool enabled)
{
    GrpProxy->setEnabled(enabled);
    EdtEndereco->setEnabled(enabled);
    EdtPorta->setEnabled(enabled);
    // Window colour when the fields take input, button face when they don't.
    const QColor colour = enabled ? palette().color(QPalette::Active, QPalette::Base)
                                  : palette().color(QPalette::Active, QPalette::Button);
    for (QLineEdit* edit : {EdtEndereco, EdtPorta}) {
        QPalette p = edit->palette();
        p.setColor(QPalette::Base, colour);
        // The Disabled group's Base colour is set too, so a disabled edit shows the button face
        // instead of the style's own disabled background.
        p.setColor(QPalette::Disabled, QPalette::Base, colour);
        edit->setPalette(p);
    }
}

// The check boxes' handlers run only when a box's state really changes, by a
// click or by code, so each cascade stops after one pass.
void TFrmParametrosIni::ChkSemProxyClick()
{
    // Unchecking this box checks ChkComProxy. Its toggled handler then runs ChkComProxyClick,
    // which calls setChecked(false) on this box, but the box is already unchecked, so no signal is
    // sent and the chain stops there. The fields end up enabled, and focus moves to the address.
    if (ChkSemProxy->isChecked()) {
        ChkComProxy->setChecked(false);
        setProxyFields(false);
    } else {
        ChkComProxy->setChecked(true);
        setProxyFields(true);
    }
}

void TFrmParametrosIni::ChkComProxyClick()
{
    if (ChkComProxy->isChecked()) {
        ChkSemProxy->setChecked(false);
        setProxyFields(true);
        // Focus goes to the address only when the proxy is chosen by this box's own change.
        EdtEndereco->setFocus();
    } else {
        ChkSemProxy->setChecked(true);
        setProxyFields(false);
    }
}

void TFrmParametrosIni::FormShow()
{
    const settings::ProxyKeys keys = settings::proxyKeys();
    EdtEndereco->setText(keys.address);
    EdtPorta->setText(keys.port);
    // Any stored value other than "0", an empty one included, counts as using a proxy.
    if (keys.comProxy != u"0") {
        ChkSemProxy->setChecked(false);
        ChkComProxy->setChecked(true);
    } else {
        ChkSemProxy->setChecked(true);
        ChkComProxy->setChecked(false);
    }
}

void TFrmParametrosIni::BotOkClick()
{
    // The flag is written as "1" or "0", the same values FormShow tests against "0".
    const settings::ProxyKeys keys{ChkComProxy->isChecked() ? u"1"_s : u"0"_s, trimText(EdtEndereco->text()),
                                   trimText(EdtPorta->text())};
    // On failure the dialog stays open, so the operator's entries are not lost.
    if (!settings::writeProxyKeys(keys)) {
        msg::error(settings::unableToWriteMessage());
        return;
    }
    close();
}
