#pragma once

#include <QString>

// The report fonts shipped beside the program (the Windows package's fonts
// folder: Liberation's .ttf files, whose metrics the reports' layouts are
// measured with), added for this run when the system lacks their family.
// A file's family comes from its name: "LiberationSansNarrow-Bold.ttf" is
// "Liberation Sans Narrow". Gives how many files were added.
int addShippedFonts(const QString& folder);

// The fonts folder beside the program.
QString shippedFontsFolder();
