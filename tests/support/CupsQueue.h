#pragma once

#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// A print server of the test's own: the system's scheduler (cupsd) run from
// a folder of the build tree, with its own configuration, spool, logs and a
// socket there as its only way in (no network port), holding one queue that
// accepts jobs but is stopped, so that every job submitted stays in the
// spool, to be counted and read. While it lives this process prints to it
// (CUPS_SERVER and the print library's own setting); the machine's print
// server is never asked.
class CupsQueue {
public:
    // Everything lives in `folder`, emptied first (a short folder under /tmp
    // when its socket's path would be too long for a socket).
    explicit CupsQueue(const QString& folder);
    ~CupsQueue(); // stops the server, puts the process's print server back
    CupsQueue(const CupsQueue&) = delete;
    CupsQueue& operator=(const CupsQueue&) = delete;

    // Why there is no server: empty when it runs. When `installed()` is
    // false the packages are missing and the test is skipped.
    QString problem() const { return m_problem; }
    bool installed() const { return m_installed; }

    QString name() const;   // the queue's name
    QString socket() const; // where the server listens

    // Cancels and forgets every job.
    bool clear();
    // Whether the queue takes new jobs.
    bool setAccepting(bool accepting);

    struct Job {
        int id = 0;
        QString title;
        int copies = 1;
        QString handling; // multiple-document-handling: collated or not
        QString sides;
        QString media;
        QString pages; // page-ranges: "2-2,4-4"; empty for all
        QString order; // outputorder: "reverse"; empty for the usual
        QString file;  // the document as the server spooled it
    };
    // Every job the server knows, in any state.
    QList<Job> jobs() const;

    // The server's log, for a failure's message.
    QString log();

private:
    bool start();
    bool run(const QString& program, const QStringList& arguments);

    QString m_folder;
    std::unique_ptr<QTemporaryDir> m_shortFolder;
    QProcess m_server;
    QString m_problem;
    bool m_installed = true;
    bool m_hadServer = false;
    QByteArray m_oldServer;
};
