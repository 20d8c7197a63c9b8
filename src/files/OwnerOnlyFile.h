#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace platform {

// A file written with raw bytes at a fixed name in a folder of the user's
// own, such as the private temporary folder. Opening checks that the folder
// is the user's and that no one else can write to it, never follows a
// symbolic link, creates the file readable and writable by its owner only,
// and refuses anything but a regular file of the current user. Each failure raises a file error
// (70 Permission denied, 75 Path/File access error, 76 Path not found,
// 61 Disk full, 57 Device I/O error). The file is closed when the object goes.
class OwnerOnlyFile {
  public:
    OwnerOnlyFile() = default;
    ~OwnerOnlyFile();
    OwnerOnlyFile(const OwnerOnlyFile&) = delete;
    OwnerOnlyFile& operator=(const OwnerOnlyFile&) = delete;

    // Opens or creates the file for writing; an existing file keeps its
    // content until replace() is called.
    void open(const QString& path);
    // Empties the file and writes `bytes` from its first byte.
    void replace(const QByteArray& bytes);
    void close();
    bool isOpen() const;

  private:
    QString path_;
#ifdef Q_OS_UNIX
    int fd_ = -1;
#else
    class QFile* file_ = nullptr;
#endif
};

} // namespace platform
