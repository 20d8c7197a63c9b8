#include "CommandMain.h"

#include <QFile>
#include <QGuiApplication>
#include <QStringConverter>
#include <QTextStream>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// An argument that the system's encoding cannot read (such as a file name in
// Latin-1 on a UTF-8 system) would be turned into other characters, and a
// file of another name written: it is refused instead. The index of the first
// such argument, or 0.
int unreadableArgument(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray raw(argv[i]);
        if (QFile::encodeName(QFile::decodeName(raw)) != raw)
            return i;
    }
    return 0;
}

// The bytes as they are: printable ASCII, the rest as \xNN.
QString shown(const QByteArray& raw)
{
    QString text;
    for (const char c : raw) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7F)
            text += QChar(u);
        else
            text += QStringLiteral("\\x") + QString::number(u, 16).rightJustified(2, u'0').toUpper();
    }
    return text;
}

} // namespace

namespace cli {

int commandMain(int argc, char* argv[], const ToPrinter& toPrinter)
{
    // Printing and SVG drawing need a GUI application but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Numivo"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (const int bad = unreadableArgument(argc, argv)) {
        err << QStringLiteral(
                   "numivo-print: argument %1 (\"%2\") is not valid text in this system's encoding, "
                   "so a file of that name cannot be written as given; nothing was written\n")
                   .arg(bad)
                   .arg(shown(argv[bad]));
        return ExitUsage;
    }
    QStringList args = QGuiApplication::arguments();
    args.removeFirst();
    int code = run(args, out, err, toPrinter);

    // A full disk or a closed pipe behind standard output: the list or the
    // progress did not arrive, and saying "done" would be false.
    errno = 0;
    out.flush();
    int why = errno;
    const bool lost = out.status() != QTextStream::Ok || std::fflush(stdout) != 0 || std::ferror(stdout);
    if (lost) {
        if (!why)
            why = errno;
        err << QStringLiteral("numivo-print: the standard output could not be written (%1)\n")
                   .arg(why ? QString::fromLocal8Bit(std::strerror(why)) : QStringLiteral("write error"));
        err.flush();
        if (code == ExitOk)
            code = ExitFailed;
    }
    return code;
}

} // namespace cli
