#include "lang/ModResFiles.h"

#include "files/OwnerOnlyFile.h"
#include "lang/Allgemein.h"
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
    bool loaded = false;
    bool replaced = false;
    bool written = false;
    t(50110, [&] {
        bytes = LoadResData(resourceId, resourceType);
        loaded = true;
    });
    t(50140, [&] { file.emplace(); });
    // A failure is reported once: after a file that could not be opened (or
    // a resource that could not be loaded) nothing is written, and nothing
    // more is said.
    t(50170, [&] {
        if (loaded)
            file->open(destination);
    });
    t(50200, [&] {
        if (file && file->isOpen()) {
            file->replace(bytes);
            replaced = true;
        }
    });
    t(50230, [&] {
        if (file && file->isOpen()) {
            file->close();
            written = replaced;
        }
    });
    // The texts come from the table the program carries while its file is
    // not whole.
    setLanguageFileUsable(destination, written);
}

} // namespace lang
