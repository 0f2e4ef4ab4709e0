#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace worldserver {

// The two languages the client speaks. The client does not name its language in any request:
// it connects to a server of its language's group (Vietnamese the listed servers, English the
// fallback entry), so the world listens on one game port per language and a connection's
// language is the port it came through.
enum class Language : int8_t { Vietnamese = 0, English = 1 };

// One text of the world's content, written in both languages.
struct Said {
    // Both texts are given, so that a lone text in a list of fields never passes for one.
    Said() = default;
    Said(std::string vietnamese, std::string english) : vi(std::move(vietnamese)), en(std::move(english)) {}

    std::string vi;
    std::string en;

    // The text in that language; a text with no English (a name, say) is the same in both.
    const std::string& in(Language language) const;
    bool operator==(const Said& other) const = default;
};

// Connections through the English port are numbered from here on, so that a connection's
// number alone tells its language, wherever in the world a text is written for it.
constexpr int kEnglishConnections = 1 << 20;
inline int englishConnection(int portConnection) { return kEnglishConnections + portConnection; }
Language languageOf(int connection);

// The text as the client on that connection reads it.
const std::string& say(int connection, const Said& text);
std::vector<std::string> say(int connection, const std::vector<Said>& texts);

// A line a player typed, cut to at most `limit` bytes at a character boundary, so that what the
// world sends on stays whole UTF-8.
std::string capped(std::string text, size_t limit);

}  // namespace worldserver
