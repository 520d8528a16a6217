#pragma once

#include <QString>
#include <QStringView>

// Builds the request suffix of a server script: the script's file name, then
// "?" name "=" value for the first parameter and "&" name "=" value for the
// others. Values are percent-encoded from their Windows-1252 bytes (A-Z a-z
// 0-9 - . _ ~ and / kept, every other byte as %XX, a blank as %20), so a
// typed "&", "#", "%" or blank cannot break the request; codes, dates such
// as 12/05/2024 and card numbers with dots travel unchanged ("/" has no
// meaning inside a query). Names are written as given.
//
//   QueryBuilder(u"GerarRelatorio.php"_s).add(u"RelCodigo"_s, code)
//       .addIfNotEmpty(u"CaopNumero"_s, card).toString()
class QueryBuilder {
public:
    explicit QueryBuilder(QString script);

    QueryBuilder& add(QStringView name, QStringView value);
    // Appends the parameter only when the value is not empty.
    QueryBuilder& addIfNotEmpty(QStringView name, QStringView value);

    const QString& toString() const { return m_text; }

    static QString encodeValue(QStringView value);

private:
    QString m_text;
    bool m_first = true;
};
