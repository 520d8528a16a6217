#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;
class SiteAccess;
struct Session;

// Request packets: a one-line SQL text that calls a server procedure with the
// login identity, a description and the values of a form's controls. It is
// written to a local file, uploaded by FTP under a name the server hands out,
// and executed by the server, whose answer the operator sees unless it is one
// of the expected confirmations.
namespace packets {

// A control's Tag is its dynamic property "Tag" (an integer); a control
// without it has Tag 0. Only controls with Tag 0 go into a packet.
inline constexpr char kTagProperty[] = "Tag";

// The controls of the form that go into a packet, in the order they were
// created: line edits (masked and money edits included), memos, rich edits,
// spin boxes, check boxes and combo boxes (not lookup combo boxes) with a
// name and Tag 0. The line edits inside spin and combo boxes are theirs.
QList<QWidget*> packetControls(QWidget* form);

// "exec " proc, then @prse_codigo, @peju_codigo, @caop_sequencial and
// @soli_descricao with their values in double quotes, then ",@" name "="
// value for each packet control; every pair of blanks in the whole text is
// then removed (an odd run keeps one blank).
QString packetText(const QString& proc, const QString& description, QWidget* form, const Session& session);

// settings::clientFolder("pacotes"): ~/qarn/pacotes, or \qarn\pacotes on the
// system drive on Windows; without a final separator.
QString packetsFolder();

// Uploads a local file under a remote name; true when the server kept it.
// May raise the FTP layer's exceptions.
using Upload = std::function<bool(const QString& localPath, const QString& remoteName)>;

// The whole submission: SolicitarPacote.php for a file name, the packet
// written with CR LF into `folder` (created when missing) through a
// temporary file, the upload, the local file deleted, ExecutarPacote.php,
// and the answer shown unless it confirms a sale or a reversal. Every
// failure ends in a message to the operator; nothing is raised and no local
// packet file stays behind.
void Solicitar(SiteAccess& site, Session& session, const Upload& upload, const QString& folder,
               const QString& proc, const QString& description, QWidget* form);

QString saveProblemMessage();          // "Problema ao salvar, tente novamente."
QString communicationProblemMessage(); // "Problema na comunicação, tente novamente"

} // namespace packets
