#pragma once

#include <QByteArray>
#include <vector>

namespace platform {

// The folders the program's own library search path names (its run path,
// as the loader reads it). Modules of ours are opened by their full path
// from there: a plain name would be looked up from the code that calls
// dlopen, and a sanitizer's interceptor is such code, with no run path of
// ours.
std::vector<QByteArray> moduleSearchFolders();

} // namespace platform
