/*
 * Keeps the process-wide trap state: one pending error, reset by clearPendingError, and a reporter
 * that is either installed directly or built lazily from a factory on first use. A failing step
 * hands its exception to setPendingFromException, which fills the pending error; askReporter then
 * lets the reporter answer, or throws the pending error on when there is no reporter.
 */
#include "runtime/Trap.h"

#include "runtime/ErrorTable.h"
#include "runtime/VbError.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace rt {

namespace {
std::function<Reporter*()>& factory()
{
    static std::function<Reporter*()> f;
    return f;
}
Reporter*& current()
{
    static Reporter* r = nullptr;
    return r;
}
} // namespace

PendingError& pendingError()
{
    static PendingError e;
    return e;
}

void clearPendingError()
{
    pendingError() = PendingError{};
}

void installReporterFactory(std::function<Reporter*()> f)
{
    factory() = std::move(f);
    current() = nullptr;
}

void installReporter(Reporter* r)
{
    factory() = nullptr;
    current() = r;
}

Reporter* reporter()
{
    // The factory runs only while no reporter is held; if it returns nullptr it is called again on
    // the next request.
    if (!current() && factory())
        current() = factory()();
    return current();
}

void endProgram()
{
    // _Exit skips static destructors and exit handlers and does not flush, so all C streams are
    // flushed first.
    std::fflush(nullptr);
    std::_Exit(0);
}

void setPendingFromException(std::exception_ptr error, int32_t line)
{
    PendingError& e = pendingError();
    e.line = line;
    try {
        // Rethrown only to tell the kinds apart; VbError and bad_alloc are caught before
        // std::exception because both derive from it.
        std::rethrow_exception(error);
    } catch (const VbError& vb) {
        e.number = vb.number();
        e.description = vb.description();
    } catch (const std::bad_alloc&) {
        e.number = ErrOutOfMemory;
        e.description = errorDescription(ErrOutOfMemory);
    } catch (const std::exception& ex) {
        e.number = ErrInternal;
        e.description =
            QStringLiteral("%1: %2").arg(errorDescription(ErrInternal), QString::fromLocal8Bit(ex.what()));
    } catch (...) {
        e.number = ErrInternal;
        e.description = errorDescription(ErrInternal);
    }
}

int16_t askReporter(const QString& module, const QString& procedure)
{
    Reporter* r = reporter();
    if (!r) {
        // No reporter installed: nothing can ask the user, so the error
        // goes on to whoever called this procedure.
        const PendingError& e = pendingError();
        throw VbError(e.number, e.description);
    }
    const int16_t answer = r->OnError(module, procedure);
    if (answer == AnswerEnd)
        endProgram();
    return answer;
}

void runHandler(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Numivo: unhandled error: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "Numivo: unhandled error\n");
    }
}

} // namespace rt
