/*
 * Picks a text's language from the connection number alone and trims text without splitting a
 * UTF-8 character.
 */
#include "worldserver/engine/Speech.h"

namespace worldserver {

const std::string& Said::in(Language language) const { return language == Language::English && !en.empty() ? en : vi; }

Language languageOf(int connection) {
    return connection >= kEnglishConnections ? Language::English : Language::Vietnamese;
}

// Returns a reference into text, which must outlive it.
const std::string& say(int connection, const Said& text) { return text.in(languageOf(connection)); }

std::vector<std::string> say(int connection, const std::vector<Said>& texts) {
    std::vector<std::string> out;
    out.reserve(texts.size());
    for (const Said& t : texts) out.push_back(say(connection, t));
    return out;
}

std::string capped(std::string text, size_t limit) {
    if (text.size() <= limit) return text;
    // Steps back off continuation bytes (10xxxxxx): "aé" is 3 bytes, so limit 2 cuts to "a".
    size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
    return text;
}

}  // namespace worldserver
