/*
 * Keeps at most one Qt translation installed for the whole run, in a function-local static that
 * remembers the LangNo asked for, the translation's name and the translator itself. Each call with
 * a new LangNo removes the old translator before trying to load the new one.
 */
#include "lang/QtTranslations.h"

#include "lang/ProgramTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace lang {

namespace {

struct Installed {
    // -1 matches no LangNo of ours, so the first call with a language goes on to load.
    int16_t langNo = -1;
    QString name;
    std::unique_ptr<QTranslator> translator;
};

Installed& installed()
{
    static Installed i;
    return i;
}

} // namespace

QString useQtTranslation(int16_t langNo)
{
    Installed& now = installed();
    // A repeat LangNo returns the remembered name, which is empty after a failed load, so that
    // load is not retried.
    if (now.langNo == langNo)
        return now.name;
    if (now.translator) {
        // The old translator goes first, so a failed load leaves Qt's built-in English rather than
        // the previous language.
        QCoreApplication::removeTranslator(now.translator.get());
        now.translator.reset();
    }
    now.langNo = langNo;
    now.name.clear();
    const std::optional<Language> language = languageOf(langNo);
    if (!language)
        return QString();
    auto translator = std::make_unique<QTranslator>();
    const QString name = QStringLiteral("qtbase_") + languageCode(*language);
    if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return QString();
    // Installed only once loaded; the static then owns it for as long as it is installed.
    QCoreApplication::installTranslator(translator.get());
    now.translator = std::move(translator);
    now.name = name;
    return name;
}

} // namespace lang
