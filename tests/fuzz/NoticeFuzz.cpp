// The notice on any file: it is shown once, as the file's lines each
// ending in CR LF, or an empty file is reported; nothing else happens.
#include "FuzzSupport.h"
#include "info/InfoMsg.h"
#include "lang/Globals.h"
#include "platform/Desktop.h"
#include "runtime/Ansi.h"

#include <QCoreApplication>

namespace {
int shown = 0;
QString shownText;
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    LangFile = fuzz::scratchFolder() + QStringLiteral("/no-table.lng");
    platform::setMsgBoxHandler([](const platform::MsgBoxRequest& r) {
        ++shown;
        shownText = r.prompt;
        return int{platform::MbResultOk};
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::CancelReporter reporter;
    // The notice is looked for in the current folder first; the folder is
    // ours only while the input runs, so paths given to the fuzzer still work.
    const QString kept = QDir::currentPath();
    FUZZ_CHECK(QDir::setCurrent(fuzz::scratchFolder()));
    struct Restore {
        QString folder;
        ~Restore() { QDir::setCurrent(folder); }
    } restore{kept};
    fuzz::writeFile(QStringLiteral("deu.txt"), data, size);
    LangNo = 0;
    shown = 0;
    shownText.clear();
    info::infoMsg();
    if (size == 0) {
        FUZZ_CHECK(shown == 0 && reporter.reports == 1);
        return 0;
    }
    FUZZ_CHECK(shown == 1 && reporter.reports == 0);
    FUZZ_CHECK(shownText.endsWith(QStringLiteral("\r\n")));
    // The text is the file with every line end made CR LF.
    QByteArray expected(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    expected.replace("\r\n", "\r");
    if (!expected.endsWith('\r'))
        expected += '\r';
    expected.replace("\r", "\r\n");
    FUZZ_CHECK(shownText == rt::fromAnsi(expected));
    return 0;
}
