#pragma once

#include "printing/PrintService.h"

#include <optional>

// A machine without a print service, whatever this one has: the window's Qt
// printer writes PDF files, for as long as this object lives.
struct NoPrintService {
    NoPrintService() { platform::printservice::overrideState(platform::printservice::State::Absent); }
    ~NoPrintService() { platform::printservice::overrideState(std::nullopt); }
    NoPrintService(const NoPrintService&) = delete;
    NoPrintService& operator=(const NoPrintService&) = delete;
};
