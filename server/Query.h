#pragma once

#include <QHash>
#include <QString>

#include <string_view>

namespace demo {

// The parameters of a request's query string. Values are percent-decoded to
// bytes and read as Windows-1252, the client's code page; "+" stays a plus
// (the client sends a blank as %20). A name given twice keeps its first value.
// A value ends at an encoded NUL (%00): "Nome=%00" is an empty name.
class Query {
public:
    static Query parse(std::string_view raw);

    bool has(const QString& name) const { return values_.contains(name); }
    // The value, or an empty text when the parameter is missing.
    QString value(const QString& name) const { return values_.value(name); }
    // The value without leading and trailing blanks.
    QString trimmed(const QString& name) const { return values_.value(name).trimmed(); }

private:
    QHash<QString, QString> values_;
};

} // namespace demo
