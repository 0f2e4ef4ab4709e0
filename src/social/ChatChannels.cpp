/*
 * Looks up a tab's channel by comparing its name with the T texts and returns a reference to a
 * static row, which stays valid after the call.
 */
#include "social/ChatChannels.h"

#include <array>

#include "ui/text/T.h"

const ChatChannel& ChatChannel::of(const std::string& tab) {
    using L = Lines;
    // Rows hold pointers to the texts, so the comparison uses their current contents.
    static const std::array<ChatChannel, 7> rows{{
        {&T::tabServer, L::NOTICE_PREFIXED, true, true},
        {&T::cmdEvent, L::NOTICE, false},
        {&T::tabPhobang, L::NOTICE, false},
        {&T::tabThongBao, L::NOTICE, false},
        {&T::tabBangChu, L::NOTICE, true},
        {&T::tabBangHoi, L::CHAT, true},
        {&T::party, L::CHAT, false},
    }};
    for (const auto& r : rows)
        if (*r.name == tab) return r;
    static const ChatChannel conversation{};
    return conversation;
}
