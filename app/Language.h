#pragma once

class QCoreApplication;

// The toolkit's own texts (file, print and progress dialogs, the buttons of
// message boxes) in Brazilian Portuguese, and its numbers and dates written
// as in Brazil. False when the toolkit's translation is not installed: the
// program then runs with those few texts in English.
bool usePortuguese(QCoreApplication& app);
