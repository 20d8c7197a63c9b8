#include "errors/Contact.h"

#include "platform/Settings.h"

#include <QRegularExpression>
#include <QUrl>

namespace errors {

namespace {
const QString kApplication = QStringLiteral("Numivo");
const QString kSection = QStringLiteral("Kontakt");
const QString kDefaultHomePage = QStringLiteral("https://numivo.example/");
const QString kDefaultAddress = QStringLiteral("support@numivo.example");
} // namespace

QString makerHomePage()
{
    // The address is handed to the desktop's opener, so only web pages pass:
    // a file or program path in the settings must not be started from here.
    const QString value =
        platform::getSetting(kApplication, kSection, QStringLiteral("Homepage"), kDefaultHomePage).trimmed();
    const QUrl url(value, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() ||
        (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return kDefaultHomePage;
    return value;
}

QString makerSupportAddress()
{
    // Goes after "mailto:": a bare address only, so that a stored value can
    // neither add headers, a body or further recipients.
    static const QRegularExpression bare(QStringLiteral("^[A-Za-z0-9._%+\\-]+@[A-Za-z0-9.\\-]+$"));
    const QString value =
        platform::getSetting(kApplication, kSection, QStringLiteral("EMail"), kDefaultAddress).trimmed();
    if (!bare.match(value).hasMatch())
        return kDefaultAddress;
    return value;
}

} // namespace errors
