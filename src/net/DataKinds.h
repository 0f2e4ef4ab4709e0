#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/RouteTable.h"
#include "net/Message.h"

class DataInputStream;

// The kinds of the server's data replies: the data-sync kinds of GET_DATA (-7) and the
// template kinds of CMD_GET_TEMPLATE (48). Each kind has a row here; the subsystem whose
// tables a kind fills routes it to its handler at start-up (Subsystem::dataKinds), and a
// kind without a route is dropped, as are kinds without a row.
class DataKinds {
public:
    // A data reply: the message, read up to and including its kind byte.
    using Handler = void (*)(const std::shared_ptr<Message>& msg);
    // A template reply: a stream over the message's bytes after the kind byte.
    using TemplateHandler = void (*)(DataInputStream& dis);
    // A subsystem's registration: it routes each of its kinds with route or routeTemplate.
    using Registrar = void (*)(DataKinds& kinds);

    static DataKinds& gI();

    // Drops every route, then lets each registrar add its own; a refused route (see
    // RouteTable::route) leaves the exception to the caller.
    void install(const std::vector<Registrar>& registrars);
    void route(int8_t kind, const std::string& label, Handler fn) { data.route(kind, label, fn); }
    void routeTemplate(int8_t kind, const std::string& label, TemplateHandler fn) { templates.route(kind, label, fn); }

    // Every data-sync kind with an effect, with its GlobalService constant and handler.
    RouteTable<Handler> data;
    // Every template kind, with the request that asks for it and its handler.
    RouteTable<TemplateHandler> templates;

    DataKinds(const DataKinds&) = delete;
    DataKinds& operator=(const DataKinds&) = delete;

private:
    DataKinds();
};
