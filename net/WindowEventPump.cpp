#include "net/WindowEventPump.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace net {

void pumpWindowEvents()
{
    const InputGate gate;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace net

InputGate::InputGate()
{
    QApplication::instance()->installEventFilter(this);
}

InputGate::~InputGate()
{
    QApplication::instance()->removeEventFilter(this);
}

bool InputGate::holdsBack(QObject* target, const QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        break;
    case QEvent::Close:
        // The window manager's close box; the program's own closes go on.
        if (!event->spontaneous())
            return false;
        break;
    default:
        return false;
    }
    const QWidget* window = nullptr;
    if (const auto* widget = qobject_cast<QWidget*>(target)) {
        window = widget->window();
    } else if (const auto* handle = qobject_cast<QWindow*>(target)) {
        // Input reaches a window before its widget: keys and clicks go on to
        // the widget, which decides; a close box is decided here.
        if (event->type() != QEvent::Close)
            return false;
        for (const QWidget* top : QApplication::topLevelWidgets()) {
            if (top->windowHandle() == handle)
                window = top;
        }
    } else {
        return false;
    }
    return !(window && window->property(kTakesInputDuringRequest).toBool());
}

bool InputGate::eventFilter(QObject* watched, QEvent* event)
{
    return holdsBack(watched, event);
}
