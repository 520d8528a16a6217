#pragma once

#include "reportengine/PreparedReport.h"

#include <QStringList>

// The text lines of a prepared page, in drawing order.
inline QStringList pageTexts(const qre::PreparedPage& page)
{
    QStringList out;
    for (const qre::PageItem& item : page.items) {
        if (item.kind == qre::PageItem::Text)
            out << page.textOf(item).toString();
    }
    return out;
}
