#pragma once

#include <QByteArray>

// The program's icon as a Windows icon file (.ico): one PNG picture for each
// size Explorer, the Start menu and the task bar ask for, drawn by
// artwork::programIconImage. packaging/windows/qarn-cliente.ico is this file,
// written by the qarn-windows-icon tool of the Linux build.
QByteArray windowsIconFile();
