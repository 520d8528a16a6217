#include "app/FrmAguardeResposta.h"
#include "net/WindowEventPump.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

TransferAnimation::TransferAnimation(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"Animate1"_s);
    setFixedSize(272, 60);
    m_timer.setInterval(kFrameMs);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_frame = (m_frame + 1) % kFrames;
        update();
    });
}

void TransferAnimation::start()
{
    m_frame = 0;
    m_timer.start();
    update();
}

void TransferAnimation::stop()
{
    m_timer.stop();
}

void TransferAnimation::drawFolder(QPainter& p, const QRectF& r) const
{
    QPainterPath tab;
    tab.addRoundedRect(QRectF(r.left(), r.top() - 5, r.width() * 0.4, 8), 2, 2);
    p.setPen(QPen(QColor(0x8a, 0x6d, 0x1e), 1));
    p.setBrush(QColor(0xe8, 0xc2, 0x4a));
    p.drawPath(tab);
    p.drawRoundedRect(r, 2, 2);
}

void TransferAnimation::drawPage(QPainter& p, const QPointF& centre, qreal angle) const
{
    p.save();
    p.translate(centre);
    p.rotate(angle);
    const QRectF page(-7, -9, 14, 18);
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1));
    p.setBrush(Qt::white);
    p.drawRect(page);
    p.setPen(QColor(0x33, 0x66, 0xcc));
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(-4, -5 + 3.5 * i), QPointF(4, -5 + 3.5 * i));
    p.restore();
}

void TransferAnimation::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF from(8, 28, 52, 28);
    const QRectF to(width() - 60, 28, 52, 28);
    drawFolder(p, from);
    drawFolder(p, to);

    // One page travels along an arc from the left folder to the right one,
    // turning over once on its way.
    const qreal t = qreal(m_frame) / (kFrames - 1);
    const QPointF start(from.center().x(), from.top());
    const QPointF end(to.center().x(), to.top());
    const qreal x = start.x() + (end.x() - start.x()) * t;
    const qreal y = start.y() - std::sin(t * M_PI) * 26;
    drawPage(p, QPointF(x, y), t * 360.0);
}

namespace {

// Windows draws a title bar without buttons or window menu when asked to.
// X11 window managers do not (openbox keeps close and minimise whatever the
// hints say), so there the window has no frame from the manager, which then
// offers no action but moving it, and draws its own caption.
bool managerDrawsBareTitleBar()
{
    return QGuiApplication::platformName() == u"windows"_s;
}

Qt::WindowFlags waitWindowFlags()
{
    if (managerDrawsBareTitleBar())
        return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    return Qt::SplashScreen | Qt::CustomizeWindowHint;
}

} // namespace

TFrmAguardeResposta::TFrmAguardeResposta(QWidget* parent)
    : QWidget(parent, waitWindowFlags())
    , m_animation(new TransferAnimation(this))
    , m_text(new QLabel(u"Aguarde... Sistema processando e transferindo a informação."_s, this))
    , m_cancel(new QPushButton(u"Cancelar"_s, this))
{
    setObjectName(u"FrmAguardeResposta"_s);
    setWindowTitle(u"Aguarde"_s);
    setWindowModality(Qt::NonModal);
    m_text->setObjectName(u"Label1"_s);
    m_text->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 6, 20, 6);
    layout->setSpacing(4);
    if (!managerDrawsBareTitleBar())
        createCaption(layout);
    layout->addWidget(m_animation, 0, Qt::AlignHCenter);
    layout->addWidget(m_text);
    m_cancel->setObjectName(u"BotCancelar"_s);
    m_cancel->setAutoDefault(false);
    m_cancel->hide();
    auto* cancelRow = new QHBoxLayout;
    cancelRow->setContentsMargins(0, 0, m_caption ? 19 : 0, 0);
    cancelRow->addStretch();
    cancelRow->addWidget(m_cancel);
    layout->addLayout(cancelRow);
    connect(m_cancel, &QPushButton::clicked, this, &TFrmAguardeResposta::cancelRequest);
    // It takes input while the request runs: the operator may cancel it.
    setProperty(InputGate::kTakesInputDuringRequest, true);
    setFixedSize(kWidth, kHeight);

    m_cancelTimer.setSingleShot(true);
    m_cancelTimer.setInterval(kCancelAfterMs);
    connect(&m_cancelTimer, &QTimer::timeout, this, &TFrmAguardeResposta::offerCancel);
}

// A title bar of the window's own: the caption on the colours of an active
// title, across the top, inside a thin border (paintEvent).
void TFrmAguardeResposta::createCaption(QVBoxLayout* layout)
{
    m_caption = new QLabel(windowTitle(), this);
    m_caption->setObjectName(u"Caption"_s);
    m_caption->setAutoFillBackground(true);
    m_caption->setBackgroundRole(QPalette::Highlight);
    m_caption->setForegroundRole(QPalette::HighlightedText);
    m_caption->setContentsMargins(6, 0, 6, 0);
    m_caption->setFixedHeight(kCaptionHeight);
    QFont bold = m_caption->font();
    bold.setBold(true);
    m_caption->setFont(bold);
    // The border and the caption take the window's whole width; the text
    // keeps the margins it has under a manager's title bar.
    layout->setContentsMargins(1, 1, 1, 6);
    m_text->setContentsMargins(19, 0, 19, 0);
    layout->addWidget(m_caption);
    connect(this, &QWidget::windowTitleChanged, m_caption, &QLabel::setText);
}

void TFrmAguardeResposta::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!m_caption)
        return;
    QPainter p(this);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TFrmAguardeResposta::showWait(std::function<void()> cancel)
{
    m_cancelRequest = std::move(cancel);
    m_waiting = true;
    m_previousWindow = QApplication::activeWindow();
    m_previousFocus = QApplication::focusWidget();
    // Stacked above the window the request came from, whatever the window
    // manager does with windows that merely appear.
    if (m_previousWindow && m_previousWindow != this) {
        create();
        m_previousWindow->winId();
        windowHandle()->setTransientParent(m_previousWindow->windowHandle());
    }
    m_cancel->hide();
    show();
    raise();
    activateWindow();
    m_cancelTimer.start();
}

void TFrmAguardeResposta::closeWait()
{
    m_cancelTimer.stop();
    m_cancelRequest = nullptr;
    m_waiting = false;
    close();
    if (windowHandle())
        windowHandle()->setTransientParent(nullptr);
    if (m_previousWindow && m_previousWindow->isVisible()) {
        m_previousWindow->activateWindow();
        if (m_previousFocus)
            m_previousFocus->setFocus(Qt::ActiveWindowFocusReason);
    }
    m_previousWindow = nullptr;
    m_previousFocus = nullptr;
}

void TFrmAguardeResposta::offerCancel()
{
    if (!isVisible() || !m_cancelRequest)
        return;
    m_cancel->show();
    setFixedSize(size().width(), size().height() + m_cancel->sizeHint().height() + 6);
    centreOnScreen();
    m_cancel->setFocus();
}

void TFrmAguardeResposta::cancelRequest()
{
    if (m_cancelRequest)
        m_cancelRequest();
}

void TFrmAguardeResposta::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && m_cancel->isVisible()) {
        cancelRequest();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TFrmAguardeResposta::FormShow()
{
    m_animation->start();
}

void TFrmAguardeResposta::FormClose()
{
    m_animation->stop();
}

void TFrmAguardeResposta::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The size given is the outer one: take the frame off once it is known.
    const QSize frame = frameGeometry().size() - size();
    if (frame.width() > 0 || frame.height() > 0)
        setFixedSize(kWidth - frame.width(), kHeight - frame.height());
    centreOnScreen();
    FormShow();
}

void TFrmAguardeResposta::closeEvent(QCloseEvent* event)
{
    // Only the end of the request closes the window: a close asked for
    // meanwhile (a window manager's shortcut) would hide every sign of work.
    if (m_waiting) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept(); // hidden, kept for the next request
}

void TFrmAguardeResposta::centreOnScreen()
{
    const QScreen* screen = this->screen();
    if (!screen)
        return;
    QRect outer = frameGeometry();
    outer.moveCenter(screen->availableGeometry().center());
    move(outer.topLeft());
}
