/*
 * Sets up an empty report on Letter paper, portrait, with 10 mm margins on every side, and
 * forwards preview to it. No bands or data are added here.
 */
#include "reports/viewer/FrmVisualizadorRelatorios.h"

using namespace Qt::Literals::StringLiterals;

TFrmVisualizadorRelatorios::TFrmVisualizadorRelatorios(QObject* parent)
    : QObject(parent)
{
    setObjectName(u"FrmVisualizadorRelatorios"_s);
    QuickRep1.title = u"Visualizar relatório salvo em disco"_s;
    QuickRep1.page.paper = qre::PaperSize::Letter;
    QuickRep1.page.orientation = qre::Orientation::Portrait;
    QuickRep1.page.topMargin = 10.0;
    QuickRep1.page.bottomMargin = 10.0;
    QuickRep1.page.leftMargin = 10.0;
    QuickRep1.page.rightMargin = 10.0;
}

void TFrmVisualizadorRelatorios::preview(QWidget* parent)
{
    QuickRep1.preview(parent);
}
