/*
 * Dispatches server messages through arrays with one slot per possible command byte. At start-up
 * install clears the routes and the registrars refill them through route, which checks each one
 * against the fixed command table. onMessage then looks up the slot, runs the handler and contains
 * its exceptions. Commands without a route and failing handlers end in two reporting methods,
 * which limit how often they log by remembering what was already reported for each command.
 */
#include "net/GlobalMessageHandler.h"

#include <stdexcept>

#include "platform/EngineLog.h"
#include "platform/Clock.h"
#include "base/ClientDiagnostics.h"
#include "base/myReader.h"

namespace {
// A command that keeps failing is logged at most once in this many milliseconds.
constexpr int64_t kFailureLogIntervalMs = 10000;
}  // namespace

namespace {
// The commands of the list that the server sends, in the list's order.
constexpr std::array<GlobalMessageHandler::Route, commands::kHandled> handledCommands() {
    // Entries with an empty handler name are skipped and the others move up without gaps, so
    // commands::kHandled must equal the number of entries that have a handler.
    std::array<GlobalMessageHandler::Route, commands::kHandled> out{};
    size_t n = 0;
    for (const commands::Entry& e : commands::kAll) {
        if (e.handler[0] != '\0') out[n++] = {static_cast<int8_t>(e.number), e.constant, e.handler};
    }
    return out;
}
}  // namespace

const std::array<GlobalMessageHandler::Route, commands::kHandled> GlobalMessageHandler::commandTable =
    handledCommands();

GlobalMessageHandler& GlobalMessageHandler::gI() {
    static GlobalMessageHandler me;
    return me;
}

GlobalMessageHandler::GlobalMessageHandler() = default;

const char* GlobalMessageHandler::tableHandler(int8_t command) {
    for (const Route& r : commandTable) {
        if (r.command == command) return r.handler;
    }
    return nullptr;
}

// Routes and labels are cleared together because they share an index. If a registrar throws,
// routes added before it remain.
void GlobalMessageHandler::install(const std::vector<Registrar>& registrars) {
    routes_.fill(nullptr);
    for (auto& l : labels_) l.clear();
    for (Registrar r : registrars) {
        if (r) r(*this);
    }
}

// All checks come before the first write, so a refused route changes nothing. The table lookup
// must be tested first, since the label is then compared with the name it returned.
void GlobalMessageHandler::route(int8_t command, const std::string& label, Handler fn) {
    const std::string where = "Route of command " + std::to_string(command) + " (" + label + "): ";
    const char* named = tableHandler(command);
    if (!named) throw std::logic_error(where + "no such command in the command table");
    if (label != named) throw std::logic_error(where + "the command table names " + named);
    if (!fn) throw std::logic_error(where + "no handler");
    if (routes_[index(command)]) throw std::logic_error(where + "routed twice");
    routes_[index(command)] = fn;
    labels_[index(command)] = label;
}

void GlobalMessageHandler::unroute(int8_t command) {
    routes_[index(command)] = nullptr;
    labels_[index(command)].clear();
}

std::vector<GlobalMessageHandler::Registered> GlobalMessageHandler::routes() const {
    std::vector<Registered> out;
    // The counter is an int because an int8_t could not go past 127 to end the loop. Counting
    // signed values lists -128 first, although index(-128) is 128 and index(0) is 0.
    for (int c = -128; c <= 127; ++c) {
        const auto command = static_cast<int8_t>(c);
        if (routes_[index(command)]) out.push_back({command, labels_[index(command)], routes_[index(command)]});
    }
    return out;
}

void GlobalMessageHandler::onMessage(const std::shared_ptr<Message>& message) {
    if (!message) return;
    Handler handler = routes_[index(message->command)];
    if (!handler) {
        unknownCommand(*message);
        return;
    }
    // Gives a message without a reader an empty one, so handlers can use dis without testing it.
    if (!message->dis) message->dis.emplace(newSbyteArray());
    try {
        // An exception ends here and costs only this message, but whatever the handler changed
        // before it threw stays changed.
        handler(message);
    } catch (const std::exception& e) {
        handlerFailed(*message, myReader::describeFailure(e));
    } catch (...) {
        handlerFailed(*message, "unknown error");
    }
}

void GlobalMessageHandler::unknownCommand(const Message& message) {
    const int8_t command = message.command;
    // The mark is set per command number and install does not clear it, so routing again does not
    // bring the warning back.
    if (reportedUnknown_.test(index(command))) return;
    reportedUnknown_.set(index(command));
    // A warning, so that a release run writes it too; the body may carry anything, so only
    // its length.
    platform::EngineLog::warning(">>>>>>>>client k co cmd=" + std::to_string(command) + ", body " +
                                 std::to_string(message.bodyLength()) + " bytes");
    ClientDiagnostics::Log("Unknown server command " + std::to_string(command) + " (body " +
                           std::to_string(message.bodyLength()) + " bytes) dropped; later ones are not logged");
}

void GlobalMessageHandler::handlerFailed(const Message& message, const std::string& why) {
    const int64_t now = platform::Clock::steadyMillis();
    int64_t& last = lastFailureLogMs_[index(message.command)];
    // Zero means nothing was logged yet for this command. After a line at 50000 ms, a failure at
    // 55000 is silent and one at 60000 is logged. Silent failures do not move the time, so a
    // command that keeps failing still logs about every ten seconds.
    if (last != 0 && now - last < kFailureLogIntervalMs) return;
    last = now;
    // Bodies may carry passwords and codes: only the numbers go to the log.
    ClientDiagnostics::Log("Dropped server command " + std::to_string(message.command) + " (" +
                           labels_[index(message.command)] + "): body " + std::to_string(message.bodyLength()) +
                           " bytes, failed at read position " + std::to_string(message.dis ? message.dis->posRead : 0) +
                           ": " + why);
}

void GlobalMessageHandler::resetReportsForTests() {
    reportedUnknown_.reset();
    lastFailureLogMs_.fill(0);
}
