/*
 * Reads and writes the two language settings through the platform settings store. A stored text
 * that is not an allowed number is removed first and then reported as a single error.
 */
#include "lang/Options.h"

#include "platform/Settings.h"
#include "runtime/ErrorTable.h"
#include "runtime/Numbers.h"
#include "runtime/VbError.h"

#include <QDir>
#include <algorithm>
#include <initializer_list>

namespace lang {

QString Str(int32_t value)
{
    // A non-negative number gets a leading blank where the minus sign would stand: 1000 gives "
    // 1000", 0 gives " 0", and -5 gives "-5".
    return value < 0 ? QString::number(value) : u' ' + QString::number(value);
}

namespace {

int16_t readNumber(const platform::Setting& setting, std::initializer_list<int16_t> allowed)
{
    const QString key = QLatin1String(setting.key);
    const QString text = platform::getSetting(setting);
    try {
        const int16_t value = rt::TextToInt16(text);
        // An empty list, as readStartVal passes, accepts any 16-bit number. Otherwise a value such
        // as 1500 raises the invalid-call error, naming the key and the trimmed text.
        if (allowed.size() != 0 && std::find(allowed.begin(), allowed.end(), value) == allowed.end())
            rt::raise(rt::ErrInvalidCall,
                      QStringLiteral("%1: %2 = %3 is no language of this program (0, 1000, 2000 or 3000)")
                          .arg(rt::errorDescription(rt::ErrInvalidCall), key, text.trimmed()));
        return value;
    } catch (const rt::VbError& e) {
        // Reported once, not at every start: the bad value goes.
        QString note = QStringLiteral("%1; the setting %2 is removed from %3")
                           .arg(e.description(), key, QDir::toNativeSeparators(platform::settingsFileName()));
        try {
            // The setting is removed before the error is raised again, so the next read finds no
            // value and gets its default. If the removal fails, the note changes, but the original
            // error number is kept.
            platform::removeSetting(setting);
        } catch (const rt::VbError& removal) {
            note =
                QStringLiteral("%1; it could not be removed: %2").arg(e.description(), removal.description());
        }
        rt::raise(e.number(), note);
    }
}

} // namespace

int16_t readStartVal()
{
    return readNumber(platform::kStartVal, {});
}

int16_t readSprache()
{
    return readNumber(platform::kSprache, {0, 1000, 2000, 3000});
}

void saveSprache(int16_t langNo)
{
    platform::saveSetting(platform::kSprache, Str(langNo));
}

} // namespace lang
