/*
 * A right-aligned line edit holding an amount with the locale's separators and a fixed number of
 * decimals, 2 unless changed. keyPressEvent() does its own editing: it measures the caret from the
 * end of the text, edits the digit string, and reformat() parses and shows the result, putting the
 * caret back at the same distance from the end. Keeping that distance stops the caret from
 * shifting when group separators appear or vanish. Navigation, copy, select-all, Enter and Escape
 * go to QLineEdit, and every other key is accepted here even when nothing is done with it.
 */
#include "util/MoneyEdit.h"

#include <QKeyEvent>
#include <QLocale>
#include <QTimer>

TMoneyEdit::TMoneyEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setContextMenuPolicy(Qt::NoContextMenu);
    resize(120, 24);
    SetDecimals(2);
}

void TMoneyEdit::SetDecimals(int decimals)
{
    // The amount shown stays the same; only its number of decimals changes.
    const double value = TextAsFloat();
    // The decimals must leave room for the point and at least one integer character; other counts
    // keep the old value.
    if (decimals > 0 && decimals < m_maxLength - 1)
        m_decimals = decimals;
    SetMaxLength(m_maxLength);
    SetTextAsFloat(value);
}

void TMoneyEdit::SetMaxLength(int maxLength)
{
    if (maxLength >= 20 || maxLength <= m_decimals + 1)
        return;
    // The integer part takes three digits and a separator per group, so it is never 4k characters
    // long. Such a limit drops by one: with 2 decimals, a limit of 15 leaves 12, and the limit
    // becomes 14.
    if ((maxLength - m_decimals - 1) % 4 == 0)
        --maxLength;
    m_maxLength = maxLength;
}

QString TMoneyEdit::normalized(const QString& text) const
{
    const QLocale locale;
    QString digits = text;
    digits.remove(locale.groupSeparator());
    digits.remove(locale.decimalPoint());
    // Every separator is removed and the point is put back m_decimals from the end. With ',' as
    // the decimal point, "1.234,567" gives "12345,67".
    const qsizetype at = std::max<qsizetype>(0, digits.size() - m_decimals);
    digits.insert(at, locale.decimalPoint());
    return digits;
}

double TMoneyEdit::TextAsFloat() const
{
    bool ok = false;
    const double value = QLocale().toDouble(normalized(text()), &ok);
    // Text that does not parse counts as zero.
    return ok ? value : 0.0;
}

void TMoneyEdit::SetTextAsFloat(double value)
{
    setText(QLocale().toString(value, 'f', m_decimals));
}

void TMoneyEdit::reformat(const QString& text, int fromEnd)
{
    bool ok = false;
    const double value = QLocale().toDouble(normalized(text), &ok);
    SetTextAsFloat(ok ? value : 0.0);
    const int len = int(this->text().size());
    setCursorPosition(std::clamp(len - fromEnd, 0, len));
}

int TMoneyEdit::caretFromEnd() const
{
    const int end = hasSelectedText() ? selectionEnd() : cursorPosition();
    // With a selection, its end stands in for the caret.
    return int(text().size()) - end;
}

void TMoneyEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    // After the toolkit has placed its own caret: just before the decimals.
    QTimer::singleShot(0, this,
                       [this] { setCursorPosition(std::max(0, int(text().size()) - m_decimals - 1)); });
}

void TMoneyEdit::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const bool navigation = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home ||
                            key == Qt::Key_End || key == Qt::Key_Tab || key == Qt::Key_Backtab ||
                            key == Qt::Key_Up || key == Qt::Key_Down;
    if (navigation || event->matches(QKeySequence::Copy) || event->matches(QKeySequence::SelectAll) ||
        key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    if (key == Qt::Key_Delete) {
        deleteKey();
        return;
    }
    QString t = text();
    const int len = int(t.size());
    const int d = m_decimals;
    int r = caretFromEnd();
    const QString typed = event->text();
    if (key == Qt::Key_Backspace) {
        if (r > d) {
            // In the integer part, (r - d) % 4 == 0 puts a group separator left of the caret, so
            // the digit before it goes. Example: "1.234,56" with the caret after ".": r = 6
            // becomes 7, and the '1' is removed.
            if ((r - d) % 4 == 0)
                ++r;
            if (len - r - 1 >= 0)
                t.remove(len - r - 1, 1);
        } else {
            // A caret just after the point (r == d) deletes the last integer digit. Deeper in the
            // decimals, the digit is removed and a '0' goes in at the front of the decimals:
            // "1.234,56" with the caret between 5 and 6 gives "1.234,06".
            if (r == d)
                ++r;
            if (len - r - 1 >= 0)
                t.remove(len - r - 1, 1);
            if (r <= d) {
                t.insert(int(t.size()) - r, QLatin1Char('0'));
                ++r;
            }
        }
    } else if (typed.size() == 1 && typed[0] >= u'0' && typed[0] <= u'9') {
        // In the integer part a digit is inserted while the length limit allows. In the decimals
        // it overwrites the digit right of the caret and moves on one place.
        if (r >= d + 1) {
            if (len < m_maxLength)
                t.insert(len - r, typed);
        } else if (r >= 1) {
            t[len - r] = typed[0];
            --r;
        }
    } else if (typed == u"," || typed == u".") {
        // Comma or period puts the caret just after the decimal point.
        r = d;
    } else {
        return;
    }
    reformat(t, r);
}

void TMoneyEdit::deleteKey()
{
    QString t = text();
    const int len = int(t.size());
    const int dec = m_decimals;
    const int r = caretFromEnd();
    // A caret just before the point is handled as if just after it, and a separator right of the
    // caret is stepped over. Example: "1.234,56" with the caret before "." has r = 7 and d = 6, so
    // the '2' is removed.
    int c = r == dec + 1 ? r - 1 : r;
    const int d = (r - dec - 1) % 4 == 0 ? r - 1 : r;
    if (r > dec + 1) {
        if (len - d >= 0 && len - d < len)
            t.remove(len - d, 1);
        c = d - 1;
    } else if (c > 0) {
        // In the decimals the digit right of the caret becomes '0', and the caret moves one place
        // right.
        t.remove(len - c, 1);
        t.insert(len - c, QLatin1Char('0'));
        --c;
    }
    reformat(t, c);
}
