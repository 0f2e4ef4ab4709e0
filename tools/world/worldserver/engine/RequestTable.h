#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "worldserver/transport/Wire.h"

namespace worldserver {

// One frame the world sends, and to which connection.
struct Outgoing {
    int connection = -1;
    int8_t command = 0;
    Bytes body;
};
using Replies = std::vector<Outgoing>;

class WorldState;
struct MapDef;

// The requests the world answers, by command number, each claimed by one subsystem's
// registrar, and the steps each subsystem takes on every map that someone watches.
class RequestTable {
public:
    // One request of a connection; what it changes is in the state, what goes out in out.
    using Handler = void (*)(WorldState& w, int connection, const Bytes& body, Replies& out);
    // One world step (a tenth of a second) on a map that someone watches.
    using Step = void (*)(WorldState& w, MapDef& m, Replies& out);
    // A subsystem's registration: it routes each of its requests with route().
    using Registrar = void (*)(RequestTable& table);

    // Whether a request always gets an answer to its sender: a request that does and gets
    // none is noted, so that a test sees what the world left unanswered.
    enum class Reply { Maybe, Always };

    struct Route {
        int8_t command;
        std::string label;
        Handler handler;
        Reply reply;
    };

    // A table filled by these registrars, in order. A registrar that fails leaves the
    // exception to the caller: a world that would answer a request twice does not start.
    static RequestTable of(const std::vector<Registrar>& registrars);

    // Routes the command to fn under the name label. Throws std::logic_error, and nothing
    // changes, when the command is routed already, the label is empty or fn is null.
    void route(int8_t command, const std::string& label, Handler fn, Reply reply = Reply::Maybe);
    // Adds a step to every world tick; the same rules as route.
    void step(const std::string& label, Step fn);

    // The handler of a command, null when the world does not answer it.
    Handler handlerOf(int8_t command) const { return handlers_[index(command)]; }
    // Whether the command's route always answers its sender.
    bool answers(int8_t command) const { return replies_[index(command)] == Reply::Always; }
    // Every route, in command order.
    std::vector<Route> routes() const;
    // Every step, in the order the registrars added them.
    const std::vector<std::pair<std::string, Step>>& steps() const { return steps_; }

private:
    static size_t index(int8_t command) { return static_cast<uint8_t>(command); }

    Handler handlers_[256] = {};
    std::string labels_[256];
    Reply replies_[256] = {};
    std::vector<std::pair<std::string, Step>> steps_;
};

// Each subsystem's file enrols its registrar with one line after it:
//
//     WORLD_SUBSYSTEM(180, registerDockRequests);
//
// The world installs them by rank, lowest first, which orders the steps they add; a rank
// shared by two goes by the registrars' names. Returns true, to initialise the line's flag.
bool enrolSubsystem(int rank, const char* name, RequestTable::Registrar registrar);

// clang-format off
#define WORLD_SUBSYSTEM(rank, registrar) \
    [[maybe_unused]] static const bool enrolled_##registrar = ::worldserver::enrolSubsystem(rank, #registrar, &registrar)
// clang-format on

// The registrars of the subsystems, for a test that builds a world of a few of them.
void registerAccountRequests(RequestTable& table);   // login, registration, characters
void registerDataSyncRequests(RequestTable& table);  // tables, pictures, server-kept settings
void registerObjectRequests(RequestTable& table);    // moves, combat, drops, object records
void registerMapRequests(RequestTable& table);       // map changes and map data
void registerTalkRequests(RequestTable& table);      // NPC talk menus
void registerChatRequests(RequestTable& table);      // speech bubbles
void registerChatTabRequests(RequestTable& table);   // chat tab lines and friend requests
void registerBagRequests(RequestTable& table);       // the bag, using and equipping
void registerPotionRequests(RequestTable& table);    // potions drunk from the bag page
void registerCrewRequests(RequestTable& table);      // the crew, its window and its chat
void registerListRequests(RequestTable& table);      // server player lists and the arena queue
void registerGiftRequests(RequestTable& table);      // the daily login gift
void registerCompanyRequests(RequestTable& table);   // scripted players join parties and trade
void registerShopRequests(RequestTable& table);      // the chandler's shop and quest
void registerWorkshopRequests(RequestTable& table);  // the smith's enhancement workshop
void registerJoinRequests(RequestTable& table);      // the cape joiner's item joins
void registerWheelRequests(RequestTable& table);     // the wheel keeper's prize wheel
void registerEventRequests(RequestTable& table);     // the festival host's games and rewards
void registerUpgradeRequests(RequestTable& table);   // the master craftswoman's workshop benches
void registerAuctionRequests(RequestTable& table);   // the auction house
void registerSocialRequests(RequestTable& table);    // profiles, the black list and the herald's boards
void registerStoreRequests(RequestTable& table);     // the storekeeper's stores, chest and market
void registerSheetRequests(RequestTable& table);     // attribute points spent on the character screen
void registerSkillRequests(RequestTable& table);     // the class skills' book, their uses and the drill yard
void registerFightRequests(RequestTable& table);     // chiefs and gladiators that cast their skills
void registerShowcaseRequests(RequestTable& table);  // the showcase maps' shared steps
void registerSeaRequests(RequestTable& table);       // the open sea: boats' parts, sea skills and sea beasts
void registerPassageRequests(RequestTable& table);   // the rampart lane, the sea to sky and the shrine passage
void registerPrimevalRequests(RequestTable& table);  // the primeval field's two giants

// Every enrolled registrar, in the order the world installs them.
const std::vector<RequestTable::Registrar>& worldSubsystems();

}  // namespace worldserver
