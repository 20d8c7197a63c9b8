#include "lang/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <iterator>
#include <memory>

namespace lang {

namespace {

// Qt's language code for each LangNo / 1000.
const char* const kQtLanguages[] = {"de", "en", "es", "it"};

struct Installed {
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
    if (now.langNo == langNo)
        return now.name;
    if (now.translator) {
        QCoreApplication::removeTranslator(now.translator.get());
        now.translator.reset();
    }
    now.langNo = langNo;
    now.name.clear();
    if (langNo < 0 || langNo % 1000 != 0 || langNo / 1000 >= static_cast<int>(std::size(kQtLanguages)))
        return QString();
    auto translator = std::make_unique<QTranslator>();
    const QString name = QStringLiteral("qtbase_") + QLatin1String(kQtLanguages[langNo / 1000]);
    if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return QString();
    QCoreApplication::installTranslator(translator.get());
    now.translator = std::move(translator);
    now.name = name;
    return name;
}

} // namespace lang
