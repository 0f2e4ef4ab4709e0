#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

}  // namespace testsupport
