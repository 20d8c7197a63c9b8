#pragma once

#include <QString>

// How users reach the program's maker: per-user settings of the application
// "Numivo", section "Kontakt", keys "Homepage" and "EMail". A missing or
// unusable value gives the built-in address.
namespace errors {

// An http or https address.
QString makerHomePage();
// A bare e-mail address (user@host), without blanks.
QString makerSupportAddress();

} // namespace errors
