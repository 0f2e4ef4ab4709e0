/*
 * Assembles the character tab screen and describes the items folder to the shell in one object.
 * The descriptor stores function pointers, so describing the folder registers no route and builds
 * no screen; that happens when the shell calls them.
 */
#include "items/ItemsSubsystem.h"

#include <memory>

#include "items/BagMessages.h"
#include "items/EquipMessages.h"
#include "items/ItemCommands.h"
#include "items/ItemHooks.h"
#include "items/ItemMessages.h"
#include "items/ItemPictures.h"
#include "items/MarketMessages.h"
#include "items/QuestMessages.h"
#include "items/ShopMessages.h"
#include "items/TabEquip.h"
#include "items/TabInfo.h"
#include "items/TabInventory.h"
#include "items/TabMenu.h"
#include "items/TabQuest.h"
#include "items/TabSkill.h"
#include "scene/GameScreen.h"
#include "ui/CanvasDisplay.h"
#include "ui/CanvasScreens.h"
#include "ui/MainTab.h"
#include "ui/TabScreen.h"
#include "ui/text/T.h"
#include "world/Player.h"

void makeCharacterTabs() {
    // Runs before MainTab::xTab is read below. The MainTab is a temporary dropped at once, so what
    // later lines use from it has to be static.
    MainTab().createValue();
    CanvasScreens::tabAllScr = std::make_shared<TabScreen>(MainTab::xTab, 0);
    mVector<std::shared_ptr<MainTab>> tabs;
    // The bag page is held by CanvasScreens and by the tab list alike, so both refer to the same
    // page.
    CanvasScreens::tabInven = std::make_shared<TabInventory>(T::tabInven, Player::vecInventory, 0, MainTab::xTab);
    CanvasScreens::tabInven->initCmd();
    tabs.addElement(CanvasScreens::tabInven);
    tabs.addElement(std::make_shared<TabEquip>(T::tabEquip));
    tabs.addElement(std::make_shared<TabInfo>(T::tabInfo));
    tabs.addElement(std::make_shared<TabSkill>(T::tabSkill));
    tabs.addElement(std::make_shared<TabQuest>(T::tabQuest));
    // A keypad player reaches the main menu from the character screen; touch has its button.
    if (!CanvasDisplay::isTouch) tabs.addElement(std::make_shared<TabMenu>(T::setting, GameScreen::getMenu()));
    // Handed over when complete: five pages on touch, six on a keypad.
    CanvasScreens::tabAllScr->addVecTab(tabs);
}

const Subsystem& itemsSubsystem() {
    // Built at the first call, which is also when ItemPictures::gI() runs; later calls return the
    // same object.
    static const Subsystem items{
        .folder = "items",
        .routes = {&BagMessages::registerRoutes, &EquipMessages::registerRoutes, &ShopMessages::registerRoutes,
                   &MarketMessages::registerRoutes, &QuestMessages::registerRoutes},
        .dataKinds = {&ItemMessages::registerDataKinds},
        .commands = {&ItemCommands::registerCommands},
        .fillHooks = &fillItemHooks,
        .makeScreens = &makeCharacterTabs,
        .pictures = &ItemPictures::gI(),
    };
    return items;
}
