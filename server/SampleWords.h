#pragma once

#include <QStringList>

// Word lists of the sample data generator (upper case, with the accents the
// Windows-1252 answers must carry).
namespace demo::words {

QStringList femaleNames();
QStringList maleNames();
QStringList surnames();
QStringList cities();
QStringList companyKinds();
QStringList merchantKinds();
QStringList streets();
QStringList districts();
QStringList departments();
QStringList jobs();
QStringList roles();

} // namespace demo::words
