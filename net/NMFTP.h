#pragma once

#include "net/FtpReply.h"
#include "net/Powersock.h"
#include "net/SockError.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QFile;

// A refusal by the FTP server; the message is the server's reply line.
class FTPException : public Exception {
public:
    using Exception::Exception;
};

// An FTP client on TPowersock, as far as storing a file needs: log-in,
// commands, an active-mode upload and log-out.
//
// Connect() reads the greeting, sends USER (and PASS when asked for one) and
// fires OnConnect. Upload() listens for the data connection on the control
// connection's local address, announces it with PORT, sends STOR, accepts
// the server's connection (only from the server's address), sends the file
// and checks the final reply (226 or 250; anything else is a failure). A
// reply that comes instead of the data connection (425, 421) ends the wait
// and is the failure; so is the reply after the server broke the data
// connection off.
// Disconnect() sends QUIT and closes.
//
// A refusal raises FTPException with the server's reply line; a reply that
// carries no code of the protocol (1xx to 5xx) counts as a refusal. Socket
// failures raise ESockError or EAbortError; TimeOut bounds every wait, those
// on the data connection included. After a refusal the control connection
// stays open and the next Upload() uses it; after a socket failure or a wait
// that ran out it is closed, since a late reply could no longer be told from
// the next one. After 421 (the server is closing the control connection,
// RFC 959) it is closed too, and Connect() finds one that the server has
// closed since and logs in afresh.
class TNMFTP : public TPowersock {
public:
    // Operation kinds given to OnSuccess.
    static constexpr int kUpload = 9;
    static constexpr int kCommand = 14;
    // Bounds on what a server may send as one reply.
    static constexpr qsizetype kMaxReplyLine = 64 * 1024;
    static constexpr int kMaxReplyLines = 1000;

    TNMFTP();

    QString UserID;
    QString Password;

    std::function<void()> OnConnect;              // after a successful log-in
    std::function<void(int kind)> OnSuccess;      // kUpload, kCommand
    std::function<void(bool& handled)> OnFailure; // an Upload() failed; handled keeps it quiet
    std::function<void()> OnTransactionStart;     // the data connection is there
    std::function<void()> OnTransactionStop;      // the file's bytes are sent

    // Logs in; does nothing when connected, unless the server has closed the
    // connection since: then it is closed here too and the log-in starts
    // afresh. A refused log-in fires OnConnectionFailed; any failure leaves
    // the connection closed.
    void Connect();
    // Stores the local file as `remoteName` (empty: the local file's name).
    void Upload(const QString& localPath, const QString& remoteName);
    // Sends QUIT and closes; does nothing when not connected. The connection
    // is closed whatever the answer.
    void Disconnect();
    // Sends a command and reads its reply; a refusal raises FTPException,
    // otherwise OnSuccess(kCommand) fires.
    void DoCommand(const QString& command);

    int ReplyCode() const { return m_reply.code(); }
    QString ReplyText() const;

private:
    // Writes the command line and reads the whole reply.
    void command(const QByteArray& line);
    void readReply();
    // Raises the reply as FTPException; after 421 the connection is closed.
    [[noreturn]] void refuse();
    // Closes the control connection without a word to the server.
    void dropConnection() noexcept;
    // Listens for the server's data connection and tells it where (PORT).
    void openDataPort(TPowersock& data);
    // STOR, the data connection, the file's bytes and the final reply.
    void storeFile(TPowersock& data, QFile& file, const QString& name);
    void transfer(TPowersock& data, QFile& file);

    FtpReplyReader m_reply;
    bool m_uploading = false;
};
