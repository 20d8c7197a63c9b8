/*
 * Answers profile-string queries from INI text. lookUp() scans the decoded text line by line and
 * yields a value only for a key inside the first section whose name matches. store() then writes
 * that value, or the trimmed default, into the caller's buffer with a NUL after it.
 * readIniString() reads the text from a file each time, and readIniStringFrom() takes bytes
 * already at hand.
 */
#include "platform/IniReader.h"

#include "files/RegularFile.h"
#include "runtime/Ansi.h"

#include <QStringView>
#include <algorithm>
#include <optional>
#include <utility>

namespace platform {

namespace {

bool isBlank(QChar c)
{
    // Only spaces and tabs count; other whitespace stays in names and values.
    return c == u' ' || c == u'\t';
}

QStringView trimBlanks(QStringView s)
{
    qsizetype from = 0;
    qsizetype to = s.size();
    while (from < to && isBlank(s[from]))
        ++from;
    while (to > from && isBlank(s[to - 1]))
        --to;
    return s.mid(from, to - from);
}

// The value of `key` in `section`, or no value at all.
std::optional<QString> lookUp(const QString& text, const QString& section, const QString& key)
{
    bool inSection = false;
    bool sectionSeen = false;
    const QStringView all(text);
    qsizetype pos = 0;
    // Using <= also reads a last line with no newline. Text "a\n" is read as "a" and then an empty
    // line, after which pos is 3 and the loop stops.
    while (pos <= all.size()) {
        qsizetype end = all.indexOf(u'\n', pos);
        if (end < 0)
            end = all.size();
        QStringView line = all.mid(pos, end - pos);
        pos = end + 1;
        if (line.endsWith(u'\r'))
            line.chop(1);
        line = trimBlanks(line);
        if (line.startsWith(u'[')) {
            // Only the first section of that name counts.
            if (sectionSeen)
                return std::nullopt;
            const qsizetype close = line.indexOf(u']');
            // A header without ']' takes the rest of the line as its name, so "[ Main " names
            // Main.
            const QStringView name = trimBlanks(close < 0 ? line.mid(1) : line.mid(1, close - 1));
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            // Once the matching section has been entered, the next header ends the search.
            sectionSeen = inSection;
            continue;
        }
        if (!inSection)
            continue;
        // Lines without '=' are skipped. The first '=' splits the line, so a value may itself
        // contain '='.
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            continue;
        // The first matching key in the section wins.
        if (trimBlanks(line.left(eq)).compare(key, Qt::CaseInsensitive) == 0)
            return trimBlanks(line.mid(eq + 1)).toString();
    }
    return std::nullopt;
}

} // namespace

namespace {

// Only trailing spaces are cut from the default, not tabs. The value is cut to size - 1: "Hello"
// with size 4 stores "Hel" and a NUL at index 3, and returns 3.
int store(const QString& defaultText, QString& buffer, int size, std::optional<QString> value)
{
    if (size <= 0)
        return 0;
    if (!value) {
        QString d = defaultText;
        while (d.endsWith(u' '))
            d.chop(1);
        value = d;
    }
    const int stored = static_cast<int>(std::min<qsizetype>(value->size(), size - 1));
    // The buffer is padded with spaces up to size, and a longer buffer keeps its tail. This
    // guarantees that index `stored` exists for the NUL.
    if (buffer.size() < size)
        buffer.resize(size, u' ');
    buffer.replace(0, stored, value->left(stored));
    buffer[stored] = QChar(u'\0');
    return stored;
}

} // namespace

int readIniString(const QString& section, const QString& key, const QString& defaultText, QString& buffer,
                  int size, const QString& fileName)
{
    if (size <= 0)
        return 0;
    std::optional<QString> value;
    if (!fileName.isEmpty()) {
        // The file this program wrote for itself: a file planted there
        // instead is an error, never a source of texts.
        if (const auto bytes = readRegularFile(fileName, kMaxTextFileBytes, FileOwner::Me))
            value = lookUp(rt::fromAnsi(*bytes), section, key);
    }
    return store(defaultText, buffer, size, std::move(value));
}

int readIniStringFrom(const QString& section, const QString& key, const QString& defaultText, QString& buffer,
                      int size, const QByteArray& bytes)
{
    // The size check comes before decoding, so a zero size costs no lookup.
    if (size <= 0)
        return 0;
    return store(defaultText, buffer, size, lookUp(rt::fromAnsi(bytes), section, key));
}

} // namespace platform
