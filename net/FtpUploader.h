#pragma once

#include "net/NMFTP.h"

#include <QString>

// Stores one file on the service's FTP account: logs in when not connected,
// uploads, logs out. The host is the server host of Qarn.ini without its
// port, the port PortaFtp.
class FtpUploader {
public:
    // Every wait of the FTP client, the data connection's included.
    static constexpr int kTimeOutMs = 60000;

    FtpUploader();
    FtpUploader(const FtpUploader&) = delete;
    FtpUploader& operator=(const FtpUploader&) = delete;

    // True when the server confirmed the stored file. Raises the FTP
    // client's exceptions; after a refusal during the upload the control
    // connection stays open and the next call goes on with it.
    bool UploadFile(const QString& localPath, const QString& remoteName);

    // The host part of a "host" or "host:port" setting.
    static QString hostWithoutPort(const QString& hostSetting);

    void NMFTP1Connect();
    void NMFTP1Success(int kind);

    TNMFTP NMFTP1;
    bool Uploaded = false;
};
