#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Small helpers of the end-to-end runs: the logs they read and the records they seed.
namespace testsupport {

// A record as SaveRms lays it out: texts with their 2-byte lengths, then signed bytes.
inline std::string plainRecord(const std::vector<std::string>& texts, const std::vector<int>& bytes) {
    std::string out;
    for (const auto& t : texts) {
        out.push_back(static_cast<char>(t.size() >> 8));
        out.push_back(static_cast<char>(t.size() & 0xFF));
        out += t;
    }
    for (int b : bytes) out.push_back(static_cast<char>(static_cast<int8_t>(b)));
    return out;
}

inline bool contains(const std::string& hay, const std::string& needle) { return hay.find(needle) != std::string::npos; }

// Lines holding needle.
inline int count(const std::vector<std::string>& lines, const std::string& needle) {
    int n = 0;
    for (const auto& l : lines) n += contains(l, needle) ? 1 : 0;
    return n;
}

inline std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\n";
    return s;
}

// The position of the first line holding needle, or -1.
inline int firstAt(const std::vector<std::string>& lines, const std::string& needle) {
    for (size_t i = 0; i < lines.size(); ++i) {
        if (contains(lines[i], needle)) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace testsupport
