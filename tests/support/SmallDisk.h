#pragma once

#include <QString>
#include <QTemporaryDir>
#include <optional>

// A small file system of its own (tmpfs) for tests of a full disk. Mounting
// needs root (as on CI); elsewhere `unavailable()` says why.
class SmallDisk {
  public:
    explicit SmallDisk(int kilobytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    std::optional<QString> unavailable() const { return why_; }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }
    // The names in it, hidden ones too.
    QStringList entries() const;

  private:
    QTemporaryDir dir_;
    bool mounted_ = false;
    std::optional<QString> why_;
};

// Skips a test that needs a small disk, saying why; fails it on CI, which
// runs as root.
#define NUMIVO_REQUIRE_SMALL_DISK(disk)                                                                      \
    do {                                                                                                     \
        if (auto why = (disk).unavailable()) {                                                               \
            if (qgetenv("CI") == "true")                                                                     \
                FAIL() << "no small disk on CI: " << why->toStdString();                                     \
            GTEST_SKIP() << "no small disk: " << why->toStdString();                                         \
        }                                                                                                    \
    } while (false)
