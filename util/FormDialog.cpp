#include "util/FormDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

bool isEnterKey(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

FormDialog::FormDialog(QWidget* parent)
    : QDialog(parent)
{
    qApp->installEventFilter(this);
}

FormDialog::~FormDialog()
{
    qApp->removeEventFilter(this);
}

void FormDialog::centreOnScreen()
{
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

QHBoxLayout* FormDialog::cancelOkRow(QPushButton*& cancel, QPushButton*& ok)
{
    cancel = new QPushButton(QStringLiteral("Cancelar"), this);
    cancel->setObjectName(QStringLiteral("BotCancelar"));
    ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BotOk"));
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* b : {cancel, ok}) {
        b->setAutoDefault(false);
        row->addWidget(b);
    }
    return row;
}

void FormDialog::moveToNextControl()
{
    focusNextChild();
}

bool FormDialog::formKeyPress(QKeyEvent* event)
{
    if (!isEnterKey(event))
        return false;
    moveToNextControl();
    return true;
}

bool FormDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only the first delivery of a key, to the focused control of this dialog.
    if (!widget || widget != QApplication::focusWidget() || widget->window() != this)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (isEnterKey(key)) {
        // A radio button or a check box is a choice, not a command: Enter
        // moves on from it as from any other control.
        if (auto* button = qobject_cast<QAbstractButton*>(widget);
            button && button->isEnabled() && !button->isCheckable()) {
            button->click();
            return true;
        }
    }
    return formKeyPress(key);
}

void FormDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && !m_escapeCloses) {
        event->accept();
        return;
    }
    if (isEnterKey(event)) {
        // Reached only when no control has the focus: never a default button.
        if (!formKeyPress(event))
            event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}
