#pragma once

#include <QLineEdit>

// A right-aligned edit for amounts that always shows a formatted number in the
// user's locale ("#,##0." and one "0" per decimal) and keeps it formatted
// while the operator types: every key is handled here and the text
// reformatted after it. A text without any digit shows 0 and reads as 0.
class TMoneyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TMoneyEdit(QWidget* parent = nullptr);

    int Decimals() const { return m_decimals; }
    // Accepted only above 0 and below MaxLength - 1; reapplies the MaxLength
    // rule and reformats.
    void SetDecimals(int decimals);

    // Counts the characters of the formatted text, separators included.
    int MaxLength() const { return m_maxLength; }
    // Accepted only below 20 and above Decimals + 1; lowered by one when
    // (MaxLength - Decimals - 1) is a multiple of 4.
    void SetMaxLength(int maxLength);

    double TextAsFloat() const;
    void SetTextAsFloat(double value);

    // The text with separators removed and the decimal separator put back
    // before the last Decimals characters.
    QString normalized(const QString& text) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void reformat(const QString& text, int fromEnd);
    void deleteKey();
    int caretFromEnd() const;

    int m_decimals = 2;
    int m_maxLength = 16;
};
