#pragma once

#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

// While it lives, the folder of the program's settings file is a regular
// file, so that no setting can be stored (not even by root).
class BlockedSettings {
  public:
    BlockedSettings()
    {
        settingsFile_ = platform::settingsFileName();
        folder_ = QFileInfo(settingsFile_).absolutePath();
        saved_ = folder_ + QStringLiteral(".saved");
        if (QFileInfo(folder_).isDir()) {
            EXPECT_TRUE(QDir().rename(folder_, saved_));
        }
        QDir().mkpath(QFileInfo(folder_).absolutePath());
        QFile blocker(folder_);
        EXPECT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    ~BlockedSettings()
    {
        QFile::remove(folder_);
        if (QFileInfo(saved_).isDir())
            QDir().rename(saved_, folder_);
    }
    BlockedSettings(const BlockedSettings&) = delete;
    BlockedSettings& operator=(const BlockedSettings&) = delete;

    const QString& settingsFile() const { return settingsFile_; }

  private:
    QString settingsFile_;
    QString folder_;
    QString saved_;
};
