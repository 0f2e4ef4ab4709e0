#pragma once

#include <atomic>
#include <cstddef>
#include <string>

#include "base/ArrayCast.h"

// The record store: each named record is one file of exactly its bytes in the record folder.
// Calls from threads other than the main thread are handed to the main thread, which serves
// them once per fixed step (update).
class Rms {
public:
    static constexpr int INTERVAL = 5;   // ms between checks of a waiting request
    static constexpr int MAXTIME = 500;  // checks before a waiting request gives up
    // The largest record of any kind: pictures and tables are kept as one message brought
    // them, and no message body is longer (the large-payload bound of the wire).
    static constexpr size_t MAX_RECORD_BYTES = 4194304;
    // A record is written under its name with this added, then renamed into place.
    static constexpr const char* TEMP_SUFFIX = ".tmp";

    // Per-zoom-level records ("x" + zoom level + name). A failed save throws and leaves the
    // previous record in place; saving no array (null) fails, an empty array is a record.
    // On another thread a save is handed to the main thread: a refused or timed-out request
    // is logged and returns (a timed-out save still happens later); a served save that
    // fails throws here as it would on the main thread.
    static void saveRMS(const std::string& filename, const sbyteArray& data);
    // None (null) when the record is missing or cannot be read. Only a regular file is read;
    // one that is something else, or longer than maxBytes (the largest its kind can be), is
    // not read, with an error line, and loads as none, so its owner asks for it again.
    static sbyteArray loadRMS(const std::string& filename, size_t maxBytes = MAX_RECORD_BYTES);
    // Records shared by all zoom levels (bare file names).
    static void saveRMS2(const std::string& filename, const sbyteArray& data);
    static sbyteArray loadRMS2(const std::string& filename, size_t maxBytes = MAX_RECORD_BYTES);
    // The account's records and the player's choices: one per record folder whatever the zoom
    // level (bare file names), so that another window size finds them. A load that finds no
    // such record takes over an older per-level one once: this level's, else the lowest
    // level's; it is stored under the bare name and its per-level file goes.
    static void saveShared(const std::string& filename, const sbyteArray& data);
    static sbyteArray loadShared(const std::string& filename, size_t maxBytes = MAX_RECORD_BYTES);
    // Deletes such a record with every per-level copy an older version left, so that none is
    // taken over in its place later.
    static void deleteShared(const std::string& filename);
    // One-byte records: the low 8 bits of x; every failure is ignored.
    static void saveRMSInt2(const std::string& file, int x);
    // The stored byte as -128..127; -1 when there is no record or it is empty.
    static int loadRMSInt2(const std::string& file);

    // Deletes the file of exactly that name in the record folder; failures are ignored.
    static void DeleteStorage(const std::string& path);
    // Deletes every file directly inside the record folder except the diagnostics log.
    static void clearAll();
    // Removes the temporary files of record writes that never finished (the process was
    // stopped between the write and the rename), each with a line in the diagnostics log.
    // Only a record's own: a regular file named after a record (isRecordName) and ".tmp";
    // any other "*.tmp" (a file of another name, a link, a folder) is left, and named.
    static void removeLeftovers();
    // A name this store keeps records under: a zoom level's ("x1" to "x4" and a name) or
    // one of the records shared by every level (SHARED_RECORDS).
    static bool isRecordName(const std::string& name);
    // The bare names of the records shared by every zoom level. A save under another bare
    // name is made, with a warning: a write of it cut short would not be swept.
    static const char* const SHARED_RECORDS[];
    static const size_t SHARED_RECORD_COUNT;
    // This desktop build keeps no key-value preference store, so there is no key to drop.
    static void deleteRecord(const std::string& name);
    static void clearRMS();
    // Serves a pending hand-off request; main thread, once per fixed step.
    static void update();
    // The record folder; a missing instance subfolder is created (0700). When it cannot be,
    // its path is still the answer, so that records fail rather than land in the data folder.
    static std::string GetiPhoneDocumentsPath();

    // True when the name can only mean a file directly inside a folder: not empty, not "."
    // and without "/", "\", ".." or NUL. Every record call refuses other names (error log).
    static bool isSafeName(const std::string& name);

    // The hand-off slot: 0 idle, 2 save requested, 3 load requested, 1 being served.
    static std::atomic<int> status;

private:
    static void saveData(const std::string& file, const sbyteArray& data);
    static sbyteArray loadData(const std::string& file, size_t maxBytes);
    static void directSave(const std::string& file, const sbyteArray& data);
    static sbyteArray directLoad(const std::string& file, size_t maxBytes);

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
