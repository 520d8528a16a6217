/*
 * Formats amounts, dates and Brazilian document numbers as text, computes and checks CPF, CNPJ and
 * Luhn check digits, and strictly parses dd/MM/yyyy dates. The check-digit functions share one
 * modulo-11 routine and a digit reader that assume their input is all ASCII digits, which
 * isValidCpf and isValidCnpj make sure of first.
 */
#include "server/BrFormat.h"

using namespace Qt::Literals::StringLiterals;

namespace demo::br {

QString money(qint64 cents)
{
    const bool negative = cents < 0;
    // Negating cents + 1 before the cast keeps the most negative qint64 from overflowing, and the
    // + 1 restores the magnitude, so -123456 gives 123456.
    const quint64 magnitude = negative ? quint64(-(cents + 1)) + 1 : quint64(cents);
    QString whole = QString::number(magnitude / 100);
    // Dots go in every three digits from the right: "1234567" gets one at 4, then one at 1, giving
    // "1.234.567"; three digits or fewer get none.
    for (qsizetype at = whole.size() - 3; at > 0; at -= 3)
        whole.insert(at, u'.');
    const QString result = whole + u',' + zeros(qint64(magnitude % 100), 2);
    return negative ? u'-' + result : result;
}

QString percent(qint64 hundredths)
{
    // Hundredths share money's two decimal places and thousands dots, so 123456 gives "1.234,56".
    return money(hundredths);
}

QString date(const QDate& day)
{
    return day.isValid() ? day.toString(u"dd/MM/yyyy"_s) : QString();
}

QString dateTime(const QDateTime& moment)
{
    return moment.isValid() ? moment.toString(u"dd/MM/yyyy hh:mm:ss"_s) : QString();
}

QString monthYear(int month, int year)
{
    return zeros(month, 2) + u'/' + zeros(year, 4);
}

namespace {

int digitAt(const QString& digits, qsizetype i)
{
    // Meaningful only for '0' to '9'; callers pass checked digits or digits they produced
    // themselves.
    return digits.at(i).unicode() - u'0';
}

// Modulo-11 check digit over the digits with the weights given, last weight
// for the last digit.
QChar mod11(const QString& digits, const QList<int>& weights)
{
    int sum = 0;
    for (qsizetype i = 0; i < digits.size(); ++i)
        sum += digitAt(digits, i) * weights.at(i);
    // A remainder of 0 or 1 gives the digit 0, and any other remainder r gives 11 - r, so a
    // remainder of 7 gives 4.
    const int rest = sum % 11;
    return QChar(u'0' + (rest < 2 ? 0 : 11 - rest));
}

bool allDigits(const QString& text, qsizetype size)
{
    if (text.size() != size)
        return false;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace

QString cpfCheckDigits(const QString& nineDigits)
{
    const QChar first = mod11(nineDigits, {10, 9, 8, 7, 6, 5, 4, 3, 2});
    // The second digit covers the nine digits plus the first check digit, hence the extra leading
    // weight.
    const QChar second = mod11(nineDigits + first, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2});
    return QString(first) + second;
}

QString cnpjCheckDigits(const QString& twelveDigits)
{
    const QChar first = mod11(twelveDigits, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    const QChar second = mod11(twelveDigits + first, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    return QString(first) + second;
}

bool isValidCpf(const QString& digits)
{
    // allDigits runs first, so check digits are only ever computed over exactly eleven ASCII
    // digits.
    return allDigits(digits, 11) && cpfCheckDigits(digits.left(9)) == digits.mid(9);
}

bool isValidCnpj(const QString& digits)
{
    return allDigits(digits, 14) && cnpjCheckDigits(digits.left(12)) == digits.mid(12);
}

QChar luhnDigit(const QString& digits)
{
    int sum = 0;
    bool twice = true; // the check digit will stand right of the last digit
    // The rightmost given digit is doubled and doubling alternates leftwards: for "18", 8 doubles
    // to 16, less 9 is 7, plus 1 makes 8, so the check digit is 2.
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        int d = digitAt(digits, i);
        if (twice) {
            d *= 2;
            if (d > 9)
                d -= 9;
        }
        sum += d;
        twice = !twice;
    }
    // The outer % 10 turns a sum that is already a multiple of ten into 0 rather than 10.
    return QChar(u'0' + (10 - sum % 10) % 10);
}

QString cpf(const QString& d)
{
    return d.mid(0, 3) + u'.' + d.mid(3, 3) + u'.' + d.mid(6, 3) + u'-' + d.mid(9, 2);
}

QString cnpj(const QString& d)
{
    return d.mid(0, 2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' + d.mid(12, 2);
}

QString creditCard(const QString& d)
{
    return d.mid(0, 4) + u'.' + d.mid(4, 4) + u'.' + d.mid(8, 4) + u'.' + d.mid(12, 4);
}

QString operatorCard(const QString& d)
{
    return d.mid(0, 3) + u'.' + d.mid(3, 3) + u'.' + d.mid(6, 3) + u'.' + d.mid(9, 3);
}

QString digitsOnly(const QString& text)
{
    QString out;
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9')
            out.append(c);
    }
    return out;
}

QString fold(const QString& text)
{
    QString out;
    // Decomposition splits an accented letter into its base and a non-spacing mark, so dropping
    // the marks turns "ção" into "cao", then "CAO".
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    for (QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            out.append(c);
    }
    return out.toUpper();
}

QString field(const QString& text, int width)
{
    // Cut first, then pad: width 3 turns "abcd" into "abc" and "a" into "a" plus two blanks.
    return text.left(width).leftJustified(width, u' ');
}

QString zeros(qint64 number, int width)
{
    return QString::number(number).rightJustified(width, u'0');
}

QDate parseDate(const QString& text)
{
    // Only the exact shape dd/dd/dddd passes; the digit checks below also reject signs or blanks
    // that toInt would accept.
    if (text.size() != 10 || text.at(2) != u'/' || text.at(5) != u'/')
        return QDate();
    const QString day = text.mid(0, 2), month = text.mid(3, 2), year = text.mid(6, 4);
    if (!allDigits(day, 2) || !allDigits(month, 2) || !allDigits(year, 4))
        return QDate();
    // QDate itself rejects an impossible day such as day 31 in month 02, giving an invalid date.
    return QDate(year.toInt(), month.toInt(), day.toInt());
}

} // namespace demo::br
