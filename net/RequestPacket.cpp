/*
 * Builds the SQL exec text of a request packet from the session's identity and the form's eligible
 * controls, then runs the whole submission. The submission asks the server for a file name, writes
 * the packet into the given folder, passes it to the upload callback and deletes the local copy
 * whatever happened. It then asks the server to execute the packet and shows any answer that is
 * not a confirmation. Controls are chosen by class, by ancestry (line edits inside spin and combo
 * boxes are skipped), by name and by Tag. Both server answers land in the session's shared
 * ListaResposta, which Solicitar empties first and the second request overwrites.
 */
#include "net/RequestPacket.h"

#include "config/Settings.h"
#include "net/QueryBuilder.h"
#include "net/Session.h"
#include "net/SiteAccess.h"
#include "net/SockError.h"
#include "util/Controls.h"
#include "util/Cp1252.h"
#include "util/FormHelpers.h"
#include "util/Messages.h"
#include "util/SafeFile.h"
#include "util/TextHelpers.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTextEdit>

using namespace Qt::Literals::StringLiterals;

namespace packets {
namespace {

// Checks every ancestor, not only the direct parent, so a line edit nested at any depth under a
// spin box or combo box counts as part of that control.
bool ownedByCompositeControl(const QWidget* w)
{
    for (const QObject* p = w->parent(); p; p = p->parent()) {
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p))
            return true;
    }
    return false;
}

bool isPacketClass(const QWidget* w)
{
    // The line edit test runs first so that an editor embedded in a composite control is rejected
    // before the broader class checks.
    if (qobject_cast<const QLineEdit*>(w))
        return !ownedByCompositeControl(w);
    // The lookup combo box is rejected before the final test, so it stays out even if it is also
    // one of the accepted classes.
    if (qobject_cast<const TDBLookupComboBox*>(w))
        return false;
    return qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QSpinBox*>(w) || qobject_cast<const QCheckBox*>(w) ||
           qobject_cast<const QComboBox*>(w);
}

QString quotedCode(const QString& value)
{
    // Wraps the value as given in double quotes: 001 becomes "001".
    return u'"' + value + u'"';
}

// A name the server handed out, usable as a file name inside the packets
// folder and as an FTP name: no folder part, no control character.
bool safeFileName(const QString& name)
{
    // An empty name, one over 200 characters, or a bare dot or double dot cannot name a file
    // inside the folder.
    if (name.isEmpty() || name.size() > 200 || name == u"."_s || name == u".."_s)
        return false;
    for (const QChar c : name) {
        // Both platforms' separators and the colon are refused so the name cannot leave the
        // packets folder or name a drive; C0 controls and DEL are refused too.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == u'/' || c == u'\\' || c == u':')
            return false;
    }
    return true;
}

// The packet's lines, each ended by CR LF, in Windows-1252, through a
// temporary file: on failure no packet file (whole or partial) is there.
bool writePacket(const QString& path, const QString& text, QString& error)
{
    // Each of the text's lines ends in CR LF, whatever break it had.
    static const QRegularExpression breaks(u"\r\n|\r|\n"_s);
    QStringList lines = text.split(breaks);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // a break at the very end adds no empty line
    // Example: "a\nb\n" splits into a, b and an empty last item, which is dropped, so the bytes
    // are a CR LF b CR LF.
    QByteArray bytes;
    for (const QString& line : std::as_const(lines))
        bytes += cp1252::encode(line) + "\r\n";
    return writeWholeFile(path, bytes, &error);
}

bool isConfirmation(const QString& line)
{
    // Compares fixed-length prefixes, and each length equals its text's length in characters, so a
    // line that starts with one of the three texts matches whatever follows it.
    return line.left(35) == u"Iniciando Execução de Venda Crédito"_s ||
           line.left(15) == u"Compra efetuada"_s || line.left(16) == u"Estorno efetuado"_s;
}

} // namespace

QString saveProblemMessage()
{
    return u"Problema ao salvar, tente novamente."_s;
}

QString communicationProblemMessage()
{
    return u"Problema na comunicação, tente novamente"_s;
}

QList<QWidget*> packetControls(QWidget* form)
{
    QList<QWidget*> controls;
    // A null form gives no controls, so the packet then holds only the four fixed parameters.
    if (!form)
        return controls;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        // The object name becomes the parameter name, so unnamed controls are skipped; a Tag that
        // is missing or not a number reads as 0 and is included.
        if (isPacketClass(w) && !w->objectName().isEmpty() && w->property(kTagProperty).toInt() == 0)
            controls.append(w);
    }
    return controls;
}

QString packetText(const QString& proc, const QString& description, QWidget* form, const Session& session)
{
    // The four fixed parameters always come first and in this order; their values are quoted,
    // unlike the control values appended below.
    QString text = u"exec "_s + proc + u" @prse_codigo="_s + quotedCode(session.PrseCodigo) +
                   u",@peju_codigo="_s + quotedCode(session.PejuCodigo) + u",@caop_sequencial="_s +
                   quotedCode(session.CaopSequencial) + u",@soli_descricao="_s + quotedCode(description);
    for (QWidget* control : packetControls(form))
        text += u",@"_s + control->objectName() + u'=' + ControlSqlValue(control->objectName(), form);
    return ReplaceText(text, u"  "_s, QString());
}

QString packetsFolder()
{
    return settings::clientFolder(u"pacotes"_s);
}

void Solicitar(SiteAccess& site, Session& session, const Upload& upload, const QString& folder,
               const QString& proc, const QString& description, QWidget* form)
{
    // Emptied first, so a failed first request, which leaves the list untouched, does not leave an
    // older answer in it.
    ResponseLines& lines = session.ListaResposta;
    lines.clear();
    const QString text = packetText(proc, description, form, session);

    // The card number goes into the query without its dots.
    const QString card = QString(session.CaopNumero).remove(u'.');
    // When GetSite returns false, the operator has already been told why, so nothing more is shown
    // here.
    if (!site.GetSite(QueryBuilder(u"SolicitarPacote.php"_s).add(u"CartaoOperador", card).toString(), lines))
        return;
    // value() gives an empty text for a missing line, so an empty answer also ends here.
    if (lines.value(0) != u"ok"_s) {
        msg::information(saveProblemMessage());
        return;
    }
    // A missing second line gives an empty name, which safeFileName refuses.
    const QString name = lines.value(1);
    if (!safeFileName(name)) {
        msg::information(msg::invalidAnswerText());
        return;
    }
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) {
        msg::information(u"Não foi possível criar a pasta "_s + QDir::toNativeSeparators(folder) + u'.');
        return;
    }
    const QString path = QDir(folder).filePath(name);
    QString error;
    if (!writePacket(path, text, error)) {
        msg::information(u"Não foi possível gravar o pacote "_s + QDir::toNativeSeparators(path) + u": "_s +
                         error);
        return;
    }

    bool uploaded = false;
    QString failure;
    try {
        uploaded = upload(path, name);
    } catch (const Exception& e) {
        failure = e.message();
    }
    // The local file is removed whether the upload returned true, returned false or raised
    // Exception, and before any message is shown.
    QFile::remove(path);
    if (!failure.isEmpty() || !uploaded) {
        // A raised failure's text is added below the standard message after a blank line.
        msg::information(failure.isEmpty() ? communicationProblemMessage()
                                           : communicationProblemMessage() + u"\n\n"_s + failure);
        return;
    }

    // This answer overwrites the first one in the same list.
    if (!site.GetSite(QueryBuilder(u"ExecutarPacote.php"_s).add(u"nomearquivo", name).toString(), lines))
        return;
    if (lines.isEmpty()) {
        msg::information(msg::invalidAnswerText());
        return;
    }
    // Only the first line decides; any other answer is shown in full, its lines joined with line
    // breaks.
    if (!isConfirmation(lines.at(0)))
        msg::information(lines.toStringList().join(u'\n'));
}

} // namespace packets
