#include "util/MaskEdit.h"

#include "util/Messages.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace {

// Characters with a meaning of their own in the toolkit's input masks.
bool isQtMaskSpecial(QChar c)
{
    return QStringView(u"AaNnXx9D0dHhBb#><!\\[]{}").contains(c);
}

} // namespace

TMaskEdit::TMaskEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

QString TMaskEdit::toQtMask(const QString& mask)
{
    const QList<QStringView> fields = QStringView(mask).split(u';');
    const QStringView body = fields.value(0);
    QString out;
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body[i];
        switch (c.unicode()) {
        case u'0':
            out += u'9';
            break;
        case u'9':
            out += u'0';
            break;
        case u'#':
            out += u'#';
            break;
        case u'L':
            out += u'A';
            break;
        case u'l':
            out += u'a';
            break;
        case u'A':
            out += u'N';
            break;
        case u'a':
            out += u'n';
            break;
        case u'C':
            out += u'X';
            break;
        case u'c':
            out += u'x';
            break;
        case u'!':
            break;
        case u'>':
            if (i + 1 < body.size() && body[i + 1] == u'<') {
                out += u'!';
                ++i;
            } else {
                out += u'>';
            }
            break;
        case u'<':
            if (i + 1 < body.size() && body[i + 1] == u'>') {
                out += u'!';
                ++i;
            } else {
                out += u'<';
            }
            break;
        case u'\\':
            if (i + 1 < body.size()) {
                ++i;
                if (isQtMaskSpecial(body[i]))
                    out += u'\\';
                out += body[i];
            }
            break;
        default:
            if (isQtMaskSpecial(c))
                out += u'\\';
            out += c;
        }
    }
    QChar blank = u'_';
    if (fields.size() >= 3 && !fields[2].isEmpty())
        blank = fields[2].front();
    return out + u';' + blank;
}

void TMaskEdit::setEditMask(const QString& mask)
{
    m_mask = mask;
    const QList<QStringView> fields = QStringView(mask).split(u';');
    m_blank = fields.size() >= 3 && !fields[2].isEmpty() ? fields[2].front() : QChar(u'_');
    const QString kept = QLineEdit::text();
    setInputMask(toQtMask(mask));
    QLineEdit::setText(QString());
    m_emptyShape = displayText();
    QLineEdit::setText(kept);
}

QString TMaskEdit::Text() const
{
    if (m_mask.isEmpty())
        return QLineEdit::text();
    QString shown = displayText();
    // A blank character the operator cannot type stands for an unfilled place.
    shown.replace(m_blank, u' ');
    return shown;
}

void TMaskEdit::setText(const QString& text)
{
    QLineEdit::setText(text);
    setModified(false);
}

void TMaskEdit::clear()
{
    setText(QString());
}

bool TMaskEdit::isAcceptable() const
{
    if (m_mask.isEmpty())
        return true;
    // A field without one typed character is empty, not partly filled.
    return displayText() == m_emptyShape || hasAcceptableInput();
}

QString TMaskEdit::invalidInputMessage()
{
    return u"Invalid input value.  Use escape key to abandon changes"_s;
}

void TMaskEdit::focusInEvent(QFocusEvent* event)
{
    // The focus coming back to a field in the middle of an edit (after the
    // message box, or from another window) keeps the text the edit began with.
    if (!m_validating && !isModified())
        m_textOnEntry = QLineEdit::text();
    QLineEdit::focusInEvent(event);
    // Typing into an empty field starts at its first place.
    if (!m_mask.isEmpty() && displayText() == m_emptyShape)
        setCursorPosition(0);
}

void TMaskEdit::focusOutEvent(QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    const bool leaving = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                         reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason ||
                         reason == Qt::OtherFocusReason;
    QLineEdit::focusOutEvent(event);
    if (!leaving || m_validating || isAcceptable())
        return;
    m_validating = true;
    msg::information(invalidInputMessage());
    setFocus(Qt::OtherFocusReason);
    m_validating = false;
    // A window that steals the focus back later (a click elsewhere) is undone
    // once the event loop runs again.
    QTimer::singleShot(0, this, [this] {
        if (!isAcceptable() && window()->isActiveWindow())
            setFocus(Qt::OtherFocusReason);
    });
}

void TMaskEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && (isModified() || !isAcceptable())) {
        QLineEdit::setText(m_textOnEntry);
        if (!isAcceptable())
            QLineEdit::setText(QString());
        setModified(false);
        // Typing goes on at once from the first place.
        setCursorPosition(0);
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}
