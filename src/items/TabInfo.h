#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/ListNew.h"
#include "ui/MainTab.h"
#include "ui/Scroll.h"

class Main_Attribute;
class iCommand;
class mGraphics;

// The character information page, two levels slid side by side: the character's information
// lines with what buffs and the party add, and the unspent attribute points with one row per
// attribute. The server owns the numbers; the page only asks to spend points.
class TabInfo : public MainTab {
public:
    static constexpr int LEVEL_TIEMNANG = 1;
    static constexpr int LEVEL_THONGTIN = 0;
    // Command indexes, listener this page.
    static constexpr int CMD_SET_POINT = 0;
    static constexpr int CMD_STEP = 2;
    // Attributes take points below this value.
    static constexpr int MAX_ATTRIBUTE = 80;

    std::shared_ptr<iCommand> cmdSetPoint;
    ListNew listInfo;
    ListNew listAttri;
    // Scroll target of the information level, kept across visits.
    int lastCam = 0;
    Scroll scrInfo;
    Scroll scrAttri;
    // The slide between the levels.
    int xto = 0;
    int xcur = 0;
    int speed = 20;
    // Height of one attribute row.
    int hItem = 0;
    // Updates left to draw the tapped row's button pressed.
    int timefocus = 0;
    // The steps offered when spending points.
    std::vector<int> mNumAttri;

    explicit TabInfo(const std::string& name);

    // The attribute rows the page shows, kept in the character sheet (Player::mAttribute).
    static void updateTabAttri(const std::vector<std::shared_ptr<Main_Attribute>>& rows);

    void initCmd();
    // Flips to the other level (the header does the same).
    void changeLevel(int level);

    using MainTab::paint;
    void paint(mGraphics& g) override;
    void update() override;
    void updatekey() override;
    void updatePointer() override;
    void commandPointer(int index, int subIndex) override;
    void beginFocus() override;
    void updateChangeTabInfo() override;

    void paintThongTin(mGraphics& g);
    void paintTiemNang(mGraphics& g);
    using AvMain::paintSelect;
    // The frame around the selected attribute row.
    void paintSelect(mGraphics& g);
    void paintAttPlusBuff(mGraphics& g, const std::string& text, int id, int y);

    // The sum of what the active buffs and the party add to an information id.
    static int bonusOf(int id);
    // The step commands' values for p points on an attribute of that value, in order.
    static std::vector<int> stepsFor(int points, int value, const std::vector<int>& steps);

private:
    ListNew& levelList() { return levelTab == LEVEL_TIEMNANG ? listAttri : listInfo; }
    int headerX() const;
    int plateWidth() const;
};
