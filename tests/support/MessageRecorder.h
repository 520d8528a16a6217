#pragma once

#include "util/Messages.h"

#include <QList>
#include <QString>

// Records every message shown while it lives, in place of real boxes.
class MessageRecorder {
public:
    struct Entry {
        msg::Kind kind;
        QString text;
    };

    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    const QList<Entry>& entries() const { return m_entries; }
    QStringList texts() const;
    void clear() { m_entries.clear(); }

private:
    QList<Entry> m_entries;
    msg::Sink m_previous;
};
