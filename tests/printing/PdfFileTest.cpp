// PDF files as they leave the program: pages drawn alike share what they
// draw, the file is packed, asks for printing at the actual size, passes
// qpdf's check, and numivo-print writes it without the print service.
#include "PrintCommand.h"
#include "PrinterRun.h"
#include "printing/PageRecorder.h"
#include "printing/QtPrinter.h"

#include <QFile>
#include <QPointF>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTextStream>
#include <atomic>
#include <cstring>
#include <cups/cups.h>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <poll.h>
#include <set>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

using platform::PageRecorder;
using platform::QtPrinter;

namespace {

QSvgRenderer& box(const char* colour)
{
    static std::map<std::string, std::unique_ptr<QSvgRenderer>> boxes;
    auto& r = boxes[colour];
    if (!r)
        r = std::make_unique<QSvgRenderer>(
            QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50"><rect width="100" )"
                       R"(height="50" fill=")") +
            colour + "\"/></svg>");
    return *r;
}

// A print service that counts the connections made to it and closes each
// at once.
class CountingService {
  public:
    explicit CountingService(const QString& path)
    {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        const QByteArray p = QFile::encodeName(path);
        std::memcpy(addr.sun_path, p.constData(), std::min<size_t>(p.size(), sizeof addr.sun_path - 1));
        ok_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
              ::listen(fd_, 16) == 0;
        if (ok_)
            thread_ = std::thread([this] {
                while (!stop_) {
                    pollfd pfd{fd_, POLLIN, 0};
                    if (::poll(&pfd, 1, 20) > 0) {
                        const int c = ::accept(fd_, nullptr, nullptr);
                        if (c >= 0) {
                            ++count_;
                            ::close(c);
                        }
                    }
                }
            });
    }
    ~CountingService()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
        if (fd_ >= 0)
            ::close(fd_);
    }
    bool listening() const { return ok_; }
    int connections() const { return count_; }

  private:
    int fd_ = -1;
    bool ok_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<int> count_{0};
    std::thread thread_;
};

} // namespace

// Which pages are drawn exactly like an earlier one.
TEST(PageRecorder, TellsPagesDrawnAlike)
{
    using Draw = std::function<void(PageRecorder&)>;
    const Draw red = [](PageRecorder& r) { r.picture(box("#ff0000"), QRectF(10, 10, 100, 50)); };
    const Draw redLower = [](PageRecorder& r) { r.picture(box("#ff0000"), QRectF(10, 11, 100, 50)); };
    const Draw blue = [](PageRecorder& r) { r.picture(box("#0000ff"), QRectF(10, 10, 100, 50)); };
    const Draw grey = [](PageRecorder& r) { r.line(QPointF(0, 0), QPointF(0, 100), QColor(192, 192, 192)); };
    const Draw black = [](PageRecorder& r) { r.line(QPointF(0, 0), QPointF(0, 100), Qt::black); };
    const Draw none = [](PageRecorder&) {};
    const Draw redGrey = [&](PageRecorder& r) {
        red(r);
        grey(r);
    };
    const Draw greyRed = [&](PageRecorder& r) {
        grey(r);
        red(r);
    };
    struct Case {
        const char* what;
        std::vector<Draw> pages;
        std::vector<int> sameAs;
    };
    const std::vector<Case> cases{
        {"one page", {red}, {0}},
        {"copies of two pages", {red, grey, red, grey, red, grey}, {0, 1, 0, 1, 0, 1}},
        {"moved by a pixel", {red, redLower}, {0, 1}},
        {"another picture", {red, blue}, {0, 1}},
        {"another colour", {grey, black}, {0, 1}},
        {"the same calls in another order", {redGrey, greyRed, redGrey}, {0, 1, 0}},
        {"more on one page", {red, redGrey}, {0, 1}},
        {"blank pages", {none, red, none}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        PageRecorder r;
        for (size_t i = 0; i < c.pages.size(); ++i) {
            if (i > 0)
                r.newPage();
            c.pages[i](r);
        }
        EXPECT_EQ(r.pageCount(), static_cast<int>(c.pages.size())) << c.what;
        EXPECT_EQ(r.sameAs(), c.sameAs) << c.what;
    }
}

// Copies in a file are pages that show the content stream and resources of
// the first; the file is packed into object streams, asks viewers for the
// actual size, and passes qpdf's check.
TEST(PdfFile, CopiesShareOnePageAndTheFileIsPacked)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("copies.pdf"));
    QtPrinter printer(pdf);
    printer.setScaleMode(platform::ScaleMillimeters);
    printer.setCopies(3);
    printer.paintPicture(box("#ff0000"), 10, 10, 60, 30);
    printer.newPage();
    printer.line(10, 10, 10, 100);
    printer.paintPicture(box("#0000ff"), 10, 10, 60, 30);
    printer.endDoc();
    ASSERT_EQ(printer.documentFile(), pdf);

    QPDF file;
    file.processFile(pdf.toLocal8Bit().constData());
    EXPECT_FALSE(file.anyWarnings());
    const std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(file).getAllPages();
    ASSERT_EQ(pages.size(), 6u);
    std::set<QPDFObjGen> pageObjects, contents, resources;
    for (size_t i = 0; i < pages.size(); ++i) {
        QPDFObjectHandle page = pages[i].getObjectHandle();
        pageObjects.insert(page.getObjGen());
        contents.insert(page.getKey("/Contents").getObjGen());
        resources.insert(page.getKey("/Resources").getObjGen());
        // Page 0, 2 and 4 show the first page drawn, 1, 3 and 5 the second.
        QPDFObjectHandle shown = pages[i % 2].getObjectHandle();
        EXPECT_EQ(page.getKey("/Contents").getObjGen(), shown.getKey("/Contents").getObjGen()) << i;
    }
    EXPECT_EQ(pageObjects.size(), 6u);
    EXPECT_EQ(contents.size(), 2u);
    EXPECT_EQ(resources.size(), 2u);
    EXPECT_EQ(file.getRoot().getKey("/ViewerPreferences").getKey("/PrintScaling").getName(), "/None");

    QFile raw(pdf);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_TRUE(raw.readAll().contains("/ObjStm"));

    const QString qpdf = QStandardPaths::findExecutable(QStringLiteral("qpdf"));
    if (qpdf.isEmpty())
        GTEST_SKIP() << "qpdf is not installed";
    QProcess check;
    check.start(qpdf, {QStringLiteral("--check"), pdf});
    ASSERT_TRUE(check.waitForFinished(60000));
    EXPECT_EQ(check.exitCode(), 0) << check.readAllStandardOutput().toStdString();
}

// numivo-print writes a file without a word to the print service; the
// same service does hear from it when it prints.
TEST(PdfFile, NumivoPrintWritesWithoutThePrintService)
{
    QTemporaryDir dir;
    const QString socket = dir.filePath(QStringLiteral("cups.sock"));
    CountingService service(socket);
    ASSERT_TRUE(service.listening());
    qputenv("CUPS_SERVER", QFile::encodeName(socket));

    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    const QString pdf = dir.filePath(QStringLiteral("five.pdf"));
    EXPECT_EQ(cli::run({QStringLiteral("0"), QStringLiteral("--copies"), QStringLiteral("2"),
                        QStringLiteral("--pdf"), pdf},
                       out, err, cli::printToPrinter),
              cli::ExitOk)
        << errText.toStdString();
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(service.connections(), 0);

    // The count is real: printing asks the service.
    cli::run({QStringLiteral("0")}, out, err, cli::printToPrinter);
    EXPECT_GE(service.connections(), 1);
    qunsetenv("CUPS_SERVER");
    // libcups keeps the server it read for the rest of the process: later
    // tests in this program get the machine's own again.
    cupsSetServer(nullptr);
}
