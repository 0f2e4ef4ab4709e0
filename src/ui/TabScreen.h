#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/Hook.h"
#include "base/mVector.h"
#include "ui/MainScreen.h"
#include "ui/MainTab.h"

class EffectView;
class FrameImage;
class iCommand;
class mFont;
class mGraphics;

// A column of tab pages in a panel drawn over the screen it was opened from: the character
// window, the shops, the market and the member views. The key focus is either on the tab
// column (TAB) or inside the current page (INFO).
class TabScreen : public MainScreen {
public:
    // The game screen (scene/): the screen to go back to, the tutorial and the unread count.
    struct Scene {
        virtual ~Scene() = default;
        // Shows the game screen: the return target of a tab screen opened without one.
        virtual void showGameScreen() = 0;
        // The tutorial's current step, and recording that a help step was reached.
        virtual int helpStep() = 0;
        virtual void addHelp(int type, int typeSub) = 0;
        // The unread-message count in the corner of the screen.
        virtual void paintMessageCount(mGraphics& g) = 0;
    };
    static Hook<Scene> scene;
    // The floating numbers (effects/).
    struct Numbers {
        virtual ~Numbers() = default;
        // A floating text, number or picture at (x, y).
        virtual std::shared_ptr<EffectView> makeNumber(const std::string& text, int x, int y, int colorKind,
                                                       std::shared_ptr<FrameImage> strip, int frame) = 0;
    };
    static Hook<Numbers> numbers;

    static constexpr int8_t TAB = 0;
    static constexpr int8_t INFO = 1;

    // The pages, top to bottom.
    mVector<std::shared_ptr<MainTab>> vecTabs;
    // The page shown; null until pages are set.
    std::shared_ptr<MainTab> tabCurrent;
    // Close (index 0); also the right soft key and the back command.
    std::shared_ptr<iCommand> cmdClose;
    int8_t typeCurrent = TAB;
    // Background variant of the page panel.
    int8_t typeMarket = 0;
    // Index of the current page.
    int idSelect = 0;
    // The crew-shop panel background.
    bool isShopClan = false;
    // Left x of the tab panel.
    int xbeginPaintTab = 0;

    // The data under the pages changed; the next update refreshes the current page once.
    static bool isRefresh;
    // Floating numbers and images painted over tab screens; stopped slots are reused.
    static mVector<std::shared_ptr<EffectView>> vecEff;

    TabScreen(int xbegin, int type);

    // Makes vec the pages; the first becomes current when none is.
    void addVecTab(const mVector<std::shared_ptr<MainTab>>& vec);
    // The page at idSelect becomes current.
    void setTabSelect();
    // Soft keys for the column focus.
    void endInfoTab();

    using MainScreen::Show;
    // Opens with the page focused.
    void Show(std::shared_ptr<MainScreen> last) override;
    void setxyPlus12() override;
    void commandPointer(int index, int subIndex) override;
    void paint(mGraphics& g) override;
    void update() override;
    void updatekey() override;
    void updatePointer() override;

    static void addEffectNumImage(const std::string& text, int x, int y, int colorKind,
                                  std::shared_ptr<FrameImage> strip, int frame);
    // Market data for the page whose market index is index (taken as a signed byte).
    void updateVecDataMarket(int index, const MainTab::Items& vec);

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
