// The commands whose windows are not written yet, all in this one file: each
// does nothing until its window lands and its handler moves out of here.
// (Menu items meant to do nothing have no handler at all.)
#include "app/FrmMenu.h"

// The monthly statements.

void TFrmMenu::ExtratodeComprasdoAssociadoTodos1Click() {}
void TFrmMenu::ExtratodeComprasdoAssociadoporAssociado1Click() {}
void TFrmMenu::ExtratodeComprasporConveniadoTodos1Click() {}
void TFrmMenu::ExtratodeComprasporconveniadoporConveniado1Click() {}
void TFrmMenu::SintticodeComprasdaAssociaoporAssociado1Click() {}
void TFrmMenu::SintticodeComprasdaAssociaoporConveniado1Click() {}

// The receipt, the cash report and the payroll file.

// The lists.

void TFrmMenu::Associados2Click() {}
void TFrmMenu::Bloqueados1Click() {}
void TFrmMenu::Ativos1Click() {}
void TFrmMenu::Todos1Click() {}
void TFrmMenu::Bloqueados2Click() {}
void TFrmMenu::Ativos2Click() {}
void TFrmMenu::Todos2Click() {}
