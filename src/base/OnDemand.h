#pragma once

#include <string>

#include "base/MyHashTable.h"
#include "base/mVector.h"

// The tables the server fills on demand (templates and texts it sends by id). A miss stores an
// empty entry at once and sends the one request, so that building things again never asks a
// second time; whatever waits for an entry is parked in a list and completed, in order, when
// the answer arrives.
class OnDemand {
public:
    // The entry under key; on a miss, empty() is stored under it and ask() sends the request.
    template <class V, class Make, class Ask>
    static V lookup(MyHashTable<V>& table, const std::string& key, Make empty, Ask ask) {
        if (table.containsKey(key)) return table.get(key);
        V entry = empty();
        table.put(key, entry);
        ask();
        return entry;
    }

    // A table the server sends only whole: while it has not come (have false), the first miss
    // sends the one request and asked remembers it. Answers have.
    template <class Ask>
    static bool whole(bool have, bool& asked, Ask ask) {
        if (have) return true;
        if (!asked) {
            asked = true;
            ask();
        }
        return false;
    }

    // Parks a waiter once.
    template <class W>
    static void park(mVector<W>& waiting, const W& waiter) {
        if (waiter && !waiting.contains(waiter)) waiting.addElement(waiter);
    }

    // Offers every waiter, in order, to complete, which completes it and answers true, or
    // answers false to leave it waiting. Completed waiters (and empty slots) leave the list.
    template <class W, class Complete>
    static void arrive(mVector<W>& waiting, Complete complete) {
        auto& a = waiting.a;
        for (auto it = a.begin(); it != a.end();) {
            if (*it && !complete(*it)) {
                ++it;
            } else {
                it = a.erase(it);
            }
        }
    }

    OnDemand() = delete;
};
