#include "platform/IniReader.h"

#include <QFile>
#include <QStringView>
#include <algorithm>
#include <array>
#include <optional>

namespace platform {

namespace {

// Code points of the bytes 0x80..0x9F, where Windows-1252 differs from Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool isBlank(QChar c)
{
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
            const QStringView name = trimBlanks(close < 0 ? line.mid(1) : line.mid(1, close - 1));
            inSection = name.compare(section, Qt::CaseInsensitive) == 0;
            sectionSeen = inSection;
            continue;
        }
        if (!inSection)
            continue;
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0)
            continue;
        if (trimBlanks(line.left(eq)).compare(key, Qt::CaseInsensitive) == 0)
            return trimBlanks(line.mid(eq + 1)).toString();
    }
    return std::nullopt;
}

} // namespace

QString decodeWindows1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        text[i] = (b >= 0x80 && b <= 0x9F) ? QChar(kHighControls[b - 0x80]) : QChar(b);
    }
    return text;
}

int readIniString(const QString& section, const QString& key, const QString& defaultText, QString& buffer,
                  int size, const QString& fileName)
{
    if (size <= 0)
        return 0;
    std::optional<QString> value;
    QFile file(fileName);
    if (!fileName.isEmpty() && file.open(QIODevice::ReadOnly))
        value = lookUp(decodeWindows1252(file.readAll()), section, key);
    if (!value) {
        QString d = defaultText;
        while (d.endsWith(u' '))
            d.chop(1);
        value = d;
    }
    const int stored = static_cast<int>(std::min<qsizetype>(value->size(), size - 1));
    if (buffer.size() < size)
        buffer.resize(size, u' ');
    buffer.replace(0, stored, value->left(stored));
    buffer[stored] = QChar(u'\0');
    return stored;
}

} // namespace platform
