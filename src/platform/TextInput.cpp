/*
 * Passes typed text between threads through one queue behind one mutex. push() adds at the back
 * and drops the oldest pieces beyond the limit; pop() takes from the front.
 */
#include "platform/TextInput.h"

#include <deque>
#include <mutex>

namespace platform {

namespace {
std::mutex& lock() {
    static std::mutex m;
    return m;
}
std::deque<std::string>& queue() {
    static std::deque<std::string> q;
    return q;
}
}  // namespace

void TextInput::push(const std::string& utf8) {
    // An empty piece would take a place in the queue without bringing any text.
    if (utf8.empty()) return;
    std::lock_guard<std::mutex> g(lock());
    auto& q = queue();
    q.push_back(utf8);
    while (q.size() > MaxPending) q.pop_front();
}

std::optional<std::string> TextInput::pop() {
    std::lock_guard<std::mutex> g(lock());
    auto& q = queue();
    if (q.empty()) return std::nullopt;
    std::string s = std::move(q.front());
    q.pop_front();
    return s;
}

size_t TextInput::pending() {
    std::lock_guard<std::mutex> g(lock());
    return queue().size();
}

void TextInput::clear() {
    std::lock_guard<std::mutex> g(lock());
    queue().clear();
}

}  // namespace platform
