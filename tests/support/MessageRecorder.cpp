/*
 * Installs a sink that appends each message's kind and text to a list, and restores the previous
 * sink on destruction.
 */
#include "support/MessageRecorder.h"

MessageRecorder::MessageRecorder()
{
    m_previous = msg::setSink([this](msg::Kind kind, const QString& text) {
        m_entries.append({kind, text});
    });
}

MessageRecorder::~MessageRecorder()
{
    msg::setSink(std::move(m_previous));
}

QStringList MessageRecorder::texts() const
{
    QStringList out;
    for (const Entry& e : m_entries)
        out << e.text;
    return out;
}
