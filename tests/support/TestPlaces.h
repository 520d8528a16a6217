#pragma once

#include <QtGlobal>

// The environment variables that place the client's files, so that a test
// moves them into folders of its own.
namespace places {

#ifdef Q_OS_WIN
// The folder of the operator's Qarn.ini.
inline constexpr char kConfigHome[] = "APPDATA";
// The folder of the system-wide Qarn.ini (the Windows folder: one folder).
inline constexpr char kSystemConfig[] = "SystemRoot";
// What qarn/pacotes and qarn/exportar hang from (the system drive).
inline constexpr char kFilesRoot[] = "SystemDrive";
#else
inline constexpr char kConfigHome[] = "XDG_CONFIG_HOME";
// A list of folders, separated by colons.
inline constexpr char kSystemConfig[] = "XDG_CONFIG_DIRS";
inline constexpr char kFilesRoot[] = "HOME";
#endif

} // namespace places
