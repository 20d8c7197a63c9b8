// numivo-print's arguments, any of them: either a message that says what
// is wrong, or options that the run can use as they are.
#include "FuzzSupport.h"
#include "PrintCommand.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Arguments are separated by NUL, as the system hands them over.
    const QByteArray all(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QStringList args;
    for (const QByteArray& a : all.split('\0'))
        args << QString::fromUtf8(a);
    const cli::Parsed p = cli::parse(args);
    const cli::Options& o = p.options;
    if (!p.error.isEmpty())
        return 0;
    FUZZ_CHECK(o.copies >= 1 && o.copies <= 99);
    if (o.help || o.list)
        return 0;
    FUZZ_CHECK(!o.selections.empty());
    for (const int16_t s : o.selections)
        FUZZ_CHECK(s >= 0 && s <= 15);
    FUZZ_CHECK(o.printer.isEmpty() || o.pdf.isEmpty());
    return 0;
}
