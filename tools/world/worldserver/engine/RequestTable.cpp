/*
 * Keeps a 256-entry table from command numbers to handlers, and a list of steps, both filled by
 * registrar functions. Registrars enrol themselves in a shared list during static initialisation;
 * worldSubsystems() sorts that list once, and of() runs the result against an empty table. Routes
 * end up independent of registrar order, while steps keep it.
 */
#include "worldserver/engine/RequestTable.h"

#include <algorithm>
#include <stdexcept>

namespace worldserver {

RequestTable RequestTable::of(const std::vector<Registrar>& registrars) {
    RequestTable t;
    for (Registrar r : registrars) r(t);
    return t;
}

void RequestTable::route(int8_t command, const std::string& label, Handler fn, Reply reply) {
    const std::string where = "Request " + std::to_string(command) + " (" + label + "): ";
    if (label.empty()) throw std::logic_error(where + "no name");
    if (!fn) throw std::logic_error(where + "no handler");
    // All the checks come before the first write, so a throw leaves the three parallel arrays as
    // they were.
    if (handlers_[index(command)]) throw std::logic_error(where + "claimed already by " + labels_[index(command)]);
    handlers_[index(command)] = fn;
    labels_[index(command)] = label;
    replies_[index(command)] = reply;
}

void RequestTable::step(const std::string& label, Step fn) {
    if (label.empty() || !fn) throw std::logic_error("World step (" + label + "): no name or no step");
    for (const auto& [name, s] : steps_) {
        if (name == label) throw std::logic_error("World step (" + label + "): added twice");
    }
    steps_.emplace_back(label, fn);
}

std::vector<RequestTable::Route> RequestTable::routes() const {
    std::vector<Route> out;
    // The counter is an int because an int8_t can't pass 127 and the loop would never end.
    for (int c = -128; c <= 127; ++c) {
        const auto command = static_cast<int8_t>(c);
        if (handlers_[index(command)])
            out.push_back({command, labels_[index(command)], handlers_[index(command)], replies_[index(command)]});
    }
    return out;
}

namespace {

struct Enrolled {
    int rank;
    std::string name;
    RequestTable::Registrar registrar;
};

// A function-local static is built on first use, so enrolling works whichever source file
// initialises first.
std::vector<Enrolled>& enrolled() {
    static std::vector<Enrolled> all;
    return all;
}

}  // namespace

bool enrolSubsystem(int rank, const char* name, RequestTable::Registrar registrar) {
    enrolled().push_back({rank, name, registrar});
    return true;
}

// Sorted on the first call and then fixed: a registrar enrolled later would not appear.
const std::vector<RequestTable::Registrar>& worldSubsystems() {
    static const std::vector<RequestTable::Registrar> all = [] {
        auto by = enrolled();
        std::stable_sort(by.begin(), by.end(), [](const Enrolled& a, const Enrolled& b) {
            return a.rank != b.rank ? a.rank < b.rank : a.name < b.name;
        });
        std::vector<RequestTable::Registrar> out;
        for (const auto& e : by) out.push_back(e.registrar);
        return out;
    }();
    return all;
}

}  // namespace worldserver
