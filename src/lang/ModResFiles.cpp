#include "lang/ModResFiles.h"

#include "files/OwnerOnlyFile.h"
#include "lang/LanguageTable.h"
#include "runtime/Trap.h"

#include <QByteArray>
#include <optional>

namespace lang {

void SaveResItemToDisk(int16_t resourceId, const QString& resourceType, const QString& destination)
{
    rt::Trap t(QStringLiteral("ModResFiles"), QStringLiteral("SaveResItemToDisk"));
    QByteArray bytes;
    // The file sits at a fixed name in a shared folder: it is opened without
    // following links, created owner-only, and emptied before it is written
    // so that no tail of an older, longer file survives.
    std::optional<platform::OwnerOnlyFile> file;
    t(50110, [&] { bytes = LoadResData(resourceId, resourceType); });
    t(50140, [&] { file.emplace(); });
    t(50170, [&] { file->open(destination); });
    t(50200, [&] { file->replace(bytes); });
    t(50230, [&] { file->close(); });
}

} // namespace lang
