#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// A profile (INI) file read and written the way the Windows profile functions
// do it: sections and keys matched without regard to case, the default for a
// missing file, section or key, file, section and key created by a write.
// Every call reads the file and releases it at once; nothing is cached. The
// text is in Windows-1252, or in UTF-8 or UTF-16 after a byte-order mark
// (kept when the file is written again); lines end in LF, CR LF or CR. A value is everything after the first
// '=' of its line (blanks kept), at most 2047 characters.
class ProfileFile {
public:
    explicit ProfileFile(QString path);

    const QString& path() const { return m_path; }

    QString read(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    // The key's value, or nothing when the file, the section or the key is
    // missing (an empty value is a value).
    std::optional<QString> find(const QString& section, const QString& key) const;

    // The names of the keys of a section, in file order (empty when the file
    // or the section is missing).
    QStringList keys(const QString& section) const;

    // False when the file could not be written; the file is then unchanged.
    bool write(const QString& section, const QString& key, const QString& value) const;

    static constexpr int kMaxValueLength = 2047;

private:
    QString m_path;
};
