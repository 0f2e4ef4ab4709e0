#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <map>
#include <mutex>
#include <string>

#include "platform/EngineLog.h"

// The diagnostics log: one plain-text file in the data folder itself (shared by all
// instances), so that failed connections, failing frames and crashes can be examined later.
// Each record is "<UTC time> <text>\n". Writing never fails towards the caller.
//
// Everything passed in here ends up in a file on the device: callers must never pass a
// password, a token, a key or a message body, only names, numbers and exception texts.
class ClientDiagnostics {
public:
    static constexpr const char* LogFileName = "client-diagnostics.log";
    static constexpr const char* PreviousSuffix = ".previous";
    static constexpr int64_t MaxLogBytes = 2097152;
    // 10 s in 100 ns units.
    static constexpr int64_t ReportThrottleTicks = 100000000;

    static std::string logPath;
    static std::atomic<bool> initialized;
    // Serialises every write to the file and every use of LastReportTicks.
    static std::mutex FileLock;
    // When each context was last reported; entries are never removed.
    static std::map<std::string, int64_t> LastReportTicks;

    // Once per process: moves a big old log aside, writes the start record and listens to
    // the engine's log and to unhandled exceptions. Failures end it silently.
    static void Initialize();
    // An "INFO " record. No secrets (see above).
    static void Log(const std::string& message);
    // An "EXCEPTION " record for the context (empty counts as "unknown"), at most one per
    // context every 10 s, also written to the engine's error log. No secrets in the context.
    static void Report(std::exception_ptr exception, const std::string& context);
    static void Report(const std::exception& exception, const std::string& context);
    // Data from the server or a record that could not be read: "<what> unreadable (<why, in
    // plain words>); <outcome>", an "INFO " record that also goes to the engine's warnings.
    static void LogUnreadable(const std::string& what, const std::exception& failure, const std::string& outcome);
    // Data from the server, or a record, that is dropped or refused: the line as an "INFO "
    // record and an engine warning, at most DroppedBurst lines of a kind every 10 s (lines of
    // one kind differ only in their numbers); the first line of a kind after those held back
    // says how many they were.
    static constexpr int DroppedBurst = 5;
    static void LogDropped(const std::string& line);
    // The kind of a line: its text with every run of digits as one '#'.
    static std::string KindOf(const std::string& line);
    // When each kind of dropped line was last written, and how many were held back since.
    struct DroppedKind {
        int64_t windowTicks = 0;
        int written = 0;
        int64_t heldBack = 0;
    };
    static std::map<std::string, DroppedKind> DroppedKinds;

    static void OnEngineLog(const std::string& message, const std::string& stack, platform::EngineLog::Level level);
    static void OnUnhandledException(bool terminating, const std::string& text);
    // The single writer: appends one record under FileLock.
    static void Append(const std::string& text);
    static void RotateIfNeeded();

    // The time stamp of a record: UTC round-trip form with 7 fractional digits and "Z".
    static std::string FormatTimestamp(int64_t ticks);

    // Forgets the set-up so that the next call starts again (tests point it at new folders).
    static void ResetForTests();
    // Forgets which dropped lines were written, so that the next of each kind is written
    // (tests that go through one kind in several cases).
    static void ResetDroppedForTests();

private:
    static void reportText(const std::string& text, const std::string& context);

public:
    // Puts every static field back to its start value (the file lock stays as it is); the
    // tests call it before each case.
    static void resetStatics();
};
