#include "workshop/JoinMessages.h"

#include <string>
#include <vector>

#include "base/myReader.h"
#include "items/MainItem.h"
#include "items/MainMaterial.h"
#include "world/MainObject.h"
#include "scene/GameScreenState.h"
#include "ui/CanvasScreens.h"
#include "workshop/ScreenJoinItem.h"

namespace {

constexpr int8_t kColour = 5;
// id, category and count of an entry.
constexpr int kEntrySize = 5;

// The material's template, null for any other category or a material the client does not know.
std::shared_ptr<MainMaterial> templateOf(int16_t id, int8_t category) {
    if (category != MainObject::CAT_POTION_MATERIAL) return nullptr;
    return MainItem::hashMaterialTem.get(std::to_string(id));
}

std::shared_ptr<MainItem> copyOf(const MainMaterial& tem, int16_t count) {
    return std::make_shared<MainItem>(MainObject::CAT_POTION_MATERIAL, tem.ID, tem.idIcon, count, kColour,
                                      tem.LvUpgrade);
}

ScreenJoinItem& screen() {
    if (!ScreenJoinItem::instance) ScreenJoinItem::instance = std::make_shared<ScreenJoinItem>();
    return *ScreenJoinItem::instance;
}

}  // namespace

std::shared_ptr<MainItem> JoinMessages::entryOf(int16_t id, int8_t category, int16_t count) {
    if (const auto tem = templateOf(id, category)) return copyOf(*tem, count);
    return std::make_shared<MainItem>();
}

void JoinMessages::Join_Item(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t op = dis.readByte();
    switch (op) {
        case JOIN_ACTION_LIST: {
            const std::string text = dis.readUTF();
            const int n = dis.checkCount(dis.readByte(), kEntrySize, "join entries");
            // The whole recipe is read before the screen changes: a short body leaves it as it was.
            ScreenJoinItem::Items entries;
            for (int i = 0; i < n; ++i) {
                const int16_t id = dis.readShort();
                const int8_t category = dis.readByte();
                const int16_t count = dis.readShort();
                entries.push_back(entryOf(id, category, count));
            }
            auto& s = screen();
            s.setInfoJoin(text, entries);
            // A screen that never had a recipe has no buttons, not even close: it stays hidden.
            if (s.hasRecipe()) s.Show(GameScreenState::gameScreen());
            return;
        }
        case JOIN_ACTION_DONE: {
            dis.readUTF();
            const int16_t id = dis.readShort();
            const int8_t category = dis.readByte();
            const int16_t count = dis.readShort();
            // The waiting dialog of the join request.
            CanvasScreens::end_Dialog();
            const auto tem = templateOf(id, category);
            auto& s = screen();
            if (tem)
                s.setItemJoin(copyOf(*tem, count),
                              id == ScreenJoinItem::ID_COUNTED_RESULT && category == MainObject::CAT_POTION_MATERIAL);
            return;
        }
        case JOIN_ACTION_ERROR: CanvasScreens::Start_Normal_Only_CmdClose_DiaLog(dis.readUTF()); return;
        default: return;
    }
}
