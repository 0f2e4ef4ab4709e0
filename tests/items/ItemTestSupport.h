#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "items/MainInfoItem.h"
#include "items/MainItem.h"
#include "support/HookFill.h"
#include "ui/infoShow.h"

namespace itemtest {

// An attribute-name table of our own: name, colour id, value format kind.
inline void attributes(const std::vector<std::tuple<std::string, int, int>>& rows) {
    MainItem::mNameAttributes.clear();
    for (const auto& [name, color, kind] : rows) {
        auto e = std::make_shared<MainInfoItem>();
        e->name = name;
        e->color = static_cast<int8_t>(color);
        e->ispercent = static_cast<int8_t>(kind);
        MainItem::mNameAttributes.push_back(e);
    }
}

// The default table of these tests: 0 plain, 1 tenths of a percent in red, 2 colourless
// hundredths, 3 a green plain number.
inline void defaultAttributes() { attributes({{"Grip", 4, 0}, {"Keel", 6, 1}, {"Tide", 0, 2}, {"Gust", 1, 0}}); }

// The own player as the items see it.
struct FakeOwner final : MainItem::Owner {
    bool here = true;
    int lv = 20;
    int8_t klass = 1;
    std::vector<std::pair<int8_t, std::shared_ptr<MainItem>>> wearing;
    bool present() override { return here; }
    int level() override { return lv; }
    int8_t charClass() override { return klass; }
    std::shared_ptr<MainItem> worn(int8_t slot) override {
        for (const auto& [s, item] : wearing) {
            if (s == slot) return item;
        }
        return nullptr;
    }
};

// The texts of an item's information lines, in order.
inline std::vector<std::string> texts(const MainItem& item) {
    std::vector<std::string> out;
    for (const auto& l : item.vecInfo) out.push_back(l->strShow);
    return out;
}

}  // namespace itemtest
