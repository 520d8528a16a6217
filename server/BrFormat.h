#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// Values as a Brazilian server writes them, and the check digits behind them.
namespace demo::br {

// 123456 cents -> "1.234,56"; negative amounts get a leading "-".
QString money(qint64 cents);
// 250 hundredths of a per cent -> "2,50".
QString percent(qint64 hundredths);
QString date(const QDate& day);            // dd/mm/yyyy
QString dateTime(const QDateTime& moment); // dd/mm/yyyy hh:mm:ss
QString monthYear(int month, int year);    // mm/yyyy

// Check digits of a CPF from its first 9 digits, of a CNPJ from its first 12.
QString cpfCheckDigits(const QString& nineDigits);
QString cnpjCheckDigits(const QString& twelveDigits);
bool isValidCpf(const QString& digits);
bool isValidCnpj(const QString& digits);
// Luhn check digit for the digits given.
QChar luhnDigit(const QString& digits);

QString cpf(const QString& elevenDigits);          // 000.000.000-00
QString cnpj(const QString& fourteenDigits);       // 00.000.000/0000-00
QString creditCard(const QString& sixteenDigits);  // 0000.0000.0000.0000
QString operatorCard(const QString& twelveDigits); // 000.000.000.000

QString digitsOnly(const QString& text);
// Upper case without accents, for searches that ignore both.
QString fold(const QString& text);
// Left-justified in exactly width characters (cut or padded with blanks).
QString field(const QString& text, int width);
// Right-justified number with leading zeros, e.g. zeros(7, 5) = "00007".
QString zeros(qint64 number, int width);

// Strict parsers for query values; they return an invalid value on failure.
QDate parseDate(const QString& text); // dd/mm/yyyy

} // namespace demo::br
