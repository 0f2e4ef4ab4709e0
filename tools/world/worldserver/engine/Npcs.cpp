#include "worldserver/engine/Npcs.h"

#include <stdexcept>
#include <string>

#include "worldserver/subsystems/Festival.h"
#include "worldserver/subsystems/Herald.h"
#include "worldserver/subsystems/Showcase.h"
#include "worldserver/subsystems/Store.h"
#include "worldserver/subsystems/Workshops.h"

namespace worldserver {

namespace {

constexpr int16_t kHarbour = 1;
constexpr int16_t kCape = 3;

constexpr int16_t cell(int n) { return static_cast<int16_t>(n * 24); }

// Columns: id, map, x, y, name, talk button, greeting, look, menu, replies, menu taken from a
// subsystem, workshop, list menu.
std::vector<NpcRow> rows() {
    return {
        // The harbour.
        {npc::kGranny,
         kHarbour,
         cell(12),
         cell(9),
         {"Bà Lụa", "Granny Lụa"},
         {"Nói chuyện", "Talk"},
         {"Gió hôm nay thuận lắm, cháu ạ.", "A kind wind today, dear."},
         0,
         {{"Hỏi đường", "Ask the way"}, {"Nghe chuyện cũ", "Hear an old tale"}, {"Tạm biệt", "Goodbye"}},
         {{"Đi qua cổng bên phải là tới Rừng Tre Gió. Cẩn thận lũ Khỉ Lửa!",
           "The gate on the right leads to the Windy Bamboo Wood. Mind the fire monkeys!"},
          {"Hồi trẻ bà từng chèo thuyền một mình ra tận Mũi Đá Xám.",
           "When I was young I rowed alone all the way to Grey Rock Cape."},
          {"Đi cẩn thận nhé.", "Take care out there."}},
         // clang-format off
         nullptr, false, false},
        {npc::kNetter, kHarbour, cell(26), cell(8), {"Ông Tư Lưới", "Old Tư the Netter"}, {"Hỏi thăm", "Chat"},
         {"Lưới rách cả rồi, ai vá giúp đây.", "My nets are all torn; who will mend them?"}, 1,
         // clang-format on
         {{"Hỏi về lũ cua", "Ask about the crabs"}, {"Tạm biệt", "Goodbye"}},
         {{"Cua Cát bò đầy bãi sau mưa. Đánh chúng thì nhớ nhặt đồ rơi.",
           "Sand crabs swarm the beach after rain. Beat them and pick up what they drop."},
          {"Ừ, chào cháu.", "Off you go, then."}},
         nullptr,
         false,
         false},
        // The smith opens the enhancement workshop; he stands out of the landing's view.
        // clang-format off
        {npc::kSmith, kHarbour, cell(34), cell(8), {"Thợ Rèn Mộc", "Mộc the Smith"}, {"Rèn đồ", "Forge"},
         {"Lò còn đỏ, đưa đồ đây ta rèn cho.", "The forge is still hot; hand me your gear."}, 1, {}, {}, nullptr,
         true, false},
        // The chandler stands inside the harbour's east wall, clear of its gate.
        {npc::kChandler, kHarbour, cell(33), cell(11), {"Bà Sáp Nến", "Mother Candlewax"}, {"Xem hàng", "Browse wares"},
         {"Đèn, thuốc, dây thừng đủ cả. Cháu cần gì nào?", "Lamps, salves and rope, love. What'll it be?"}, 3, {}, {},
         nullptr, false, false},
        // The wheel keeper and the festival host keep to the harbour's west end, clear of the
        // HUD's left column (the hit points, the chat buttons, the quick menu and the pad reach
        // 155 logical pixels in from the edge on the widest window), so that a tap reaches them
        // wherever the camera stands; the keeper a few rows up, her name clear of the host's.
        {npc::kWheelKeeper, kHarbour, cell(9), cell(5), {"Dì Sáu Vòng", "Auntie Sáu of the Wheel"},
         {"Quay thưởng", "Spin the wheel"}, {"Vòng quay hôm nay còn đầy quà đấy!", "The wheel is full of prizes today!"},
         3, {}, {}, nullptr, false, false},
        {npc::kFestivalHost, kHarbour, cell(8), cell(8), {"Cô Mười Hội", "Fair-keeper Mười"}, {"Vui hội", "Join the fun"},
         {"Hội bến hôm nay vui lắm, vào chơi đi!", "The quay fair is on today, come and play!"}, 4, {}, {},
         festivalMenu, false, true},
        // clang-format on
        // The storekeeper stands above the landing, out of its view.
        {npc::kStorekeeper,
         kHarbour,
         cell(16),
         cell(5),
         {"Bà Kho", "Auntie Kho"},
         {"Cửa hàng", "Stores"},
         {"Cần gì cứ hỏi, kho của ta có đủ.", "Ask for anything; my storehouse has it."},
         4,
         {},
         {},
         storeMenu,
         false,
         false},

        // The cape.
        {npc::kSeaWatcher,
         kCape,
         cell(20),
         cell(7),
         {"Cô Hạnh", "Miss Hạnh"},
         {"Trò chuyện", "Talk"},
         {"Đứng đây nhìn biển là quên hết mệt.", "Watching the sea from here, all weariness fades."},
         2,
         {{"Hỏi về Rùa Đá", "Ask about the stone turtles"}, {"Tạm biệt", "Goodbye"}},
         {{"Rùa Đá chậm nhưng cứng lắm, đánh lâu mới vỡ vỏ.",
           "Stone turtles are slow but tough; their shells take long to crack."},
          {"Hẹn gặp lại.", "See you again."}},
         nullptr,
         false,
         false},
        // The master craftswoman keeps to the cape's west end, out of view of the joiner.
        {npc::kCraftswoman,
         kCape,
         cell(8),
         cell(8),
         {"Bà Cả Đúc", "Old Mistress Đúc"},
         {"Nhờ rèn", "Ask for work"},
         {"Búa nào việc nấy, cháu cần gì?", "A hammer for every job; what do you need?"},
         5,
         {},
         {},
         craftsMenu,
         false,
         true},
        // The herald stands a little further along, where a newcomer from the forest sees him.
        {npc::kHerald,
         kCape,
         cell(14),
         cell(8),
         {"Ông Mõ Bến", "Crier Mõ"},
         {"Nghe rao", "Hear the news"},
         {"Tin mới đây! Ai muốn nghe nào?", "News, fresh news! Who will hear it?"},
         0,
         {},
         {},
         heraldMenu,
         false,
         true},
        // The joiner keeps to the cape's far end, out of view of a newcomer from the forest.
        // clang-format off
        {npc::kJoiner, kCape, cell(34), cell(8), {"Cô Đào Bấc", "Wick-maker Đào"}, {"Ghép đồ", "Join items"},
         {"Mang mảnh kính trôi tới đây, ta làm đèn cho.", "Bring me driftglass and I'll make you a lantern."}, 1, {},
         {}, nullptr, false, false},
        // Between the master craftswoman and the herald, three cells from each so that a tap on
        // one never picks another, and two rows down so that the three names never run into each
        // other; clear of the HUD's left column wherever the camera stands.
        {npc::kFerryman, kCape, cell(11), cell(10), {"Lão Chèo Đò", "Old Ferryman"}, {"Đi đò", "Take the ferry"},
         {"Lên đò đi, ta chở tới những nơi đáng xem.", "Step aboard, I row to the sights worth seeing."}, 4, {}, {},
         ferryMenu, false, false},

        // The skill yard's teacher, beside the player's spot: talking to her takes no walk.
        {npc::kTeacher, showcase::kSkillYard, static_cast<int16_t>(showcase::kYardStandX - 24),
         static_cast<int16_t>(showcase::kYardStandY + 48), {"Sư Phụ Lam", "Master Lam"}, {"Học võ", "Train"},
         {"Muốn mạnh thì phải luyện.", "Strength comes from training."}, 3, {}, {}, nullptr, false, false},
        // clang-format on
    };
}

}  // namespace

const std::vector<NpcRow>& npcRows() {
    static const std::vector<NpcRow> table = rows();
    return table;
}

const NpcRow& npcRow(int16_t id) {
    for (const NpcRow& r : npcRows()) {
        if (r.id == id) return r;
    }
    throw std::logic_error("no NPC row " + std::to_string(id));
}

void placeNpcs(WorldContent& c) {
    for (const NpcRow& r : npcRows()) {
        NpcDef n;
        n.id = r.id;
        n.name = r.name;
        n.talkName = r.talkName;
        n.greeting = r.greeting;
        n.x = r.x;
        n.y = r.y;
        n.imageId = r.imageId;
        n.menu = r.menuOf ? r.menuOf(c) : r.menu;
        n.replies = r.replies;
        n.workshop = r.workshop;
        n.listMenu = r.listMenu;
        for (MapDef& m : c.maps) {
            if (m.id == r.mapId) m.npcs.push_back(n);
        }
    }
}

}  // namespace worldserver
