// The maker's contact addresses from the settings store.
#include "errors/Contact.h"
#include "platform/Settings.h"

#include <gtest/gtest.h>

namespace {

// Writes through saveSetting, so the next call of each maker getter reads the new value.
void store(const platform::Setting& setting, const QString& value)
{
    platform::saveSetting(setting, value);
}

// Defaults come back before anything is stored; a stored address is trimmed of surrounding blanks;
// every unusable stored value falls back to the default.
TEST(Contact, DefaultsThenStoredValuesThenUnusableValuesFallBack)
{
    EXPECT_EQ(errors::makerHomePage(), QStringLiteral("https://numivo.example/"));
    EXPECT_EQ(errors::makerSupportAddress(), QStringLiteral("support@numivo.example"));

    store(platform::kMakerHomePage, QStringLiteral("http://play-money.example/numivo"));
    store(platform::kMakerAddress, QStringLiteral("  hilfe@play-money.example "));
    EXPECT_EQ(errors::makerHomePage(), QStringLiteral("http://play-money.example/numivo"));
    EXPECT_EQ(errors::makerSupportAddress(), QStringLiteral("hilfe@play-money.example"));

    // Refused pages: a non-web scheme, a bare path, a script scheme, a scheme with no host, and an
    // empty value.
    for (const char* page : {"file:///bin/sh", "/usr/bin/xterm", "javascript:alert(1)", "https://", ""}) {
        store(platform::kMakerHomePage, QString::fromLatin1(page));
        EXPECT_EQ(errors::makerHomePage(), QStringLiteral("https://numivo.example/")) << page;
    }
    // Refused addresses: one carrying a query, several recipients, text with no @, a single
    // letter, and an empty value.
    for (const char* address : {"a@b.example?body=x", "a@b.example,c@d.example", "no address", "x", ""}) {
        store(platform::kMakerAddress, QString::fromLatin1(address));
        EXPECT_EQ(errors::makerSupportAddress(), QStringLiteral("support@numivo.example")) << address;
    }
}

} // namespace
