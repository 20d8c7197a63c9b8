/*
 * Asks the dynamic loader, through dlinfo on the main program's handle, for the folders it
 * searches for libraries, in search order.
 */
#include "printing/ModuleFolders.h"

#include <dlfcn.h>
#include <link.h>

namespace platform {

std::vector<QByteArray> moduleSearchFolders()
{
    std::vector<QByteArray> folders;
    void* self = dlopen(nullptr, RTLD_NOW);
    Dl_serinfo size;
    if (self && dlinfo(self, RTLD_DI_SERINFOSIZE, &size) == 0 && size.dls_size >= sizeof(Dl_serinfo)) {
        std::vector<char> buffer(size.dls_size);
        auto* info = reinterpret_cast<Dl_serinfo*>(buffer.data());
        *info = size;
        if (dlinfo(self, RTLD_DI_SERINFOSIZE, info) == 0 && dlinfo(self, RTLD_DI_SERINFO, info) == 0)
            for (unsigned i = 0; i < info->dls_cnt; ++i)
                folders.emplace_back(info->dls_serpath[i].dls_name);
    }
    if (self)
        dlclose(self);
    return folders;
}

} // namespace platform
