// The language look-up on any table: every text it gives is one line of
// the table's value, within the 254 characters of the
// classic buffer; a table that is not there gives empty texts.
#include "FuzzSupport.h"
#include "lang/Allgemein.h"
#include "lang/Globals.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::CancelReporter reporter;
    FuzzedDataProvider in(data, size);
    const auto asked = in.ConsumeIntegral<int16_t>();
    const std::vector<uint8_t> table = in.ConsumeRemainingBytes<uint8_t>();
    LangFile = fuzz::scratchFolder() + QStringLiteral("/~tmp.lng");
    fuzz::writeFile(LangFile, table.data(), table.size());

    for (const int16_t id :
         {asked, int16_t{0}, int16_t{138}, int16_t{1138}, int16_t{-1}, int16_t{32767}, int16_t{-32768}}) {
        const QString text = GetLang(id);
        FUZZ_CHECK(text.size() <= 254);
        FUZZ_CHECK(!text.contains(u'\n'));
    }
    FUZZ_CHECK(reporter.reports == 0);

    LangFile = fuzz::scratchFolder() + QStringLiteral("/missing.lng");
    FUZZ_CHECK(GetLang(asked).isEmpty());
    return 0;
}
