#pragma once

#include <QObject>

// The test classes of tst_net; main.cpp runs them in turn.
QObject* newFormatTests();
QObject* newSocketTests();
QObject* newHttpTests();
QObject* newSiteAccessTests();
QObject* newInteropTests();
QObject* newNginxTests();
