#pragma once

#include "errors/FltDesk.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

// Works the real error dialog as a user would. While a FltDesk is shown
// modally, every few milliseconds the next scripted step runs on it; a step
// usually ends by pressing a continue button. A report nobody scripted is a
// test failure and is answered with "cancel" so that the test cannot hang.
class DialogDriver {
  public:
    using Step = std::function<void(errors::FltDesk&)>;

    DialogDriver()
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }

    void then(Step step) { steps_.push_back(std::move(step)); }
    void press(int16_t index)
    {
        then([index](errors::FltDesk& desk) { pressContinue(desk, index); });
    }
    void close()
    {
        then([](errors::FltDesk& desk) { desk.close(); });
    }

    static QPushButton* button(errors::FltDesk& desk, const char* array, int index)
    {
        auto* b = desk.findChild<QPushButton*>(QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index));
        EXPECT_NE(b, nullptr) << array << index;
        return b;
    }
    static void pressContinue(errors::FltDesk& desk, int index)
    {
        button(desk, "cmdContinue", index)->click();
    }
    static void pressProtocol(errors::FltDesk& desk, int index)
    {
        button(desk, "cmdProtocol", index)->click();
    }
    static QString text(errors::FltDesk& desk, const QString& name);

    // How many times the dialog was put on the screen.
    int displays = 0;
    bool allStepsDone() const { return steps_.empty(); }

  private:
    void poll()
    {
        auto* desk = dynamic_cast<errors::FltDesk*>(QApplication::activeModalWidget());
        if (!desk || !desk->isVisible()) {
            visible_ = false;
            return;
        }
        if (!visible_)
            ++displays;
        visible_ = true;
        if (steps_.empty()) {
            ADD_FAILURE() << "an error report that the test did not expect";
            pressContinue(*desk, rt::AnswerCancel);
        } else {
            Step step = std::move(steps_.front());
            steps_.pop_front();
            step(*desk);
        }
        visible_ = desk->isVisible();
    }

    QTimer timer_;
    std::deque<Step> steps_;
    bool visible_ = false;
};

#include <QGroupBox>
#include <QLabel>

inline QString DialogDriver::text(errors::FltDesk& desk, const QString& name)
{
    if (auto* label = desk.findChild<QLabel*>(name))
        return label->text();
    if (auto* frame = desk.findChild<QGroupBox*>(name))
        return frame->title();
    if (auto* b = desk.findChild<QPushButton*>(name))
        return b->text();
    ADD_FAILURE() << "no control " << name.toStdString();
    return {};
}
