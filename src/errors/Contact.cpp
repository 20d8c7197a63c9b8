#include "errors/Contact.h"

#include "platform/Settings.h"

#include <QRegularExpression>
#include <QUrl>

namespace errors {

QString makerHomePage()
{
    // The address is handed to the desktop's opener, so only web pages pass:
    // a file or program path in the settings must not be started from here.
    const QString fallback = QString::fromLatin1(platform::kMakerHomePage.defaultValue);
    const QString value = platform::getSetting(platform::kMakerHomePage).trimmed();
    const QUrl url(value, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() ||
        (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return fallback;
    return value;
}

QString makerSupportAddress()
{
    // Goes after "mailto:": a bare address only, so that a stored value can
    // neither add headers, a body or further recipients.
    static const QRegularExpression bare(QStringLiteral("^[A-Za-z0-9._%+\\-]+@[A-Za-z0-9.\\-]+$"));
    const QString fallback = QString::fromLatin1(platform::kMakerAddress.defaultValue);
    const QString value = platform::getSetting(platform::kMakerAddress).trimmed();
    if (!bare.match(value).hasMatch())
        return fallback;
    return value;
}

} // namespace errors
