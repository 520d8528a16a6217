#include "net/NMFTP.h"

#include "net/Texts.h"
#include "util/Cp1252.h"
#include "util/SafeFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace {

// A reply that is no acceptance: a transient or permanent refusal, or a line
// that carries no code of the protocol at all.
bool refusal(int code)
{
    return code < 100 || code >= 400;
}

} // namespace

TNMFTP::TNMFTP()
{
    Port = 21;
}

QString TNMFTP::ReplyText() const
{
    return cp1252::decode(m_reply.firstLine());
}

void TNMFTP::refuse()
{
    // 421: the server closes the control connection after this reply.
    if (ReplyCode() == 421)
        dropConnection();
    throw FTPException(ReplyText());
}

void TNMFTP::dropConnection() noexcept
{
    if (!Connected())
        return;
    try {
        TPowersock::Disconnect();
    } catch (...) {
        // The socket is gone either way.
    }
}

void TNMFTP::readReply()
{
    m_reply.reset();
    do {
        if (m_reply.lineCount() >= kMaxReplyLines)
            throw ESockError(net::texts::replyTooLong());
        const QByteArray line = ReadLn(kMaxReplyLine);
        if (line.isEmpty())
            throw ESockError(net::texts::closedByServer());
        m_reply.addLine(line);
    } while (!m_reply.complete());
}

void TNMFTP::command(const QByteArray& line)
{
    // A line break or NUL inside a command would let a name smuggle in
    // commands of its own.
    if (line.contains('\r') || line.contains('\n') || line.contains('\0'))
        throw Exception(net::texts::invalidFtpCharacter());
    Writeln(line);
    readReply();
}

void TNMFTP::DoCommand(const QString& text)
{
    try {
        DiscardInput();
        command(cp1252::encode(text));
    } catch (const ESockError&) {
        dropConnection();
        throw;
    }
    if (refusal(ReplyCode()))
        refuse();
    if (OnSuccess)
        OnSuccess(kCommand);
}

void TNMFTP::Connect()
{
    ClearCanceled();
    if (Connected()) {
        // A server that has closed the connection since (an idle time-out,
        // a 421 nobody asked for) leaves nothing to go on with.
        if (DiscardInput())
            return;
        dropConnection();
    }
    TPowersock::Connect();
    try {
        readReply(); // the greeting
        if (refusal(ReplyCode()))
            refuse();
        const auto logIn = [this](const QString& text) {
            command(cp1252::encode(text));
            if (refusal(ReplyCode())) {
                if (OnConnectionFailed)
                    OnConnectionFailed();
                refuse();
            }
        };
        logIn(u"USER "_s + UserID);
        if (ReplyCode() == 331)
            logIn(u"PASS "_s + Password);
        if (OnConnect)
            OnConnect();
    } catch (...) {
        dropConnection();
        throw;
    }
}

void TNMFTP::transfer(TPowersock& data, QFile& file)
{
    if (OnTransactionStart)
        OnTransactionStart();
    QByteArray block(kBufferSize, Qt::Uninitialized);
    for (;;) {
        errno = 0;
        const qint64 n = file.read(block.data(), block.size());
        if (n < 0)
            throw Exception(net::texts::cannotReadFile(file.fileName(), fileReadErrorReason(errno)));
        if (n == 0)
            break;
        data.SendBuffer(block.constData(), n);
    }
    if (OnTransactionStop)
        OnTransactionStop();
    data.Disconnect();
}

void TNMFTP::Upload(const QString& localPath, const QString& remoteName)
{
    ClearCanceled();
    if (!Connected())
        throw Exception(u"Not Connected"_s);
    if (m_uploading)
        throw Exception(net::texts::uploadInProgress());
    struct Lock {
        bool& taken;
        explicit Lock(bool& flag)
            : taken(flag)
        {
            taken = true;
        }
        ~Lock() { taken = false; }
    } lock(m_uploading);

    const auto failed = [this](bool dropControl) {
        if (dropControl)
            dropConnection();
        bool handled = false;
        if (OnFailure)
            OnFailure(handled);
        return handled;
    };
    try {
        if (!DiscardInput())
            throw ESockError(net::texts::closedByServer());
        TPowersock data; // closed on every way out, listening or connected
        data.TimeOut = TimeOut;
        QFile file(localPath);
        errno = 0;
        if (!file.open(QIODevice::ReadOnly))
            throw Exception(net::texts::cannotOpenFile(localPath, fileReadErrorReason(errno)));

        openDataPort(data);
        storeFile(data, file, remoteName.isEmpty() ? QFileInfo(localPath).fileName() : remoteName);
    } catch (const ESockError&) {
        if (!failed(true))
            throw;
        return;
    } catch (const Exception&) {
        if (!failed(false))
            throw;
        return;
    }
    if (OnSuccess)
        OnSuccess(kUpload);
}

void TNMFTP::openDataPort(TPowersock& data)
{
    // Only the server may connect (RFC 2577, section 8): the data port
    // listens on the address the server already reaches us at, and a
    // connection from any other address is turned away.
    const QString localIp = LocalIp();
    quint32 localAddress = 0;
    if (!sockapi::parseDotted(localIp, localAddress) || localAddress == 0)
        throw ESockError::fromCode(sockerr::kNotConnected);
    data.Listen(localAddress);
    const quint16 port = data.LocalPort();
    QString address = localIp;
    address.replace(u'.', u',');
    const QString portCommand =
        u"PORT "_s + address + u',' + QString::number(port >> 8) + u',' + QString::number(port & 0xFF);
    command(cp1252::encode(portCommand));
    if (refusal(ReplyCode()) || ReplyCode() > 300)
        refuse();
}

void TNMFTP::storeFile(TPowersock& data, QFile& file, const QString& name)
{
    command(cp1252::encode(QString(u"STOR "_s + name)));
    if (refusal(ReplyCode()) || ReplyCode() > 300)
        refuse();
    // A reply while the server has not connected (425, 421) means it will
    // not connect any more: it ends the wait and is the error.
    if (!data.Accept(RemoteAddress(), this)) {
        readReply();
        refuse();
    }
    std::exception_ptr dataError;
    try {
        transfer(data, file);
    } catch (const EAbortError&) {
        throw; // timed out or canceled: no reply to wait for
    } catch (const ESockError&) {
        dataError = std::current_exception();
    }
    if (dataError) {
        // The server broke the data connection off; its reply says why.
        try {
            readReply();
        } catch (const ESockError&) {
            std::rethrow_exception(dataError);
        }
        if (refusal(ReplyCode()))
            refuse();
        std::rethrow_exception(dataError);
    }
    // The final reply says whether the server kept the file.
    readReply();
    if (ReplyCode() != 226 && ReplyCode() != 250)
        refuse();
}

void TNMFTP::Disconnect()
{
    if (!Connected())
        return;
    try {
        DiscardInput();
        command(QByteArrayLiteral("QUIT"));
    } catch (const ESockError&) {
        // No answer to QUIT: the connection is closed all the same.
        dropConnection();
        return;
    }
    const bool refused = ReplyCode() > 300 && ReplyCode() < 600;
    TPowersock::Disconnect();
    if (refused)
        refuse();
}
