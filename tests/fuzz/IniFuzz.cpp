// The INI reader on any file: the value fits the buffer, ends in a NUL
// where the count says, and the rest of the buffer stays as it was.
#include "FuzzSupport.h"
#include "platform/IniReader.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    const int bufferSize = in.ConsumeIntegralInRange<int>(-1, 300);
    const QString section = QString::fromStdString(in.ConsumeRandomLengthString(16));
    const QString key = QString::fromStdString(in.ConsumeRandomLengthString(16));
    const std::vector<uint8_t> file = in.ConsumeRemainingBytes<uint8_t>();
    const QString path = fuzz::scratchFolder() + QStringLiteral("/fuzz.ini");
    fuzz::writeFile(path, file.data(), file.size());

    for (const auto& [s, k] :
         {std::pair{section, key}, std::pair{QStringLiteral("Lang"), QStringLiteral("0138")}}) {
        QString buffer(40, u'#');
        const QString before = buffer;
        const int stored =
            platform::readIniString(s, k, QStringLiteral("default  "), buffer, bufferSize, path);
        if (bufferSize <= 0) {
            FUZZ_CHECK(stored == 0 && buffer == before);
            continue;
        }
        FUZZ_CHECK(stored >= 0 && stored < bufferSize);
        FUZZ_CHECK(buffer.size() >= bufferSize);
        FUZZ_CHECK(buffer[stored] == QChar(u'\0'));
        if (stored + 1 < before.size())
            FUZZ_CHECK(buffer.mid(stored + 1, before.size() - stored - 1) == before.mid(stored + 1));
    }
    return 0;
}
