// The commands whose windows are not written yet, all in this one file: each
// does nothing until its window lands and its handler moves out of here.
// (Menu items meant to do nothing have no handler at all.)
#include "app/FrmMenu.h"

// The monthly statements.

// The receipt, the cash report and the payroll file.

// The lists.
