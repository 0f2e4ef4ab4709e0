/*
 * Builds one map of settings from the file and then the command line, so that an argument replaces
 * a file line with the same key. The first get() runs load() and later calls answer from the
 * cached map until reload() replaces it whole. A mutex guards the cache but is not held while
 * load() runs. Text that does not parse is logged and skipped, while an unknown key is logged and
 * still kept.
 */
#include "base/ClientConfig.h"

#include <mutex>
#include <optional>
#include <vector>

#include "base/TextUtil.h"
#include "platform/CommandLine.h"
#include "platform/DataFolder.h"
#include "platform/DecimalText.h"
#include "platform/FileSystem.h"
#include "base/ClientDiagnostics.h"

namespace {

// A settings file is a few lines; anything bigger is not one.
constexpr size_t kMaxFileBytes = 64 * 1024;

// m guards the other two fields. The flag is separate from the map so that a load that found no
// settings still counts and is not repeated on every get().
struct State {
    std::mutex m;
    bool loaded = false;
    std::map<std::string, std::string> values;
};
// A static inside the function is built on the first call, so settings can be asked for while
// other files' static objects are still being constructed.
State& state() {
    static State s;
    return s;
}

bool validKey(const std::string& k) {
    if (k.empty()) return false;
    for (char c : k) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
                  c == '-';
        if (!ok) return false;
    }
    return true;
}

// "key = value" into its parts; nullopt when the text is not such a pair.
std::optional<std::pair<std::string, std::string>> splitPair(const std::string& text, std::string& why) {
    // Only the first '=' splits, so "a = b=c" gives key "a" and value "b=c". The value is not
    // checked and may be empty.
    auto eq = text.find('=');
    if (eq == std::string::npos) {
        why = "no '='";
        return std::nullopt;
    }
    std::string key = TextUtil::trim(text.substr(0, eq));
    if (!validKey(key)) {
        why = "bad key";
        return std::nullopt;
    }
    return std::make_pair(key, TextUtil::trim(text.substr(eq + 1)));
}

}  // namespace

const std::vector<std::string>& ClientConfig::knownKeys() {
    // A key constant left out of this list still takes effect when set, but each load logs it as
    // unknown.
    static const std::vector<std::string> keys = {
        SERVER_LIST_HOST, NOTICE_URL_VI_1, NOTICE_URL_VI_2,       NOTICE_URL_EN,        FALLBACK_HOST,  FALLBACK_PORT,
        FORUM_ADDRESS,    RANDOM_SEED,     CLIENT_IDENTIFICATION, CREDENTIAL_KEY_LABEL, FRAME_RATE_BOX,
    };
    return keys;
}

bool ClientConfig::isKnown(const std::string& key) {
    for (const auto& k : knownKeys()) {
        if (k == key) return true;
    }
    return false;
}

std::string ClientConfig::knownKeyList() {
    std::string out;
    for (const auto& k : knownKeys()) out += (out.empty() ? "" : ", ") + k;
    return out;
}

// A comment is a whole line starting with '#', or the rest of a line from a '#' that follows
// a blank; a '#' inside a value (an address with a fragment) stays.
std::string ClientConfig::stripComment(const std::string& line) {
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    }
    return line;
}

std::map<std::string, std::string> ClientConfig::load() {
    std::map<std::string, std::string> values;
    std::string path = platform::FileSystem::join(platform::DataFolder::path(), FILE_NAME);
    if (platform::FileSystem::exists(path)) {
        auto bytes = platform::FileSystem::readAll(path);
        if (!bytes) {
            ClientDiagnostics::Log(std::string("Could not read ") + FILE_NAME + "; using defaults");
        } else if (bytes->size() > kMaxFileBytes) {
            ClientDiagnostics::Log(std::string(FILE_NAME) + " is larger than " + std::to_string(kMaxFileBytes) +
                                   " bytes; using defaults");
        } else {
            std::string text(bytes->begin(), bytes->end());
            // A UTF-8 byte order mark left in place would become part of the first key, and
            // validKey() would refuse it.
            if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
            size_t pos = 0;
            int lineNo = 0;
            // A last line without a newline ends at text.size(), which moves pos one past the end
            // and stops the loop. Text that ends with a newline yields one more empty line, which
            // is skipped.
            while (pos <= text.size()) {
                auto nl = text.find('\n', pos);
                if (nl == std::string::npos) nl = text.size();
                std::string line = TextUtil::trim(text.substr(pos, nl - pos));
                pos = nl + 1;
                // Counted before blank and comment lines are skipped, so a logged number matches
                // the line in the file.
                ++lineNo;
                line = TextUtil::trim(stripComment(line));
                if (line.empty()) continue;
                std::string why;
                if (auto kv = splitPair(line, why)) {
                    if (!isKnown(kv->first)) {
                        ClientDiagnostics::Log(std::string("Unknown setting ") + kv->first + " in " + FILE_NAME +
                                               " line " + std::to_string(lineNo) + "; known: " + knownKeyList());
                    }
                    // When a key occurs twice, the later line wins.
                    values[kv->first] = kv->second;
                } else {
                    ClientDiagnostics::Log(std::string("Ignored ") + FILE_NAME + " line " + std::to_string(lineNo) +
                                           ": " + why);
                }
            }
        }
    }
    auto args = platform::CommandLine::args();
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] != "--set") continue;
        std::string why = "missing key=value";
        std::optional<std::pair<std::string, std::string>> kv;
        // The argument after "--set" is consumed even when it is not a valid pair. The preset
        // reason is logged only when "--set" comes last; otherwise splitPair() supplies its own.
        if (i + 1 < args.size()) kv = splitPair(args[++i], why);
        if (kv) {
            if (!isKnown(kv->first)) {
                ClientDiagnostics::Log("Unknown setting " + kv->first + " in --set; known: " + knownKeyList());
            }
            values[kv->first] = kv->second;
        } else {
            ClientDiagnostics::Log("Ignored --set argument: " + why);
        }
    }
    return values;
}

std::string ClientConfig::get(const std::string& key, const std::string& fallback) {
    State& s = state();
    std::unique_lock<std::mutex> g(s.m);
    if (!s.loaded) {
        // Read without the lock: reading logs, and the log may want a setting.
        g.unlock();
        auto values = load();
        g.lock();
        // Another thread may have filled the cache while the lock was released. Its map is then
        // kept and the one read here is dropped.
        if (!s.loaded) {
            s.values = std::move(values);
            s.loaded = true;
        }
    }
    // A key that is set to nothing is found here and returns the empty text, not the fallback.
    auto it = s.values.find(key);
    return it == s.values.end() ? fallback : it->second;
}

int ClientConfig::getInt(const std::string& key, int fallback, int min, int max) {
    // Unset and empty look the same here, and both give the fallback without a log line. The
    // fallback itself is not held to min and max.
    std::string text = get(key);
    if (text.empty()) return fallback;
    int value = 0;
    if (!platform::DecimalText::parseInt(text, min, max, value)) {
        ClientDiagnostics::Log("Setting " + key + " is not a number from " + std::to_string(min) + " to " +
                               std::to_string(max) + "; using " + std::to_string(fallback));
        return fallback;
    }
    return value;
}

void ClientConfig::reload() {
    // Loaded before the lock is taken, since load() may log and the mutex cannot be locked twice
    // by one thread. Readers see the old map or the new one, never a mixture.
    auto values = load();
    State& s = state();
    std::lock_guard<std::mutex> g(s.m);
    s.values = std::move(values);
    s.loaded = true;
}
