#include "worldserver/engine/Speech.h"

namespace worldserver {

const std::string& Said::in(Language language) const {
    return language == Language::English && !en.empty() ? en : vi;
}

Language languageOf(int connection) {
    return connection >= kEnglishConnections ? Language::English : Language::Vietnamese;
}

const std::string& say(int connection, const Said& text) { return text.in(languageOf(connection)); }

std::vector<std::string> say(int connection, const std::vector<Said>& texts) {
    std::vector<std::string> out;
    out.reserve(texts.size());
    for (const Said& t : texts) out.push_back(say(connection, t));
    return out;
}

}  // namespace worldserver
