#pragma once

#include "net/SiteAccess.h"
#include "util/Messages.h"

#include <QStringList>

// Site access that plays scripted answers and records the suffixes asked for.
// A failed answer tells the operator, as the real one does.
class FakeSite : public SiteAccess {
public:
    struct Answer {
        bool ok = true;
        QStringList lines;
    };

    QList<Answer> answers;
    QStringList suffixes;

    // The lines of an accepted answer of the report script: "Ok", the column
    // count, the rows, then the row of empty cells the server ends with.
    static QStringList reportAnswer(int columns, const QList<QStringList>& rows)
    {
        QStringList lines{QStringLiteral("Ok"), QString::number(columns)};
        for (const QStringList& row : rows)
            lines += row;
        for (int c = 0; c < columns; ++c)
            lines << QString();
        return lines;
    }

    bool GetSite(const QString& suffix, ResponseLines& lines) override
    {
        suffixes << suffix;
        if (answers.isEmpty()) {
            msg::information(QStringLiteral("no answer scripted"));
            return false;
        }
        const Answer a = answers.takeFirst();
        if (!a.ok) {
            msg::information(QStringLiteral("failure"));
            return false;
        }
        lines = ResponseLines::fromText(a.lines);
        return true;
    }
};
