/*
 * Turns messages, exceptions and engine log events into time-stamped records that all reach the
 * file through Append(). Log() and Report() first run Initialize(), which sets the path, moves a
 * large old file aside and registers the listeners. One lock covers set-up and reset; FileLock
 * covers the path, the throttle maps and the file. Where both are needed, the set-up lock is taken
 * first. FileLock is not recursive, so the throttling code releases it before it calls Append().
 */
#include "base/ClientDiagnostics.h"

#include "base/myReader.h"

#include <ctime>
#include <cstdio>

#include "base/Out.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/EngineInfo.h"
#include "platform/FileSystem.h"

std::string ClientDiagnostics::logPath;
std::atomic<bool> ClientDiagnostics::initialized{false};
std::mutex ClientDiagnostics::FileLock;
std::map<std::string, int64_t> ClientDiagnostics::LastReportTicks;
std::map<std::string, ClientDiagnostics::DroppedKind> ClientDiagnostics::DroppedKinds;

namespace {
// Held for the whole of the set-up and the reset. It cannot be FileLock, because the set-up itself
// calls RotateIfNeeded() and Append(), which lock that one.
std::mutex& initLock() {
    static std::mutex m;
    return m;
}
// 0 stands for no registered listener; ResetForTests() then has nothing to remove.
int listenerId = 0;

constexpr int64_t kTicksPerSecond = 10000000;
}  // namespace

// Ticks count 100 ns units from the Unix epoch. Division rounds towards zero, so times before the
// epoch need the correction: -1 tick gives 0 s and -1, which becomes -1 s and 9999999, printed as
// 1969-12-31T23:59:59.9999999Z.
std::string ClientDiagnostics::FormatTimestamp(int64_t ticks) {
    int64_t secs = ticks / kTicksPerSecond;
    int64_t frac = ticks % kTicksPerSecond;
    if (frac < 0) {
        frac += kTicksPerSecond;
        --secs;
    }
    std::time_t t = static_cast<std::time_t>(secs);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07lldZ", tm.tm_year + 1900, tm.tm_mon + 1,
                  tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<long long>(frac));
    return buf;
}

void ClientDiagnostics::Initialize() {
    if (initialized.load()) return;
    std::lock_guard<std::mutex> g(initLock());
    if (initialized.load()) return;
    // Set before the work starts, so that a Log() call reached from within the set-up returns at
    // the first check instead of locking the same mutex again. It also means that a failed set-up
    // is not retried.
    initialized.store(true);
    try {
        std::string path = platform::FileSystem::join(platform::DataFolder::path(), LogFileName);
        {
            std::lock_guard<std::mutex> f(FileLock);
            logPath = path;
        }
        // Rotation precedes the START record, so that the record opens the new file instead of
        // moving away with the old one.
        RotateIfNeeded();
        Append(std::string("START version=") + CORVESSA_VERSION + " platform=" + platform::EngineInfo::platformName() +
               " " + platform::EngineInfo::engineKey() + "=" + platform::EngineInfo::engineVersion());
        // The listeners are registered last, so the START record comes before anything they
        // append.
        listenerId = platform::EngineLog::addListener(&ClientDiagnostics::OnEngineLog);
        platform::EngineLog::setUnhandledListener(&ClientDiagnostics::OnUnhandledException);
    } catch (...) {
        // Diagnostics must never stop the client.
    }
}

namespace {
// Set on the reporting thread while a report it has written goes on to the engine log.
thread_local bool forwardingReport = false;
}  // namespace

void ClientDiagnostics::Log(const std::string& message) {
    Initialize();
    Append("INFO " + message);
}

void ClientDiagnostics::Report(std::exception_ptr exception, const std::string& context) {
    Initialize();
    reportText(Out::exceptionText(exception), context);
}

void ClientDiagnostics::Report(const std::exception& exception, const std::string& context) {
    Initialize();
    reportText(Out::exceptionText(exception), context);
}

void ClientDiagnostics::reportText(const std::string& exceptionText, const std::string& context) {
    const std::string key = context.empty() ? "unknown" : context;
    {
        // The lock covers only the throttle check. A suppressed report leaves the stored time
        // alone, so a context that keeps failing still gets through: reports at 0, 4, 9 and 10 s
        // write the first and the last.
        std::lock_guard<std::mutex> g(FileLock);
        int64_t now = platform::Clock::nowTicks();
        auto it = LastReportTicks.find(key);
        if (it != LastReportTicks.end() && now - it->second < ReportThrottleTicks) return;
        LastReportTicks[key] = now;
    }
    const std::string text = "EXCEPTION " + key + "\n" + exceptionText;
    Append(text);
    // Other engine-log listeners (the echo on standard error) see it too; this file already
    // has it, so the own listener leaves it out.
    forwardingReport = true;
    platform::EngineLog::error(text);
    forwardingReport = false;
}

void ClientDiagnostics::LogUnreadable(const std::string& what, const std::exception& failure,
                                      const std::string& outcome) {
    LogDropped(what + " unreadable (" + myReader::describeFailure(failure) + "); " + outcome);
}

// Makes lines that differ only in numbers compare equal: "row 7 of 120" and "row 31 of 9" both
// become "row # of #". Signs and decimal points are kept, so "1.25" becomes "#.#".
std::string ClientDiagnostics::KindOf(const std::string& line) {
    std::string kind;
    kind.reserve(line.size());
    for (char c : line) {
        const bool digit = c >= '0' && c <= '9';
        if (!digit) {
            kind += c;
        } else if (kind.empty() || kind.back() != '#') {
            kind += '#';
        }
    }
    return kind;
}

void ClientDiagnostics::LogDropped(const std::string& line) {
    // A hostile server repeats a refusal as fast as it can send: the log keeps the first
    // few of a kind and a count, not every copy.
    constexpr size_t kMaxKinds = 4096;
    int64_t heldBack = 0;
    {
        std::lock_guard<std::mutex> g(FileLock);
        const int64_t now = platform::Clock::nowTicks();
        const std::string kind = KindOf(line);
        auto it = DroppedKinds.find(kind);
        if (it == DroppedKinds.end()) {
            // Bounds the memory that ever-changing texts can take. Emptying the whole table also
            // forgets the open windows and the held-back counts, so every kind starts afresh.
            if (DroppedKinds.size() >= kMaxKinds) DroppedKinds.clear();
            it = DroppedKinds.emplace(kind, DroppedKind{now, 0, 0}).first;
        }
        DroppedKind& k = it->second;
        // The window runs from the line that opened it and does not slide. heldBack survives the
        // restart on purpose: of 8 equal lines within 10 s, 5 are written and 3 held back, and the
        // next line after the window reports the 3.
        if (now - k.windowTicks >= ReportThrottleTicks) {
            k.windowTicks = now;
            k.written = 0;
        }
        if (k.written >= DroppedBurst) {
            ++k.heldBack;
            return;
        }
        ++k.written;
        // The count is copied out and cleared under the lock, so that only one thread reports it;
        // the writing follows once the lock is released.
        heldBack = k.heldBack;
        k.heldBack = 0;
    }
    const std::string text =
        heldBack == 0 ? line : line + " (" + std::to_string(heldBack) + " more of this kind since the last line)";
    // OnEngineLog() records only errors, asserts and exceptions, so this warning adds no second
    // record beside the one from Log().
    platform::EngineLog::warning(text);
    Log(text);
}

void ClientDiagnostics::OnEngineLog(const std::string& message, const std::string& stack,
                                    platform::EngineLog::Level level) {
    using L = platform::EngineLog::Level;
    // The flag belongs to the thread, so errors that other threads log during a report are still
    // recorded.
    if (forwardingReport) return;
    if (level != L::Error && level != L::Assert && level != L::Exception) return;
    // A message without a stack is one line.
    Append(std::string(platform::EngineLog::levelName(level)) + " " + message + (stack.empty() ? "" : "\n" + stack));
}

void ClientDiagnostics::OnUnhandledException(bool terminating, const std::string& text) {
    Append(std::string("UNHANDLED terminating=") + (terminating ? "True" : "False") + "\n" +
           (text.empty() ? "null" : text));
}

// Callers must not hold FileLock. While logPath is empty, before the set-up or after a reset, the
// record is dropped, as it is when writing fails.
void ClientDiagnostics::Append(const std::string& text) {
    try {
        std::lock_guard<std::mutex> g(FileLock);
        if (logPath.empty()) return;
        // One write per record, file not kept open: records of different threads never mix.
        platform::FileSystem::appendText(logPath, FormatTimestamp(platform::Clock::nowTicks()) + " " + text + "\n");
    } catch (...) {}
}

// Runs only from Initialize(), so the limit is checked at set-up and the file may grow past it
// during a run. A file of exactly MaxLogBytes stays.
void ClientDiagnostics::RotateIfNeeded() {
    try {
        std::lock_guard<std::mutex> g(FileLock);
        if (logPath.empty()) return;
        if (platform::FileSystem::fileSize(logPath) <= MaxLogBytes) return;
        const std::string previous = logPath + PreviousSuffix;
        // The older copy goes first, so at most one previous log is kept.
        if (platform::FileSystem::exists(previous)) platform::FileSystem::remove(previous);
        platform::FileSystem::replace(logPath, previous);
    } catch (...) {}
}

// Leaves LastReportTicks alone, so the throttling of Report() carries on.
void ClientDiagnostics::ResetDroppedForTests() {
    std::lock_guard<std::mutex> g(FileLock);
    DroppedKinds.clear();
}

// Takes the locks in the same order as Initialize(), which keeps the two from deadlocking. The log
// file on disk is left as it is.
void ClientDiagnostics::ResetForTests() {
    std::lock_guard<std::mutex> g(initLock());
    if (listenerId != 0) platform::EngineLog::removeListener(listenerId);
    listenerId = 0;
    platform::EngineLog::setUnhandledListener(nullptr);
    {
        std::lock_guard<std::mutex> f(FileLock);
        logPath.clear();
        LastReportTicks.clear();
        DroppedKinds.clear();
    }
    initialized.store(false);
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

// Also takes the engine log listener away, as before the first Init.
void ClientDiagnostics::resetStatics() { ResetForTests(); }

CORVESSA_STATIC_RESET(ClientDiagnostics);
