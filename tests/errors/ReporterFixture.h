#pragma once

#include "errors/FltDesk.h"
#include "platform/Clock.h"
#include "platform/Desktop.h"
#include "platform/OsVersion.h"
#include "platform/Paths.h"
#include "runtime/Numbers.h"
#include "runtime/Trap.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// A fresh error dialog installed as the reporter, the program folder in a
// throw-away directory, the executable called "Numivo", a fixed clock and a
// fixed operating system, and message boxes and the shell answered here.
class ReporterFixture : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        platform::setProgramFolderOverride(folder.path());
        platform::setExecutableNameOverride(QStringLiteral("Numivo"));
        setClock(QDateTime(QDate(2026, 12, 13), QTime(1, 2, 3)));
        platform::setOsVersionQuery([this](platform::OsVersionInfo& info) {
            info = os;
            return true;
        });
        os.major = 6;
        os.minor = 1;
        os.build = 0;
        os.platformId = platform::PlatformLinux;
        platform::setAdditionalText(os, QStringLiteral("Debian GNU/Linux 12 (bookworm)"));
        platform::setMsgBoxHandler([this](const platform::MsgBoxRequest& request) {
            messages.push_back(request);
            return msgBoxAnswer;
        });
        platform::setShellHandler([this](const QString& target) {
            shellTargets.push_back(target);
            return shellAnswer;
        });
        desk = std::make_unique<errors::FltDesk>();
        rt::installReporter(desk.get());
    }

    void TearDown() override
    {
        rt::installReporter(nullptr);
        desk.reset();
        platform::setProgramFolderOverride({});
        platform::setExecutableNameOverride({});
        platform::setClockOverride(nullptr);
        platform::setOsVersionQuery(nullptr);
        platform::setMsgBoxHandler(nullptr);
        platform::setShellHandler(nullptr);
    }

    void setClock(const QDateTime& when)
    {
        platform::setClockOverride([when] { return when; });
    }

    // The program's folder lies below a regular file: nobody, not even
    // root, can create it or anything in it.
    void programFolderTakesNoFiles()
    {
        QFile blocker(folder.filePath(QStringLiteral("plain-file")));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        platform::setProgramFolderOverride(folder.filePath(QStringLiteral("plain-file/bin")));
    }

    QByteArray readFile(const QString& name) const
    {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return file.readAll();
    }

    QTemporaryDir folder;
    platform::OsVersionInfo os;
    std::unique_ptr<errors::FltDesk> desk;
    std::vector<platform::MsgBoxRequest> messages;
    int msgBoxAnswer = platform::MbResultOk;
    std::vector<QString> shellTargets;
    bool shellAnswer = true;
};

// A procedure made for the tests: its first statement always overflows.
inline int16_t alwaysFails(int16_t& target, int& afterwards)
{
    rt::Trap t(QStringLiteral("modTest"), QStringLiteral("AlwaysFails"));
    int16_t result = 7;
    t(50010, [&] { target = rt::CInt(100000.0); });
    t(50020, [&] {
        ++afterwards;
        result = 8;
    });
    return result;
}
