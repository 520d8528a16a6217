#pragma once

#include <QHash>
#include <QString>

#include <string_view>

namespace demo {

// The parameters of a request's query string. Values are percent-decoded to
// bytes and read as Windows-1252, the client's code page; "+" stays a plus
// (the client sends a blank as %20). A name given twice keeps its first value.
// No value the client sends holds a control byte: one that does (an encoded
// NUL, "%00' OR 1=1", a line break) marks the whole query as malformed, and
// the scripts refuse it rather than read any part of it.
class Query {
public:
    static Query parse(std::string_view raw);

    // A name or value holds a byte below 0x20, or 0x7F.
    bool malformed() const { return malformed_; }

    bool has(const QString& name) const { return values_.contains(name); }
    // The value, or an empty text when the parameter is missing.
    QString value(const QString& name) const { return values_.value(name); }
    // The value without leading and trailing blanks.
    QString trimmed(const QString& name) const { return values_.value(name).trimmed(); }

private:
    QHash<QString, QString> values_;
    bool malformed_ = false;
};

} // namespace demo
