#include "platform/print_system.h"

#include <QCursor>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <condition_variable>
#include <cups/cups.h>
#include <memory>
#include <mutex>
#include <thread>

namespace lorvane {

namespace {

// Most answers come at once; only a slower one shows that the window waits.
constexpr std::chrono::milliseconds kQuickAnswer{300};
constexpr std::chrono::milliseconds kPollInterval{20};

// An answer that came later than kPrintSystemWait after its question is the
// print system's own timeout, not an answer.
enum class Answer { Pending, InTime, Late };

// What a question shares with the thread that asks it. That thread holds
// nothing else, so it may outlive every window, and the program's exit does
// not wait for it.
struct Question {
    std::mutex mutex;
    std::condition_variable answered;
    Answer answer = Answer::Pending;
};

// Asks for the printers as Qt's printer support does, but of the print
// system's client itself: Qt's support, once set up on this thread, would
// answer a password request here with a dialog off the window's thread.
// A server that wants a password just to list its printers has answered.
void askForPrinters()
{
    cupsSetPasswordCB2([](const char*, http_t*, const char*, const char*, void*) -> const char* { return nullptr; },
                       nullptr);
    cups_dest_t* printers = nullptr;
    const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &printers);
    cupsFreeDests(count, printers);
}

std::shared_ptr<Question> ask()
{
    auto question = std::make_shared<Question>();
    const auto asked = std::chrono::steady_clock::now();
    std::thread([question, asked] {
        askForPrinters();
        const bool inTime = std::chrono::steady_clock::now() - asked <= kPrintSystemWait;
        const std::lock_guard<std::mutex> lock(question->mutex);
        question->answer = inTime ? Answer::InTime : Answer::Late;
        question->answered.notify_all();
    }).detach();
    return question;
}

Answer awaitAnswer(Question& question, std::chrono::milliseconds wait)
{
    std::unique_lock<std::mutex> lock(question.mutex);
    question.answered.wait_for(lock, wait, [&] { return question.answer != Answer::Pending; });
    return question.answer;
}

// Whether the question was answered in time, waiting at most the given time;
// one answered too late is asked anew.
bool answeredInTime(std::shared_ptr<Question>& question, std::chrono::milliseconds wait)
{
    const Answer answer = awaitAnswer(*question, wait);
    if (answer == Answer::Late)
        question = ask();
    return answer == Answer::InTime;
}

} // namespace

bool printSystemAnswers()
{
    // A question still unanswered from an earlier call is waited for again
    // rather than asked once more, so a silent server holds one thread.
    static std::shared_ptr<Question> question;
    if (!question || awaitAnswer(*question, {}) != Answer::Pending)
        question = ask();
    const QDeadlineTimer deadline(kPrintSystemWait);
    if (answeredInTime(question, kQuickAnswer))
        return true;

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    bool answered = false;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        answered = answeredInTime(question, {});
        if (answered || deadline.hasExpired())
            loop.quit();
    });
    poll.start(kPollInterval);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    QGuiApplication::restoreOverrideCursor();
    return answered;
}

} // namespace lorvane
