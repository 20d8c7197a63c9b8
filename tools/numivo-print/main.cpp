#include "CommandMain.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <vector>

// numivo-print writes PDF files with Qt's GUI library alone. Sheets for a
// printer are handed, with the same arguments, to numivo-print-to-printer
// beside it, which has Qt's print support: a file then loads neither Qt's
// print support nor the widgets it brings.
int main(int argc, char* argv[])
{
    // As given: Qt takes its own options out of argv.
    std::vector<char*> given(argv, argv + argc);
    given.push_back(nullptr);
    const auto handOver = [&given](const cli::Options&, QTextStream& out, QTextStream& err) {
        const QString program =
            QCoreApplication::applicationDirPath() + QStringLiteral("/numivo-print-to-printer");
        out.flush();
        err.flush();
        std::fflush(nullptr);
        execv(QFile::encodeName(program).constData(), given.data());
        const int why = errno;
        err << "numivo-print: " << program << " could not be started ("
            << QString::fromLocal8Bit(std::strerror(why))
            << "); nothing was printed. Reinstall Numivo, or use --pdf FILE to write a PDF file\n";
        return static_cast<int>(cli::ExitFailed);
    };
    return cli::commandMain(argc, argv, handOver);
}
