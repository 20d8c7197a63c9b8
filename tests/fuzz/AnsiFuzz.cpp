// Windows-1252 both ways: every byte decodes to a character that encodes
// back to the same byte, and every character the code page has survives
// the trip through it; the others become "?".
#include "FuzzSupport.h"
#include "runtime/Ansi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString decoded = rt::fromAnsi(bytes);
    FUZZ_CHECK(decoded.size() == bytes.size());
    FUZZ_CHECK(rt::toAnsi(decoded) == bytes);

    const QString text = fuzz::utf16(data, size);
    const QList<uint> chars = text.toUcs4();
    const QByteArray encoded = rt::toAnsi(text);
    FUZZ_CHECK(encoded.size() == chars.size());
    const QList<uint> back = rt::fromAnsi(encoded).toUcs4();
    FUZZ_CHECK(back.size() == chars.size());
    for (qsizetype i = 0; i < chars.size(); ++i) {
        const uint c = chars[i];
        const bool latin1Part = c < 0x80 || (c >= 0xA0 && c <= 0xFF);
        if (back[i] != c)
            FUZZ_CHECK(!latin1Part && encoded[i] == '?');
    }
    return 0;
}
