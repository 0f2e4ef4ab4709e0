#include "base/Rms.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "platform/DataFolder.h"
#include "platform/DeviceIdentity.h"
#include "platform/EngineLog.h"
#include "platform/FileSystem.h"
#include "base/ClientDiagnostics.h"
#include "base/InstanceConfig.h"
#include "base/MainBase.h"
#include "base/ScreenZoom.h"

std::atomic<int> Rms::status{0};

namespace {

enum SlotState { IDLE = 0, SERVING = 1, SAVE_REQUESTED = 2, LOAD_REQUESTED = 3 };

// One hand-off request. The requester keeps its own reference, so the result reaches the
// right thread even when the next request takes the slot before the first one wakes.
struct Request {
    bool save = false;
    std::string filename;
    sbyteArray data;
    size_t maxBytes = Rms::MAX_RECORD_BYTES;
    bool done = false;
    bool failed = false;
    std::string error;
};

struct Slot {
    std::mutex m;
    std::condition_variable served;
    std::shared_ptr<Request> pending;  // set while status is not IDLE
};

Slot& slot() {
    static Slot s;
    return s;
}

bool onMainThread() { return MainBase::onMainThread(); }

std::string zoomName(const std::string& name) { return "x" + std::to_string(ScreenZoom::zoomLevel) + name; }

// Names may come from a device name; keep control bytes out of the log.
std::string printable(const std::string& name) {
    std::string out;
    for (char c : name) out += (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) ? '?' : c;
    return out;
}

bool checkName(const std::string& file) {
    if (Rms::isSafeName(file)) return true;
    platform::EngineLog::error("Refused RMS name '" + printable(file) + "'");
    return false;
}

bool isDiagnosticsLog(const std::string& name) {
    const std::string log = ClientDiagnostics::LogFileName;
    return name == log || name == log + ClientDiagnostics::PreviousSuffix;
}

}  // namespace

const char* const Rms::SHARED_RECORDS[] = {
    // The account and the player's choices.
    "MAIN_user_pass", "MAIN_frist_login", "MAIN_user_last", "MAIN_ip_last",    "Main_IPNEW",
    "Main_IPWORLD",   "MAIN_SOUND",       "Main_isQty",     "RMS_Graphics_PC", "SUB_LOWGRAPHIC",
    "SUB_OFFBG",      "SUB_TAITHO",       "SUB_SSITEM",     "SUB_SPAM",        "SUB_TYPETOUCH",
};
const size_t Rms::SHARED_RECORD_COUNT = sizeof(SHARED_RECORDS) / sizeof(SHARED_RECORDS[0]);

bool Rms::isRecordName(const std::string& name) {
    if (!isSafeName(name)) return false;
    if (name.size() > 2 && name[0] == 'x' && name[1] >= '1' && name[1] <= '4') return true;
    for (size_t i = 0; i < SHARED_RECORD_COUNT; ++i) {
        if (name == SHARED_RECORDS[i]) return true;
    }
    return false;
}

bool Rms::isSafeName(const std::string& name) {
    if (name.empty() || name == ".") return false;
    if (name.find_first_of(std::string("/\\\0", 3)) != std::string::npos) return false;
    return name.find("..") == std::string::npos;
}

std::string Rms::GetiPhoneDocumentsPath() {
    const std::string base = platform::DataFolder::path();
    const std::string& sub = InstanceConfig::storageSubfolder;
    if (sub.empty()) return base;
    const std::string dir = platform::FileSystem::join(base, sub);
    if (platform::FileSystem::isDirectory(dir)) return dir;
    std::string err;
    if (platform::FileSystem::makeDirs(dir, &err)) return dir;
    // The instance's records never go to the data folder itself, where they would replace
    // (or, on clearAll, remove) the main copy's: they fail instead.
    platform::EngineLog::warning("Cannot create instance storage dir '" + dir + "': " + err);
    return dir;
}

void Rms::directSave(const std::string& file, const sbyteArray& data) {
    const std::string path = platform::FileSystem::join(GetiPhoneDocumentsPath(), file);
    const std::string tmp = path + TEMP_SUFFIX;
    // A leftover temporary file goes first, so the new one is created with the record mode.
    platform::FileSystem::remove(tmp);
    std::string err;
    // The bytes are on disk before the rename, and the rename is one step: the old record
    // stays whole until the new one is complete.
    if (!platform::FileSystem::writeExclusive(tmp, ArrayCast::cast(*data), &err) ||
        !platform::FileSystem::replace(tmp, path, &err)) {
        platform::FileSystem::remove(tmp);
        throw std::runtime_error(err);
    }
}

sbyteArray Rms::directLoad(const std::string& file, size_t maxBytes) {
    using Refusal = platform::FileSystem::ReadRefusal;
    try {
        Refusal why = Refusal::None;
        auto bytes =
            platform::FileSystem::readAll(platform::FileSystem::join(GetiPhoneDocumentsPath(), file), maxBytes, &why);
        if (why == Refusal::NotRegularFile) {
            platform::EngineLog::error("RMS " + printable(file) + " is not a regular file; not read");
        } else if (why == Refusal::TooLarge) {
            platform::EngineLog::error("RMS " + printable(file) + " is longer than the " + std::to_string(maxBytes) +
                                       " bytes its kind can have; not read");
        }
        if (!bytes) return nullptr;
        return std::make_shared<std::vector<int8_t>>(ArrayCast::cast(*bytes));
    } catch (const std::exception&) {
        return nullptr;
    }
}

void Rms::saveData(const std::string& file, const sbyteArray& data) {
    if (!checkName(file)) throw std::invalid_argument("refused RMS name");
    if (!data) throw std::invalid_argument("no array to save as RMS " + file);
    if (onMainThread()) {
        directSave(file, data);
        return;
    }
    auto req = std::make_shared<Request>();
    req->save = true;
    req->filename = file;
    // The caller may change its array after a time-out; the request keeps its own bytes.
    req->data = std::make_shared<std::vector<int8_t>>(*data);

    Slot& s = slot();
    std::unique_lock<std::mutex> lk(s.m);
    if (status.load() != IDLE) {
        const std::string current = s.pending ? s.pending->filename : "";
        lk.unlock();
        platform::EngineLog::error("Cannot save RMS " + file + " because current is saving " + current);
        return;
    }
    s.pending = req;
    status.store(SAVE_REQUESTED);
    if (!s.served.wait_for(lk, std::chrono::milliseconds(INTERVAL * MAXTIME), [&] { return req->done; })) {
        lk.unlock();
        // The request stays in the slot and is still carried out later.
        platform::EngineLog::error("TOO LONG TO SAVE RMS " + file);
        return;
    }
    if (req->failed) throw std::runtime_error(req->error);
}

sbyteArray Rms::loadData(const std::string& file, size_t maxBytes) {
    if (!checkName(file)) return nullptr;
    if (onMainThread()) return directLoad(file, maxBytes);
    auto req = std::make_shared<Request>();
    req->filename = file;
    req->maxBytes = maxBytes;

    Slot& s = slot();
    std::unique_lock<std::mutex> lk(s.m);
    if (status.load() != IDLE) {
        const std::string current = s.pending ? s.pending->filename : "";
        lk.unlock();
        platform::EngineLog::error("Cannot load RMS " + file + " because current is loading " + current);
        return nullptr;
    }
    s.pending = req;
    status.store(LOAD_REQUESTED);
    if (!s.served.wait_for(lk, std::chrono::milliseconds(INTERVAL * MAXTIME), [&] { return req->done; })) {
        lk.unlock();
        platform::EngineLog::error("TOO LONG TO LOAD RMS " + file);
        return nullptr;
    }
    return req->data;
}

void Rms::update() {
    Slot& s = slot();
    std::shared_ptr<Request> req;
    {
        std::lock_guard<std::mutex> g(s.m);
        int st = status.load();
        if ((st != SAVE_REQUESTED && st != LOAD_REQUESTED) || !s.pending) return;
        req = s.pending;
        status.store(SERVING);
    }
    // The files are touched outside the lock, so other requesters are refused at once
    // instead of waiting for the disk.
    sbyteArray loaded;
    bool failed = false;
    std::string error;
    if (req->save) {
        try {
            directSave(req->filename, req->data);
        } catch (const std::exception& e) {
            failed = true;
            error = e.what();
        }
    } else {
        loaded = directLoad(req->filename, req->maxBytes);
    }
    // The slot is free again whatever happened; a failed save must not block later requests.
    {
        std::lock_guard<std::mutex> g(s.m);
        if (req->save) {
            req->failed = failed;
            req->error = error;
        } else {
            req->data = loaded;
        }
        req->done = true;
        s.pending.reset();
        status.store(IDLE);
    }
    s.served.notify_all();
    if (failed) platform::EngineLog::error("RMS save failed " + req->filename + ": " + error);
}

void Rms::saveRMS(const std::string& filename, const sbyteArray& data) { saveData(zoomName(filename), data); }

sbyteArray Rms::loadRMS(const std::string& filename, size_t maxBytes) { return loadData(zoomName(filename), maxBytes); }

void Rms::saveRMS2(const std::string& filename, const sbyteArray& data) {
    if (!isRecordName(filename) && isSafeName(filename)) {
        platform::EngineLog::warning("RMS " + printable(filename) +
                                     " is not among the shared records; a write of it cut short would not be swept");
    }
    saveData(filename, data);
}

sbyteArray Rms::loadRMS2(const std::string& filename, size_t maxBytes) { return loadData(filename, maxBytes); }

void Rms::saveShared(const std::string& filename, const sbyteArray& data) { saveRMS2(filename, data); }

sbyteArray Rms::loadShared(const std::string& filename, size_t maxBytes) {
    if (sbyteArray shared = loadRMS2(filename, maxBytes)) return shared;
    std::vector<int> levels{ScreenZoom::zoomLevel};
    for (int z = 1; z <= 4; ++z) {
        if (z != ScreenZoom::zoomLevel) levels.push_back(z);
    }
    for (int z : levels) {
        const std::string old = "x" + std::to_string(z) + filename;
        sbyteArray bytes = loadRMS2(old, maxBytes);
        if (!bytes) continue;
        try {
            saveRMS2(filename, bytes);
            DeleteStorage(old);
            ClientDiagnostics::Log("Record " + old + " is now kept for every window size as " + filename);
        } catch (const std::exception& e) {
            // Read from the old file again next time.
            platform::EngineLog::warning("Record " + old + " not taken over: " + e.what());
        }
        return bytes;
    }
    return nullptr;
}

void Rms::deleteShared(const std::string& filename) {
    deleteRecord(filename);
    DeleteStorage(filename);
    for (int z = 1; z <= 4; ++z) DeleteStorage("x" + std::to_string(z) + filename);
}

void Rms::saveRMSInt2(const std::string& file, int x) {
    try {
        auto b = newSbyteArray(1);
        (*b)[0] = static_cast<int8_t>(static_cast<uint8_t>(x & 0xFF));
        saveRMS2(file, b);
    } catch (const std::exception&) {}
}

int Rms::loadRMSInt2(const std::string& file) {
    auto b = loadRMS2(file);
    if (!b || b->empty()) return -1;
    return (*b)[0];
}

void Rms::DeleteStorage(const std::string& path) {
    if (!checkName(path)) return;
    try {
        platform::FileSystem::remove(platform::FileSystem::join(GetiPhoneDocumentsPath(), path));
    } catch (const std::exception&) {}
}

void Rms::clearAll() {
    platform::EngineLog::warning("ALL RMS CLEAR");
    // No preference store on this build, so there is nothing else to empty.
    const std::string folder = GetiPhoneDocumentsPath();
    for (const auto& name : platform::FileSystem::listFiles(folder)) {
        // The diagnostics log shares the data folder but is not a record.
        if (isDiagnosticsLog(name)) continue;
        // Nor is the device secret: every instance's protected records depend on it.
        if (name == platform::DeviceIdentity::SECRET_FILE_NAME) continue;
        platform::FileSystem::remove(platform::FileSystem::join(folder, name));
    }
}

void Rms::removeLeftovers() {
    using Kind = platform::FileSystem::EntryKind;
    const std::string folder = GetiPhoneDocumentsPath();
    const std::string suffix = TEMP_SUFFIX;
    for (const auto& entry : platform::FileSystem::listEntries(folder)) {
        const std::string& name = entry.name;
        if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        const std::string shown = printable(name);
        if (entry.kind != Kind::File) {
            const char* what = entry.kind == Kind::Link     ? "a link"
                               : entry.kind == Kind::Folder ? "a folder"
                                                            : "not a file";
            ClientDiagnostics::Log("RMS sweep: " + shown + " is " + what + ", not a record's unfinished write; left");
            continue;
        }
        if (!isRecordName(name.substr(0, name.size() - suffix.size()))) {
            ClientDiagnostics::Log("RMS sweep: " + shown + " is not named after a record; left");
            continue;
        }
        std::string err;
        if (platform::FileSystem::remove(platform::FileSystem::join(folder, name), &err)) {
            ClientDiagnostics::Log("RMS " + shown + " was left by an unfinished write; removed");
        } else {
            ClientDiagnostics::Log("RMS " + shown + " was left by an unfinished write and cannot be removed: " + err);
        }
    }
}

void Rms::deleteRecord(const std::string&) {}

void Rms::clearRMS() {
    for (const char* name :
         {"data", "dataVersion", "map", "mapVersion", "skill", "killVersion", "item", "itemVersion"}) {
        deleteRecord(name);
    }
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void Rms::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    status.store({});
}

CORVESSA_STATIC_RESET(Rms);
