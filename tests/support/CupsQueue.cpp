/*
 * Runs a private cupsd from a test folder and sets up one queue that accepts jobs but stays
 * stopped, so each submitted job waits in its spool. The constructor checks that the daemon, the
 * PPD and the admin tools exist, and moves to a short temporary folder if the socket path would be
 * too long. It then calls start(), which writes both configuration files, launches the daemon,
 * polls its socket until it answers, adds the queue with lpadmin and points CUPS_SERVER and the
 * print library at the socket. jobs(), clear() and setAccepting() each reach the server through
 * that socket, and the destructor stops the daemon and restores CUPS_SERVER.
 */
#include "support/CupsQueue.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <cups/cups.h>

#include <csignal>
#include <sys/prctl.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kDaemon = u"/usr/sbin/cupsd"_s;
// The PDF printer's description from Debian's printer-driver-cups-pdf: a
// queue with a real driver, as an office's would be.
const QString kPpd = u"/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"_s;
// The queue name used by every lpadmin, cupsaccept, cupsdisable, cancel and job listing call
// below.
const QString kQueue = u"Fila"_s;
// PPD option block appended to the copied driver description, so the queue offers two-sided
// printing with None as its default.
const char kDuplex[] = "\n*OpenUI *Duplex/Two-Sided: PickOne\n"
                       "*OrderDependency: 20 AnySetup *Duplex\n"
                       "*DefaultDuplex: None\n"
                       "*Duplex None/Off: \"\"\n"
                       "*Duplex DuplexNoTumble/Long Edge: \"\"\n"
                       "*Duplex DuplexTumble/Short Edge: \"\"\n"
                       "*CloseUI: *Duplex\n";
constexpr qsizetype kMaxSocketPath = 100; // sockaddr_un holds 108 bytes

// Searches only the system binary folders, not PATH; an empty result means the tool is not
// installed.
QString tool(const QString& name)
{
    return QStandardPaths::findExecutable(name, {u"/usr/sbin"_s, u"/usr/bin"_s, u"/sbin"_s, u"/bin"_s});
}

// True only when the file opens and every UTF-8 byte is written; the file is truncated first, and
// a short write counts as failure.
bool writeText(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

// A connection to the server's socket, closed when it goes.
struct Connection {
    // The socket path is given as the host, with port 0, no encryption, blocking mode and a
    // 10-second timeout; http stays null when nothing answers, and each caller checks it.
    explicit Connection(const QString& socket)
        : http(httpConnect2(QFile::encodeName(socket).constData(), 0, nullptr, AF_UNSPEC,
                            HTTP_ENCRYPTION_NEVER, 1, 10000, nullptr))
    {
    }
    ~Connection()
    {
        if (http)
            httpClose(http);
    }
    // Copying is deleted so that exactly one destructor closes the http handle.
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    http_t* http;
};

// Takes the first value of the named attribute, whatever its tag; a missing attribute or a value
// with no string gives an empty QString.
QString text(ipp_t* response, const char* name)
{
    ipp_attribute_t* attribute = ippFindAttribute(response, name, IPP_TAG_ZERO);
    const char* value = attribute ? ippGetString(attribute, 0, nullptr) : nullptr;
    return value ? QString::fromUtf8(value) : QString();
}

} // namespace

CupsQueue::CupsQueue(const QString& folder)
    : m_folder(folder)
{
    // A missing daemon or PPD marks the packages as not installed, which makes the test skip, and
    // no server is started.
    for (const QString& needed : {kDaemon, kPpd}) {
        if (!QFileInfo::exists(needed)) {
            m_installed = false;
            m_problem =
                u"%1 is missing: scripts/setup.sh installs cups and printer-driver-cups-pdf"_s.arg(needed);
            return;
        }
    }
    for (const QString& needed : {u"lpadmin"_s, u"cupsaccept"_s, u"cupsdisable"_s}) {
        if (tool(needed).isEmpty()) {
            m_installed = false;
            m_problem = u"%1 is missing: scripts/setup.sh installs cups"_s.arg(needed);
            return;
        }
    }
    // Compares the encoded socket path in bytes against the limit; for example, a build-tree path
    // of 120 bytes moves everything to a folder named cups-XXXXXX under the temp path.
    if (QFile::encodeName(m_folder + u"/cups.sock"_s).size() > kMaxSocketPath) {
        m_shortFolder = std::make_unique<QTemporaryDir>(QDir::tempPath() + u"/cups-XXXXXX"_s);
        m_folder = m_shortFolder->path();
    }
    // A start that fails part way, for example in lpadmin after the daemon is up, can leave cupsd
    // running, so it is killed here; m_problem already holds the reason.
    if (!start()) {
        m_server.kill();
        m_server.waitForFinished(5000);
    }
}

CupsQueue::~CupsQueue()
{
    // Asks the daemon to stop and waits up to 10 s, then kills it and waits up to 5 s more.
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(10000)) {
            m_server.kill();
            m_server.waitForFinished(5000);
        }
    }
    // Puts back the value that start() recorded, which may be empty, or removes the variable when
    // none was recorded.
    if (m_hadServer)
        qputenv("CUPS_SERVER", m_oldServer);
    else
        qunsetenv("CUPS_SERVER");
    // This must come after the environment is restored, or the library would read the test socket
    // again.
    cupsSetServer(nullptr); // read again from the environment
}

QString CupsQueue::name() const
{
    return kQueue;
}

QString CupsQueue::socket() const
{
    return m_folder + u"/cups.sock"_s;
}

bool CupsQueue::start()
{
    // Wipes whatever an earlier run left in the folder, so no old job, queue, log or socket is
    // picked up.
    QDir(m_folder).removeRecursively();
    const QString f = m_folder;
    // spool/tmp has to exist before the daemon starts because TempDir below points to it.
    for (const QString& sub : {u"spool"_s, u"spool/tmp"_s, u"state"_s, u"cache"_s, u"log"_s}) {
        if (!QDir().mkpath(f + u'/' + sub)) {
            m_problem = u"cannot make the folder %1/%2"_s.arg(f, sub);
            return false;
        }
    }
    // Only the socket in the folder, no port; no printers are looked for or
    // announced; anyone here may do anything.
    const QString daemonConf = u"Listen %1/cups.sock\n"
                               u"LogLevel debug\n"
                               u"Browsing No\n"
                               u"BrowseLocalProtocols none\n"
                               u"DefaultAuthType None\n"
                               u"WebInterface No\n"
                               u"<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                               u"<Policy default>\n  <Limit All>\n    Order deny,allow\n    Allow all\n"
                               u"  </Limit>\n</Policy>\n"_s.arg(f);
    // Every file the server writes is in the folder (the printer list it
    // would write to /run/cups/printcap too).
    const QString filesConf = u"ServerRoot %1\n"
                              u"RequestRoot %1/spool\n"
                              u"TempDir %1/spool/tmp\n"
                              u"StateDir %1/state\n"
                              u"CacheDir %1/cache\n"
                              u"ErrorLog %1/log/error_log\n"
                              u"AccessLog %1/log/access_log\n"
                              u"PageLog %1/log/page_log\n"
                              u"Printcap %1/printcap\n"
                              u"ServerKeychain %1/ssl\n"
                              u"CreateSelfSignedCerts no\n"
                              u"Sandboxing Relaxed\n"
                              u"FileDevice Yes\n"_s.arg(f);
    // Both files are written before the daemon starts, since it reads them only at startup through
    // -c and -s.
    if (!writeText(f + u"/cupsd.conf"_s, daemonConf) || !writeText(f + u"/cups-files.conf"_s, filesConf)) {
        m_problem = u"cannot write the configuration in %1"_s.arg(f);
        return false;
    }
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    // Nor does it tell the machine's message bus (its colour manager) of its
    // printers.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The bus socket path is inside the folder, and nothing shown here ever creates it.
    environment.insert(u"DBUS_SYSTEM_BUS_ADDRESS"_s, u"unix:path=%1/no-bus"_s.arg(f));
    m_server.setProcessEnvironment(environment);
    // A test that dies takes its server with it.
    m_server.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // -f keeps cupsd in the foreground, so it remains the QProcess child that the destructor can
    // stop.
    m_server.start(kDaemon, {u"-f"_s, u"-c"_s, f + u"/cupsd.conf"_s, u"-s"_s, f + u"/cups-files.conf"_s});
    // Up when its socket answers.
    QDeadlineTimer deadline(20000);
    bool up = false;
    // Polls every 20 ms for up to 20 s and stops early if cupsd exits; the socket file alone is
    // not enough, because a connection must also succeed, and the temporary Connection closes it
    // at once.
    while (!up && !deadline.hasExpired() && m_server.state() != QProcess::NotRunning) {
        QThread::msleep(20);
        up = QFileInfo::exists(socket()) && Connection(socket()).http != nullptr;
    }
    if (!up) {
        // The message carries the tail of the error log plus the daemon's merged stdout and
        // stderr.
        m_problem = u"cupsd did not start:\n"_s + log();
        return false;
    }
    // An office's printer prints on both sides: the PDF printer's
    // description with a duplex unit added.
    QFile ppd(kPpd);
    // The duplex block goes after the whole driver description, then the result is written as the
    // queue's PPD.
    if (!ppd.open(QIODevice::ReadOnly) ||
        !writeText(f + u"/fila.ppd"_s, QString::fromLatin1(ppd.readAll()) + QString::fromLatin1(kDuplex))) {
        m_problem = u"cannot copy %1"_s.arg(kPpd);
        return false;
    }
    // The queue's own device is a file here, never written: the queue stays
    // stopped, and its jobs stay in the spool.
    const QString host = socket();
    // The steps run in this order: create the queue with its file device and PPD, make it the
    // default, accept jobs, then disable it; the first failure stops the chain, and run() has
    // already set m_problem.
    if (!run(tool(u"lpadmin"_s), {u"-h"_s, host, u"-p"_s, kQueue, u"-D"_s, u"Fila de teste"_s, u"-v"_s,
                                  u"file://"_s + f + u"/saida.pdf"_s, u"-P"_s, f + u"/fila.ppd"_s}) ||
        !run(tool(u"lpadmin"_s), {u"-h"_s, host, u"-d"_s, kQueue}) ||
        !run(tool(u"cupsaccept"_s), {u"-h"_s, host, kQueue}) ||
        !run(tool(u"cupsdisable"_s), {u"-h"_s, host, kQueue}))
        return false;
    // The previous value is saved only once the server is fully set up, just before it is
    // replaced.
    m_hadServer = qEnvironmentVariableIsSet("CUPS_SERVER");
    m_oldServer = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", QFile::encodeName(host));
    // The print library may have read the variable already: told directly too.
    cupsSetServer(QFile::encodeName(host).constData());
    return true;
}

// Runs one tool synchronously for up to 30 s; success needs a normal exit with code 0, and
// anything else stores the command line and its combined output in m_problem.
bool CupsQueue::run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
        process.exitCode() == 0)
        return true;
    m_problem =
        u"%1 %2 failed: %3"_s.arg(program, arguments.join(u' '), QString::fromLocal8Bit(process.readAll()));
    return false;
}

bool CupsQueue::clear()
{
    // Purge is set to 1 so that cancelled jobs are forgotten too, and success also requires the
    // job list to come back empty afterwards.
    Connection connection(socket());
    return connection.http &&
           cupsCancelJob2(connection.http, kQueue.toUtf8().constData(), CUPS_JOBID_ALL, 1) == IPP_STATUS_OK &&
           jobs().isEmpty();
}

bool CupsQueue::setAccepting(bool accepting)
{
    // The same -h socket form is used as in start(); false runs cupsreject instead of cupsaccept.
    return run(tool(accepting ? u"cupsaccept"_s : u"cupsreject"_s), {u"-h"_s, socket(), kQueue});
}

QList<CupsQueue::Job> CupsQueue::jobs() const
{
    QList<Job> out;
    Connection connection(socket());
    if (!connection.http)
        return out;
    cups_job_t* list = nullptr;
    // myjobs 0 and CUPS_WHICHJOBS_ALL list every user's jobs, pending or finished; a negative
    // count from a failed request leaves the loop empty.
    const int count =
        cupsGetJobs2(connection.http, &list, kQueue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
    for (int i = 0; i < count; ++i) {
        Job job;
        job.id = list[i].id;
        job.title = QString::fromUtf8(list[i].title);
        // Names the spool file of the job's first document with the id padded to five digits; job
        // 7 gives spool/d00007-001.
        job.file = m_folder + u"/spool/d%1-001"_s.arg(job.id, 5, 10, QChar(u'0'));
        ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
        // The host in the URI only names the job; the request itself travels over the socket
        // connection.
        const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(job.id);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
        // cupsDoRequest takes ownership of the request; without a response the job keeps its
        // defaults, 1 copy and empty strings.
        if (ipp_t* response = cupsDoRequest(connection.http, request, "/")) {
            if (ipp_attribute_t* copies = ippFindAttribute(response, "copies", IPP_TAG_INTEGER))
                job.copies = ippGetInteger(copies, 0);
            job.handling = text(response, "multiple-document-handling");
            job.sides = text(response, "sides");
            job.media = text(response, "media");
            job.order = text(response, "outputorder");
            if (ipp_attribute_t* ranges = ippFindAttribute(response, "page-ranges", IPP_TAG_RANGE)) {
                QStringList spans;
                // Each range becomes first-last, joined by commas: ranges 2 to 2 and 4 to 4 give
                // "2-2,4-4".
                for (int r = 0; r < ippGetCount(ranges); ++r) {
                    int last = 0;
                    const int first = ippGetRange(ranges, r, &last);
                    spans << u"%1-%2"_s.arg(first).arg(last);
                }
                job.pages = spans.join(u',');
            }
            ippDelete(response);
        }
        out.append(job);
    }
    // Frees the list that cupsGetJobs2 allocated, now that every title has been copied into a
    // QString.
    cupsFreeJobs(count, list);
    return out;
}

QString CupsQueue::log()
{
    QFile file(m_folder + u"/log/error_log"_s);
    // Keeps only the last 4000 bytes of the error log, so a failure message stays short.
    const QString text =
        file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll().right(4000)) : QString();
    return text + QString::fromLocal8Bit(m_server.readAll());
}
