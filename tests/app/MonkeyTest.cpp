// The real main window under a few thousand random but valid user actions,
// from a fixed seed: options, toolbar buttons, the copies box, languages,
// resizes and minimising. Every dialog that opens is answered the way a
// user could answer it; the error report is the real one. Printing goes to
// a recording printer, never to paper. A crash, a hang (the test's time
// limit) or a sanitizer report fails it, and so does a dialog left open.
#include "app/frmEuro.h"
#include "errors/FltDesk.h"
#include "lang/Globals.h"
#include "money/PreviewBox.h"
#include "platform/Desktop.h"
#include "platform/Paths.h"
#include "support/FakePrinter.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <random>
#include <thread>

using app::frmEuro;

namespace {

constexpr unsigned kSeed = 20261213;
constexpr int kEvents = 3000;

void clickOn(QWidget* target)
{
    const QPointF at = QRectF(target->rect()).center();
    const QPointF global = target->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

void key(QWidget* target, int code, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QApplication::sendEvent(target, &release);
}

class Monkey {
  public:
    explicit Monkey(unsigned seed) : rng_(seed)
    {
        // Dialogs run their own event loops; this timer runs inside them and
        // answers whatever is on top.
        answerer_.setInterval(2);
        QObject::connect(&answerer_, &QTimer::timeout, [this] { answerDialog(); });
        answerer_.start();
    }

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    std::mt19937& rng() { return rng_; }

    std::map<QString, int> answered;

  private:
    void answerDialog()
    {
        // An answer runs from the event loop, not from this timer: a dialog
        // that the answer opens (the about box from the help menu) runs its
        // own loop, and this timer does not fire while its slot is running.
        if (pending_)
            return;
        std::function<void()> answer = chooseAnswer();
        if (!answer)
            return;
        pending_ = true;
        QTimer::singleShot(0, qApp, [this, answer] {
            pending_ = false;
            answer();
        });
    }

    std::function<void()> chooseAnswer()
    {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            QList<QAction*> actions;
            for (QAction* a : menu->actions())
                if (!a->isSeparator() && a->isEnabled())
                    actions << a;
            // Now and then one of its entries, as chosen with the mouse.
            QAction* chosen = !actions.isEmpty() && pick(3) == 0
                                  ? actions[pick(static_cast<int>(actions.size()))]
                                  : nullptr;
            ++answered[chosen ? QStringLiteral("menu entry") : QStringLiteral("menu")];
            return [menu = QPointer<QMenu>(menu), chosen] {
                if (menu)
                    menu->close();
                if (chosen)
                    chosen->trigger();
            };
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return {};
        if (auto* desk = dynamic_cast<errors::FltDesk*>(modal)) {
            // Retry, ignore or cancel; never "end", which ends the program.
            const int answer =
                pick(10) == 0 ? rt::AnswerRetry : (pick(2) ? rt::AnswerIgnore : rt::AnswerCancel);
            auto* button = desk->findChild<QPushButton*>(QStringLiteral("cmdContinue(%1)").arg(answer));
            if (!button) {
                ADD_FAILURE() << "the error report has no button " << answer;
                return [desk] { desk->close(); };
            }
            ++answered[QStringLiteral("error report")];
            return [button = QPointer<QPushButton>(button)] {
                if (button && button->isVisible())
                    button->click();
            };
        }
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            const QList<QAbstractButton*> buttons = box->buttons();
            ++answered[QStringLiteral("message box")];
            QAbstractButton* chosen =
                buttons.isEmpty() ? nullptr : buttons[pick(static_cast<int>(buttons.size()))];
            return [box = QPointer<QMessageBox>(box), chosen] {
                if (!box)
                    return;
                if (chosen)
                    chosen->click();
                else
                    box->reject();
            };
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            ++answered[QString::fromLatin1(dialog->metaObject()->className())];
            const bool accept = pick(2) == 0;
            return [dialog = QPointer<QDialog>(dialog), accept] {
                if (dialog && accept)
                    dialog->accept();
                else if (dialog)
                    dialog->reject();
            };
        }
        ++answered[QStringLiteral("other window")];
        return [modal = QPointer<QWidget>(modal)] {
            if (modal)
                modal->close();
        };
    }

    bool pending_ = false;
    std::mt19937 rng_;
    QTimer answerer_;
};

// A hang inside one event (a dialog nobody answers, a loop that never ends)
// stops the run with a message long before the test's time limit.
class Watchdog {
  public:
    explicit Watchdog(std::chrono::seconds limit)
        : thread_([this, limit] {
              std::unique_lock lock(mutex_);
              int seen = -1;
              while (!done_) {
                  seen = progress_;
                  if (!woken_.wait_for(lock, limit, [&] { return done_ || progress_ != seen; })) {
                      std::fprintf(stderr, "monkey: no event finished for %lld s after event %d: hang\n",
                                   static_cast<long long>(limit.count()), seen);
                      std::abort();
                  }
              }
          })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        woken_.notify_one();
        thread_.join();
    }
    void eventDone(int event)
    {
        {
            std::lock_guard lock(mutex_);
            progress_ = event;
        }
        woken_.notify_one();
    }

  private:
    std::mutex mutex_;
    std::condition_variable woken_;
    int progress_ = -1;
    bool done_ = false;
    std::thread thread_;
};

class MonkeyTest : public testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        platform::setProgramFolderOverride(dir.path());
        platform::setShellHandler([](const QString&) { return true; });
        for (const char* name : {"deu.txt", "eng.txt", "spa.txt", "ita.txt"})
            writeNotice(QLatin1String(name));
        errors::installFltDesk();
    }
    void TearDown() override
    {
        rt::installReporter(nullptr);
        platform::setShellHandler(nullptr);
        platform::setProgramFolderOverride(QString());
        LangNo = 0;
    }
    void writeNotice(const QString& name)
    {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Nur zum Spielen.\r\nBitte in 100 % drucken.\r\n");
    }

    QTemporaryDir dir;
    FakePrinter printer;
};

TEST_F(MonkeyTest, MonkeyDrivesTheMainWindowWithoutCrashOrOpenDialog)
{
    Watchdog watchdog(std::chrono::seconds(60));
    Monkey monkey(kSeed);
    frmEuro w;
    w.Form_Load(); // the about dialog it shows is answered like any other
    ASSERT_TRUE(w.isVisible());

    const std::vector<int16_t> toolbar = {0, 1, 3, 10, 11, 12, 13}; // all but "end"
    const QString typed = QStringLiteral("0123456789 .-&Hx");
    std::map<std::string, int> done;
    for (int i = 0; i < kEvents; ++i) {
        switch (monkey.pick(16)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
            clickOn(w.optIndex[static_cast<size_t>(monkey.pick(16))]);
            ++done["option"];
            break;
        case 5:
        case 6: {
            const int16_t b = toolbar[static_cast<size_t>(monkey.pick(static_cast<int>(toolbar.size())))];
            // The printer set-up is the real print dialog: slow, so rarer.
            if (b == 1 && monkey.pick(4) != 0)
                break;
            clickOn(w.PicBut[static_cast<size_t>(b)]);
            ++done["toolbar"];
            break;
        }
        case 7:
        case 8:
        case 9:
        case 10:
            w.txtCopy->setFocus();
            if (monkey.pick(4) == 0)
                key(w.txtCopy, Qt::Key_Backspace);
            else {
                const QString c = typed.mid(monkey.pick(static_cast<int>(typed.size())), 1);
                key(w.txtCopy, c[0].toUpper().unicode(), c);
            }
            ++done["typing"];
            break;
        case 11:
        case 12:
            w.resize(200 + monkey.pick(1400), 150 + monkey.pick(1000));
            ++done["resize"];
            break;
        case 13:
            w.showMinimized();
            QApplication::processEvents();
            w.showNormal();
            ++done["minimise"];
            break;
        case 14: {
            // A notice that is not there: the print run reports it.
            const QString notice = QString::fromLatin1(
                std::array{"deu.txt", "eng.txt", "spa.txt", "ita.txt"}[static_cast<size_t>(monkey.pick(4))]);
            if (QFile::exists(dir.filePath(notice)))
                QFile::remove(dir.filePath(notice));
            else
                writeNotice(notice);
            ++done["notice file"];
            break;
        }
        default:
            clickOn(w.optIndex[static_cast<size_t>(monkey.pick(16))]);
            clickOn(w.PicBut[0]);
            ++done["print"];
            break;
        }
        QApplication::processEvents();
        watchdog.eventDone(i);
        ASSERT_TRUE(w.isVisible()) << "after event " << i;
        ASSERT_EQ(QApplication::activeModalWidget(), nullptr) << "a dialog stayed open after event " << i;
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu stayed open after event " << i;
    }

    for (const auto& [what, count] : done)
        std::printf("  %-12s %d\n", what.c_str(), count);
    for (const auto& [what, count] : monkey.answered)
        std::printf("  answered %-20s %d\n", qPrintable(what), count);
    // Every kind of dialog came up and was answered.
    for (const char* kind : {"message box", "error report", "menu", "menu entry", "QPrintDialog"})
        EXPECT_GT(monkey.answered[QLatin1String(kind)], 0) << kind;

    // Nothing is left on the screen but the window itself.
    QApplication::processEvents();
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_TRUE(top == &w || !top->isVisible()) << top->metaObject()->className();
    w.hide(); // closing would end the program
}

} // namespace
