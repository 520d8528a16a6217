#pragma once

// The service's FTP account that receives request packets. The demo
// platform's FTP server reads these two lines too (server/demo-ftp.py).
namespace ftpaccount {

inline constexpr auto kUser = u"hqbhumhullc";
inline constexpr auto kPassword = u"rqzvakte";

} // namespace ftpaccount
