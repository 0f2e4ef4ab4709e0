#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class EffectView;
class FrameImage;
class ItemView;
class MainImage;
class MainInfoItem;
class MainObject;
class iCommand;
class mFont;
class mGraphics;
class mImage;

// The toolkit's calls up into the game's features. The toolkit sits below the feature
// folders, so it names what it needs here and each feature folder fills its own group once at
// start-up (installWorldUiHooks and its siblings). An entry left empty is skipped: the
// toolkit then paints or does nothing for that part, and never fails.
//
// These are wiring, not game state: nothing resets them between runs of the client.
struct FeatureHooks {
    // What the money box shows of the own player and its crew.
    struct Purse {
        bool hasPlayer = false;
        bool hasCrew = false;
        int64_t coins = 0;
        int64_t gem = 0;
        int64_t vnd = 0;
        int64_t charms = 0;
        int64_t topUp = 0;
        int64_t crewGold = 0;
        int64_t crewRubi = 0;
    };

    // The game-screen commands the quick menu opens.
    enum class GameCommand {
        FriendList,
        BlackList,
        SetPk,
        SetDosat,
        ChangeTouch,
        Party,
        QuickChat,
        LogOut,
        ShowWC,
        BuyGem,
        Uniform,
        DauGia,
        Sudo,
        Pet,
    };

    // Filled by world/: the own player and the world's objects.
    struct World {
        // The own player drops what it was doing (a menu or dialog opens over the world).
        std::function<void()> resetOwnAction;
        // The own player's name; empty without a player.
        std::function<std::string()> ownName;
        // The own player says the text in a bubble; returns its hair part, -1 without one.
        std::function<int(const std::string& text)> showOwnBubble;
        // The server switched automatic reconnection off.
        std::function<bool()> autoReconnectOff;
        // The own player is in a party.
        std::function<bool()> inParty;
        // The name of a world object, none when no such object is on the map.
        std::function<std::optional<std::string>(int id, int8_t kind)> objectName;
        // How many pieces of its set the wearer has on.
        std::function<int(const std::shared_ptr<MainObject>& wearer)> fullSetOf;
        std::function<Purse()> purse;
        // The quest talk that waits for the gift dialog to close: whether there is one, and
        // starting it.
        std::function<bool()> questTalkAfterGift;
        std::function<void()> startQuestTalkAfterGift;
    };

    // Filled by scene/: the game screen and its heads-up display.
    struct Scene {
        // Height of the age-rating band at the top of the screen.
        std::function<int()> ageBand;
        // Unread inbox messages.
        std::function<int()> unreadMessages;
        // The tutorial's current step, and recording that a help step was reached.
        std::function<int()> helpStep;
        std::function<void(int type, int typeSub)> addHelp;
        // The player panel of the heads-up display (shortForm: the one-line panel).
        std::function<void(mGraphics& g, int x, int y, bool shortForm, const std::shared_ptr<mFont>& font)>
            paintPlayerPanel;
        // The notice background of the display under a text w wide, centred at x.
        std::function<void(mGraphics& g, int x, int y, int w)> paintNoticeBack;
        // The unread-message count in the corner of a tab screen.
        std::function<void(mGraphics& g)> paintMessageCount;
        // Width of the display's notice bar picture.
        std::function<int()> noticeBarWidth;
        // Starts the current map's music.
        std::function<void()> playMapMusic;
        // The map-loading screen is the current screen.
        std::function<bool()> isMapLoadingShown;
        std::function<std::shared_ptr<iCommand>(GameCommand which)> gameCommand;
        // Shows the game screen.
        std::function<void()> showGameScreen;
    };

    // Filled by items/: item texts, pictures and the item pages.
    struct Items {
        // An attribute line's text by attribute id, none when the table does not hold the id.
        std::function<std::optional<std::string>(int id, int value)> attributeText;
        // An attribute line's text at an upgrade level.
        std::function<std::string(int16_t id, int value, int level, int currentLevel)> upgradeAttributeText;
        // A party attribute as "name: value".
        std::function<std::string(const MainInfoItem& info)> attributeLine;
        // The gem in a socket, centred at (x, y) in a w-pixel cell.
        std::function<void(mGraphics& g, int16_t gemId, int x, int y, int w)> paintGem;
        // The small and the large crew icon records.
        std::function<std::shared_ptr<MainImage>(int16_t id)> crewIcon;
        std::function<std::shared_ptr<MainImage>(int16_t id)> crewIconBig;
        // A skill icon record.
        std::function<std::shared_ptr<MainImage>(int16_t icon)> skillIcon;
        // A new item of that category with that icon and id, its count 0.
        std::function<std::shared_ptr<ItemView>(int8_t category, int16_t iconId, int16_t id)> makeItem;
        // A page icon of the tab column has news (attribute points, a new skill or quest...).
        std::function<bool(int8_t iconTab)> tabHasNews;
        // The page metrics were computed: the item grids take their column count.
        std::function<void()> tabMetricsSet;
    };

    // Filled by social/: chat windows, inbox and filters.
    struct Social {
        // The inbox's blinking "new" picture.
        std::function<std::shared_ptr<mImage>()> newMark;
        // Ends text input in the chat or crew window when one is current: none when neither
        // is, else whether the input was taken.
        std::function<std::optional<bool>()> closeChatInput;
        // Stores the spam-filter choice.
        std::function<void()> saveSpamFilter;
    };

    // Filled by account/: login and the tutorial.
    struct Account {
        // A login attempt in progress ended because of the network.
        std::function<void(const std::string& reason)> loginAborted;
        // The login screen is the current screen.
        std::function<bool()> isLoginShown;
        // The quest dialog closed (the tutorial may move on).
        std::function<void()> questDialogClosed;
    };

    // Filled by effects/.
    struct Effects {
        // A floating text, number or picture at (x, y).
        std::function<std::shared_ptr<EffectView>(const std::string& text, int x, int y, int colorKind,
                                                  std::shared_ptr<FrameImage> strip, int frame)>
            makeNumber;
    };

    // Filled by events/.
    struct Events {
        // Opens the gift the gift dialog shows.
        std::function<void()> openNextGift;
    };

    static World world;
    static Scene scene;
    static Items items;
    static Social social;
    static Account account;
    static Effects effects;
    static Events events;

    // Empties every entry (the toolkit alone, as before start-up).
    static void clearAll();
};
