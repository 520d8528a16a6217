#pragma once

#include "reportengine/Report.h"

#include <QStringList>

// A small report that uses every feature of the engine: title, page header
// with silver caption bars and boxes, a detail band with wrapping, growing,
// right-aligned, auto-sized and multi-line labels, a dotted line, a picture,
// and a page footer. Rows come from `rows`; a change of the first cell starts
// a new page whose header shows the group.
class SampleReport {
public:
    explicit SampleReport(QList<QStringList> rows);

    qre::Report report;
    QList<QStringList> rows;
    int cursor = 0;
    int groupRow = 0;
    QString previousKey;
    QStringList log; // the callbacks in the order they ran
};
