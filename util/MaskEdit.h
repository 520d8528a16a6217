#pragma once

#include <QLineEdit>

// A masked edit. The mask is written in this program's notation: "0" a
// required digit, "9" an optional digit, "#" an optional digit or sign, "L"/"l"
// a required/optional letter, "A"/"a" a required/optional letter or digit,
// "C"/"c" a required/optional character, "\" makes the next character a
// literal, ">" "<" "<>" change case, "!" is accepted and ignored; any other
// character is a literal. An optional ";1;_"-style tail names whether literals
// are kept (always, here) and the blank character shown in empty places.
//
// Text() returns the whole masked text, fixed width: literals kept, every
// unfilled place as a blank. The focus cannot leave a field that is partly
// filled; Escape abandons the edit, back to the text the field had when the
// edit began (or empty, if that was partial too).
class TMaskEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TMaskEdit(QWidget* parent = nullptr);

    void setEditMask(const QString& mask);
    const QString& editMask() const { return m_mask; }

    QString Text() const;
    void setText(const QString& text);
    void clear();

    // True when every required place is filled, or no place is filled at all.
    bool isAcceptable() const;

    static QString invalidInputMessage();
    // The mask translated to the toolkit's input-mask notation.
    static QString toQtMask(const QString& mask);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_mask;
    QChar m_blank = u'_';
    QString m_emptyShape;
    QString m_textOnEntry;
    bool m_validating = false;
};
