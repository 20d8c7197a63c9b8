#include "info/InfoMsg.h"

#include "files/RegularFile.h"
#include "lang/Allgemein.h"
#include "lang/Globals.h"
#include "platform/Desktop.h"
#include "platform/Paths.h"
#include "runtime/Ansi.h"
#include "runtime/ErrorTable.h"
#include "runtime/Numbers.h"
#include "runtime/Trap.h"
#include "runtime/VbError.h"

#include <QDir>
#include <optional>

namespace info {

namespace {

// The notice file of each language, and the offset of its branch's
// statement numbers from the German ones.
struct Notice {
    int16_t langNo;
    const char* file;
    int32_t lineOffset;
};
constexpr Notice kNotices[] = {
    {0, "deu.txt", 0},
    {1000, "eng.txt", 90},
    {2000, "spa.txt", 180},
    {3000, "ita.txt", 270},
};

constexpr int16_t kTitleId = 138;

// A text file opened for reading by lines, as the classic file statements
// do: a line ends at CR or CR LF, reading past the end is error 62.
class LineFile {
  public:
    void open(const QString& name)
    {
        // Where the notice ships: beside the program. The current folder
        // comes first, so a notice put there still wins.
        // Either folder may hold a file that someone else put there: only a
        // regular file, never a link, a FIFO or a device, and no larger than
        // any notice could be.
        std::optional<QByteArray> bytes = platform::readRegularFile(name, platform::kMaxTextFileBytes,
                                                                    platform::FileOwner::TrustedIfShared);
        if (!bytes)
            bytes =
                platform::readRegularFile(QDir(platform::programFolder()).filePath(name),
                                          platform::kMaxTextFileBytes, platform::FileOwner::TrustedIfShared);
        if (!bytes)
            rt::raise(
                rt::ErrFileNotFound,
                QStringLiteral("File not found: \"%1\" is neither in the current folder (%2) nor in the "
                               "program's folder (%3)")
                    .arg(name, QDir::currentPath(), platform::programFolder()));
        data_ = std::move(*bytes);
        pos_ = 0;
        open_ = true;
    }

    QString lineInput()
    {
        requireOpen();
        if (pos_ >= data_.size())
            rt::raise(rt::ErrInputPastEnd);
        const qsizetype start = pos_;
        while (pos_ < data_.size() && data_[pos_] != '\r')
            ++pos_;
        const QByteArray bytes = data_.mid(start, pos_ - start);
        if (pos_ < data_.size()) {
            ++pos_; // CR
            if (pos_ < data_.size() && data_[pos_] == '\n')
                ++pos_;
        }
        return rt::fromAnsi(bytes);
    }

    bool eof()
    {
        requireOpen();
        return pos_ >= data_.size();
    }

    void close()
    {
        open_ = false;
        data_.clear();
    }

  private:
    void requireOpen() const
    {
        if (!open_)
            rt::raise(rt::ErrBadFileNameOrNumber);
    }

    QByteArray data_;
    qsizetype pos_ = 0;
    bool open_ = false;
};

} // namespace

void infoMsg()
{
    rt::Trap t(QStringLiteral("frmEuro"), QStringLiteral("infoMsg"));
    const Notice* notice = nullptr;
    t(50030, [&] {
        // A language without a notice of its own gets the German one: the
        // warning about the print scale is never left out.
        notice = &kNotices[0];
        for (const Notice& n : kNotices)
            if (n.langNo == LangNo)
                notice = &n;
    });
    if (!notice)
        return;

    const int32_t o = notice->lineOffset;
    LineFile file;
    QString text;
    t(50050 + o, [&] {}); // the free file number: one file object per call
    t(50060 + o, [&] { file.open(QString::fromLatin1(notice->file)); });
    // The first line is read before the end is tested, so the text always
    // ends with a line break and an empty file fails at its first read.
    bool again = true;
    while (again && t.running()) {
        QString line;
        t(50080 + o, [&] { line = file.lineInput(); });
        t(50090 + o, [&] { text += line + QStringLiteral("\r\n"); });
        again = false;
        t(50100 + o, [&] { again = !file.eof(); });
    }
    t(50110 + o, [&] { file.close(); });
    t(50120 + o, [&] {
        platform::msgBox(text, platform::MbOkOnly | platform::MbInformation,
                         GetLang(rt::Add16(notice->langNo, kTitleId)));
    });
}

} // namespace info
