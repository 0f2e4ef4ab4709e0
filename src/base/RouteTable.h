#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// A table of ids (data kinds, command ids, ...) whose handlers are registered by id, as the
// dispatcher routes the server's commands (GlobalMessageHandler::route): each id has a row
// naming its constant and its handler, and a route is refused, with nothing changed, when
// the id has no row, when the label is not the row's handler, when the id is routed already
// or when the handler is missing. The registrars live in the folders above; a refused route
// throws std::logic_error, so a client that would mishandle an id does not start.
template <class Fn>
class RouteTable {
public:
    struct Row {
        int id;
        const char* constant;
        const char* handler;
    };
    struct Registered {
        int id;
        std::string label;
        Fn handler;
    };

    // what names the table in refusals ("Data kind", "Game command"). Two rows of one id
    // throw std::logic_error.
    RouteTable(const char* what, std::vector<Row> rows) : what_(what), rows_(std::move(rows)) {
        for (size_t i = 0; i < rows_.size(); ++i) {
            for (size_t j = i + 1; j < rows_.size(); ++j) {
                if (rows_[i].id == rows_[j].id) {
                    throw std::logic_error(std::string(what_) + " " + std::to_string(rows_[i].id) +
                                           ": two rows in the table");
                }
            }
        }
    }

    const std::vector<Row>& rows() const { return rows_; }
    // The row of an id, null for an id without one.
    const Row* rowOf(int id) const {
        for (const Row& r : rows_) {
            if (r.id == id) return &r;
        }
        return nullptr;
    }

    void route(int id, const std::string& label, Fn fn) {
        const std::string where = std::string(what_) + " " + std::to_string(id) + " (" + label + "): ";
        const Row* row = rowOf(id);
        if (!row) throw std::logic_error(where + "no such id in the table");
        if (label != row->handler) throw std::logic_error(where + "the table names " + row->handler);
        if (!fn) throw std::logic_error(where + "no handler");
        if (routes_.count(id)) throw std::logic_error(where + "routed twice");
        routes_.emplace(id, Registered{id, label, fn});
    }
    // Takes a route away again (tests put their own handlers in).
    void unroute(int id) { routes_.erase(id); }
    void clear() { routes_.clear(); }

    // The handler of an id, null when it has none.
    Fn handlerOf(int id) const {
        const auto it = routes_.find(id);
        return it == routes_.end() ? Fn{} : it->second.handler;
    }
    // Every registered route, in id order.
    std::vector<Registered> routes() const {
        std::vector<Registered> out;
        for (const auto& [id, r] : routes_) out.push_back(r);
        return out;
    }

private:
    const char* what_;
    std::vector<Row> rows_;
    std::map<int, Registered> routes_;
};
