#pragma once

#include "runtime/PendingError.h"
#include "runtime/Trap.h"

#include <QString>
#include <deque>
#include <vector>

// A reporter that answers from a script and remembers every report.
class FakeReporter : public rt::Reporter {
  public:
    struct Report {
        QString module;
        QString procedure;
        rt::PendingError error;
    };

    FakeReporter() { rt::installReporter(this); }
    ~FakeReporter() override { rt::installReporter(nullptr); }

    // Answers given in order; once used up, `fallback` is given.
    void answer(std::initializer_list<int16_t> answers) { answers_.insert(answers_.end(), answers); }
    int16_t fallback = rt::AnswerIgnore;

    int16_t OnError(const QString& module, const QString& procedure) override
    {
        reports.push_back({module, procedure, rt::pendingError()});
        if (answers_.empty())
            return fallback;
        const int16_t a = answers_.front();
        answers_.pop_front();
        return a;
    }

    std::vector<Report> reports;

  private:
    std::deque<int16_t> answers_;
};
