#include "lang/Options.h"

#include "platform/Settings.h"
#include "runtime/App.h"

namespace lang {

QString Str(int32_t value)
{
    return value < 0 ? QString::number(value) : u' ' + QString::number(value);
}

QString readOption(const QString& key)
{
    return platform::getSetting(rt::app::title(), optionsSection(), key, QStringLiteral("0"));
}

void saveSprache(int16_t langNo)
{
    platform::saveSetting(rt::app::title(), optionsSection(), spracheKey(), Str(langNo));
}

} // namespace lang
