#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Files of the persistent data folder. Every call reports failure through its result
// (and the error text through `err` when given); nothing throws.
class FileSystem {
public:
    // Creates or truncates `path` (mode 0600), writes all bytes while holding an exclusive
    // lock, flushes them to disk and closes the file.
    static bool writeExclusive(const std::string& path, const std::vector<uint8_t>& bytes, std::string* err = nullptr);
    // Puts `from` in the place of `to` in one step (rename) and flushes the folder entry.
    static bool replace(const std::string& from, const std::string& to, std::string* err = nullptr);
    // Moves `from` to `to`; fails when `to` exists.
    static bool move(const std::string& from, const std::string& to, std::string* err = nullptr);
    static bool remove(const std::string& path, std::string* err = nullptr);
    // Names (not paths) of the regular files directly inside `dir`, sorted.
    static std::vector<std::string> listFiles(const std::string& dir);
    // What a folder entry is, itself (a link is not followed).
    enum class EntryKind { File, Folder, Link, Other };
    struct Entry {
        std::string name;
        EntryKind kind;
    };
    // Every entry directly inside `dir` but "." and "..", sorted by name.
    static std::vector<Entry> listEntries(const std::string& dir);
    // Creates the folder and any missing parents with mode 0700.
    static bool makeDirs(const std::string& dir, std::string* err = nullptr);
    // Why readAll gave nothing.
    enum class ReadRefusal { None, Missing, NotRegularFile, TooLarge, Failed };
    // The whole content of a regular file of at most maxBytes. The file is opened without
    // blocking, so a pipe, a device or a socket in its place is refused at once instead of
    // waiting for a writer; a larger file is refused before anything of it is read.
    static std::optional<std::vector<uint8_t>> readAll(const std::string& path, uint64_t maxBytes = UINT64_MAX,
                                                       ReadRefusal* why = nullptr);
    // Appends UTF-8 text, creating the file (mode 0600) when missing.
    static bool appendText(const std::string& path, const std::string& text);
    static bool exists(const std::string& path);
    static bool isDirectory(const std::string& path);
    // Size in bytes, or -1 when the file cannot be examined.
    static int64_t fileSize(const std::string& path);
    // Last change in nanoseconds since the epoch, or -1 when the file cannot be examined.
    static int64_t modifiedNs(const std::string& path);
    static std::string join(const std::string& dir, const std::string& name);
};

}  // namespace platform
