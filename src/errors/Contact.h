#pragma once

#include <QString>

// How users reach the program's maker: the per-user settings
// platform::kMakerHomePage and platform::kMakerAddress. A missing or unusable
// value gives the setting's default.
namespace errors {

// An http or https address.
QString makerHomePage();
// A bare e-mail address (user@host), without blanks.
QString makerSupportAddress();

} // namespace errors
