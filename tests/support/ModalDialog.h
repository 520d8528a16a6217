#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <functional>

namespace modal {

// Looks every 10 ms, `triesLeft` more times, for the modal dialog of class T.
template <typename T> void actWhenUp(std::function<void(T*)> act, int triesLeft)
{
    QTimer::singleShot(10, [act = std::move(act), triesLeft] {
        QPointer<T> dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            if (triesLeft > 0)
                actWhenUp<T>(act, triesLeft - 1);
            return;
        }
        act(dialog);
        if (dialog && dialog->isVisible())
            dialog->done(QDialog::Rejected);
    });
}

} // namespace modal

// Runs `act` on the next modal dialog of class T once its event loop runs
// (waiting up to 30 s for it), then closes the dialog if `act` left it open.
// A check that fails inside `act` returns from it, and the dialog still
// closes: the test goes on to report the failure instead of hanging until
// its time-out. Call it before the code that opens the dialog.
template <typename T> void onModal(std::function<void(T*)> act)
{
    modal::actWhenUp<T>(std::move(act), 3000);
}
