// Request packets and their FTP upload.
#include "app/FrmMenu.h"

#include "net/RequestPacket.h"
#include "net/SockError.h"
#include "util/Messages.h"

bool TFrmMenu::UploadFile(const QString& localPath, const QString& remoteName)
{
    try {
        return m_ftp.UploadFile(localPath, remoteName);
    } catch (const Exception& e) {
        msg::information(e.message());
        return false;
    }
}

void TFrmMenu::Solicitar(const QString& proc, const QString& description, QWidget* form)
{
    if (!m_site)
        return;
    // The upload's exceptions reach the submission, which turns them into one
    // message together with its own.
    const packets::Upload upload = [this](const QString& localPath, const QString& remoteName) {
        return m_ftp.UploadFile(localPath, remoteName);
    };
    packets::Solicitar(*m_site, m_session, upload, packets::packetsFolder(), proc, description, form);
}
