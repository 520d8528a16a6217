/*
 * Supplies the shared base of the input dialogs, whose key handling starts in an application-wide
 * event filter. The filter takes each key press before the focused control of this dialog sees it,
 * clicks an enabled push button on Enter, and otherwise hands the key to formKeyPress(). By
 * default formKeyPress() turns Enter into a move to the next control. keyPressEvent() covers keys
 * that reach the dialog itself and can make Escape do nothing. Helpers build the month/year row
 * and the Cancel/OK row, and monthAccepted()/yearAccepted() wrap the text checks so that a refusal
 * is shown and its field focused.
 */
#include "util/FormDialog.h"
#include "util/Conversions.h"
#include "util/Messages.h"
#include "util/TextHelpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

bool isEnterKey(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

FormDialog::FormDialog(QWidget* parent)
    : QDialog(parent)
{
    // The filter sits on the application, not the dialog, so it sees key presses aimed at any
    // child control; the destructor must remove it because the application outlives the dialog.
    qApp->installEventFilter(this);
}

FormDialog::~FormDialog()
{
    qApp->removeEventFilter(this);
}

QHBoxLayout* FormDialog::monthYearRow(QWidget* parent, QLineEdit*& mes, QLineEdit*& ano)
{
    auto* label30 = new QLabel(u"Mês"_s, parent);
    label30->setObjectName(u"Label30"_s);
    mes = new QLineEdit(parent);
    mes->setObjectName(u"EdtMes"_s);
    mes->setMaxLength(2);
    mes->setFixedWidth(32);
    auto* label43 = new QLabel(u"Ano:"_s, parent);
    label43->setObjectName(u"Label43"_s);
    ano = new QLineEdit(parent);
    ano->setObjectName(u"EdtAno"_s);
    ano->setMaxLength(4);
    ano->setFixedWidth(48);
    label30->setBuddy(mes);
    label43->setBuddy(ano);

    auto* row = new QHBoxLayout;
    row->addWidget(label30);
    row->addWidget(mes);
    row->addSpacing(16);
    row->addWidget(label43);
    row->addWidget(ano);
    row->addStretch();
    return row;
}

bool FormDialog::refuse(const QString& message, QWidget* field)
{
    msg::information(message);
    field->setFocus();
    return false;
}

QString monthRefusal(const QString& mes, bool required)
{
    if (trimText(mes).isEmpty())
        return required ? u"Informe o Mês de referência."_s : QString();
    // strToInt also takes hexadecimal, so "$C" is read as 12 and accepted, while "13" reaches the
    // range message.
    const std::optional<qint32> month = strToInt(mes);
    if (!month)
        return u"Mês deve ser um número inteiro."_s;
    if (*month < 1 || *month > 12)
        return u"O mês deve ser um número inteiro entre 1 e 12."_s;
    return {};
}

QString yearRefusal(const QString& ano, const QString& emptyMessage)
{
    if (trimText(ano).isEmpty())
        return emptyMessage;
    // The length is of the raw text, blanks included, and strToInt takes hexadecimal too, so a
    // four-character "$7E8" passes both checks.
    if (ano.size() < 4)
        return u"Informe o Ano com 4 digitos."_s;
    if (!strToInt(ano))
        return u"O ano deve ser um número inteiro de 4 digitos."_s;
    return {};
}

bool FormDialog::monthAccepted(QLineEdit* field, bool required)
{
    const QString refusal = monthRefusal(field->text(), required);
    // refuse() always returns false, so the result is true only when there is no refusal.
    return refusal.isEmpty() || refuse(refusal, field);
}

bool FormDialog::yearAccepted(QLineEdit* field, const QString& emptyMessage)
{
    const QString refusal = yearRefusal(field->text(), emptyMessage);
    return refusal.isEmpty() || refuse(refusal, field);
}

void FormDialog::centreOnScreen()
{
    // With no screen known the dialog stays where it is.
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
        // A QDialog makes a focused auto-default button the default, and its own Enter handling
        // would then click it; without auto-default, Enter that reaches the dialog moves on
        // instead.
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
    // False lets the key go on to the control.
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
            // click() emits clicked as a mouse click would; returning true keeps the button from
            // also handling Enter.
            button->click();
            return true;
        }
    }
    // A subclass's formKeyPress() runs here for every key, before the control gets it.
    return formKeyPress(key);
}

void FormDialog::showEvent(QShowEvent* event)
{
    // Sent before the window is mapped: the size hints go out with it.
    if (windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint) && minimumSize() != maximumSize())
        setFixedSize(size());
    QDialog::showEvent(event);
}

void FormDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && !m_escapeCloses) {
        // Accepting and returning keeps QDialog::keyPressEvent(), which rejects the dialog on
        // Escape, from running.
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
