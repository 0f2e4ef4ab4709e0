#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/mVector.h"

class MainItem;
class iCommand;

// The context menus of items: one table of item kind × screen (and the screen's form) →
// commands. The commands belong to the screens that show the menus; a screen offers its
// commands here while it exists and withdraws them when it goes, so a menu of a closed screen
// holds none of them.
class ItemMenu {
public:
    using CommandList = std::shared_ptr<mVector<std::shared_ptr<iCommand>>>;

    // Which menu is asked for.
    enum Screen : int8_t { BAG, SHOP, CHEST, UPGRADE, SPLIT, TRADE };
    // The menu groups of the item classes (MainItem::menuKind).
    enum Kind : int8_t { BASE, EQUIP, POTION, MATERIAL, BOAT, FASHION, HAIR, BADGE };
    // The commands the menus pick, by owner.
    enum Cmd : int8_t {
        NONE,
        // The character's bag (also beside shops and the chest).
        BAG_USE_ITEM,
        BAG_REMOVE_ITEM,
        BAG_SELL_ITEM,
        BAG_SELL_ALL,
        BAG_SET_CHEST_ITEM,
        BAG_USE_FAST_POTION,
        BAG_USE_POTION,
        BAG_SET_HOT_KEY,
        BAG_MENU_MATERIAL,
        BAG_MENU_SELL_SHOP,
        BAG_SET_CHEST_POTION,
        BAG_CHUC_NANG,
        // The market bag.
        MARKET_SELL,
        // The special bag (crew, badge and pet bags), and the crew bag's own use command.
        SPECIAL_USE,
        SPECIAL_DONOT_USE,
        CREW_USE_POTION,
        // The shop tab.
        SHOP_BUY_ITEM,
        SHOP_BUY_POTION,
        SHOP_BUY_HAIR,
        SHOP_USE,
        SHOP_DONOT_USE,
        SHOP_CHANGE_SHIP,
        SHOP_SHIP,
        SHOP_BUY_ICON_CLAN,
        // The chest tab.
        CHEST_GET_ITEM,
        CHEST_GET_POTION,
        CHEST_UPGRADE,
        CHEST_CHUC_NANG,
        // The put-in commands of the open workshop, split and trade screens.
        UPGRADE_BOVAO,
        SPLIT_BOVAO,
        TRADE_BOVAO,
        CMD_COUNT
    };

    // A screen offers one of its commands; null withdraws it.
    static void offer(Cmd cmd, std::shared_ptr<iCommand> command);
    // A page's command offered (offer) or withdrawn: withdrawn only while it is still the one
    // offered, so a newer page of the same kind keeps its own.
    static void share(Cmd cmd, const std::shared_ptr<iCommand>& command, bool offer);
    static std::shared_ptr<iCommand> command(Cmd cmd);
    // The rebuild kind of the open split screen; -1 while none is open.
    static int splitRebuildKind;

    // The menu of the item on that screen (form: the bag kind or the shop kind); null when
    // the item has no menu there, else a new list, possibly empty.
    static CommandList of(MainItem& item, Screen screen, int form);

    static void resetStatics();

private:
    static std::shared_ptr<iCommand> offered[CMD_COUNT];
};
