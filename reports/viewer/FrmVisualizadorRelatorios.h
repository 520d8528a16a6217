#pragma once

#include "reportengine/Report.h"

#include <QObject>

class QWidget;

// The saved-report viewer: lives from start-up to the end of the program and
// is never shown itself. Its report is empty (Letter, portrait, 10 mm
// margins, no bands, no callbacks), so its preview starts with one blank
// page; the preview's "Load Report" then shows a saved file. Nothing of the
// operator or the server is used.
class TFrmVisualizadorRelatorios : public QObject {
    Q_OBJECT
public:
    explicit TFrmVisualizadorRelatorios(QObject* parent = nullptr);

    // Opens the preview of the empty report; returns when it is closed.
    void preview(QWidget* parent = nullptr);

    qre::Report QuickRep1;
};
