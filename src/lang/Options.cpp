#include "lang/Options.h"

#include "platform/Settings.h"
#include "runtime/App.h"
#include "runtime/ErrorTable.h"
#include "runtime/Numbers.h"
#include "runtime/VbError.h"

#include <QDir>
#include <algorithm>
#include <initializer_list>

namespace lang {

QString Str(int32_t value)
{
    return value < 0 ? QString::number(value) : u' ' + QString::number(value);
}

QString readOption(const QString& key)
{
    return platform::getSetting(rt::app::title(), optionsSection(), key, QStringLiteral("0"));
}

namespace {

int16_t readNumber(const QString& key, std::initializer_list<int16_t> allowed)
{
    const QString text = readOption(key);
    try {
        const int16_t value = rt::TextToInt16(text);
        if (allowed.size() != 0 && std::find(allowed.begin(), allowed.end(), value) == allowed.end())
            rt::raise(rt::ErrInvalidCall,
                      QStringLiteral("%1: %2 = %3 is no language of this program (0, 1000, 2000 or 3000)")
                          .arg(rt::errorDescription(rt::ErrInvalidCall), key, text.trimmed()));
        return value;
    } catch (const rt::VbError& e) {
        // Reported once, not at every start: the bad value goes.
        QString note = QStringLiteral("%1; the setting %2 is removed from %3")
                           .arg(e.description(), key,
                                QDir::toNativeSeparators(platform::settingsFileName(rt::app::title())));
        try {
            platform::removeSetting(rt::app::title(), optionsSection(), key);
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
    return readNumber(startValKey(), {});
}

int16_t readSprache()
{
    return readNumber(spracheKey(), {0, 1000, 2000, 3000});
}

void saveSprache(int16_t langNo)
{
    platform::saveSetting(rt::app::title(), optionsSection(), spracheKey(), Str(langNo));
}

} // namespace lang
