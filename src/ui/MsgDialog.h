#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "base/Hook.h"
#include "base/mVector.h"
#include "ui/ListNew.h"
#include "ui/MainDialog.h"

class ClanView;
class CountDownTicket;
class EffectView;
class FrameImage;
class ItemView;
class MainInfoItem;
class QuestView;
class SkillView;
class iCommand;
class mFont;
class mGraphics;

// The message dialog: wrapped text on a scroll-paper panel that opens and closes with a
// widening animation, up to a few command buttons two per row with a key focus, and the
// timers of the waiting and timed kinds. The base of the feature dialogs.
class MsgDialog : public MainDialog {
public:
    // The login flow and the tutorial (account/).
    struct Account {
        virtual ~Account() = default;
        // The login screen is the current screen.
        virtual bool loginShown() = 0;
        // A login attempt in progress ended because of the network.
        virtual void loginAborted(const std::string& reason) = 0;
        // The quest dialog closed (the tutorial may move on).
        virtual void questDialogClosed() = 0;
    };
    static Hook<Account> account;
    // The game screen (scene/).
    struct Scene {
        virtual ~Scene() = default;
        // The map-loading screen is the current screen.
        virtual bool mapLoadingShown() = 0;
        // The notice background of the display under a text w wide, centred at x.
        virtual void paintNoticeBack(mGraphics& g, int x, int y, int w) = 0;
    };
    static Hook<Scene> scene;
    // The own player (world/).
    struct OwnPlayer {
        virtual ~OwnPlayer() = default;
        // The own player drops what it was doing (a dialog opens over the world).
        virtual void resetOwnAction() = 0;
        // The server switched automatic reconnection off.
        virtual bool autoReconnectOff() = 0;
        // The quest talk that waits for the gift dialog to close: whether there is one, and
        // starting it.
        virtual bool questTalkAfterGift() = 0;
        virtual void startQuestTalkAfterGift() = 0;
    };
    static Hook<OwnPlayer> ownPlayer;
    // The item texts (items/).
    struct Items {
        virtual ~Items() = default;
        // A party attribute as "name: value".
        virtual std::string attributeLine(const MainInfoItem& info) = 0;
    };
    static Hook<Items> items;
    // The gifts (events/).
    struct Gifts {
        virtual ~Gifts() = default;
        // Opens the gift the gift dialog shows.
        virtual void openNextGift() = 0;
    };
    static Hook<Gifts> gifts;
    // The invitation filter (social/).
    struct SpamFilter {
        virtual ~SpamFilter() = default;
        // Stores the filter's choice.
        virtual void save() = 0;
    };
    static Hook<SpamFilter> spamFilter;

    using CommandList = mVector<std::shared_ptr<iCommand>>;

    // Kinds (there is no kind 3).
    static constexpr int8_t NORMAL = 0;
    static constexpr int8_t WAITING = 1;
    static constexpr int8_t QUEST = 2;
    static constexpr int8_t SKILL_INFO = 4;
    static constexpr int8_t NORMAL_2 = 5;
    static constexpr int8_t TIME = 6;
    static constexpr int8_t NORMAL_ITEM = 7;
    static constexpr int8_t WAITING_CONNECT = 8;
    static constexpr int8_t RE_CONNECT = 9;
    static constexpr int8_t INFO_CLAN = 10;

    // Indexes of the commands whose listener is this dialog.
    static constexpr int8_t CMD_CLOSE = -1;
    static constexpr int8_t CMD_DOWNLOAD = 0;
    static constexpr int8_t CMD_CANCEL_QUEST = 1;
    // The ordinary close of nearly every kind: it starts the closing animation.
    static constexpr int8_t CMD_CLOSE_QUEST = 2;
    static constexpr int8_t CMD_CHANGE_EQUIP = 3;
    static constexpr int8_t CMD_OK_AUTO_MP_HP = 4;
    static constexpr int8_t CMD_LEARN_SKILL = 5;
    static constexpr int8_t CMD_OK_AUTO_GET_ITEM = 6;
    static constexpr int8_t CMD_JOIN_ITEM = 7;
    static constexpr int8_t CMD_JOIN_ITEM_OK = 8;
    static constexpr int8_t CMD_OK_AUTO_FIRE = 9;
    static constexpr int8_t CMD_CLOSE_GIFT = 10;
    static constexpr int8_t CMD_OPEN_NEXT = 11;
    static constexpr int8_t CMD_CLOSE_SOUND = 12;
    static constexpr int8_t CMD_REWARD = 13;
    static constexpr int8_t CMD_DAILY_LOGIN = 14;
    static constexpr int8_t CMD_CLOSE_MSG_SPAM = 15;
    static constexpr int8_t CMD_CONFIRM_DOI_QUA = 16;

    // Updates after which a waiting dialog gives up, and the update of the notice fetch.
    static constexpr int WAIT_LIMIT = 1200;
    static constexpr int WAIT_NOTICE_FETCH = 200;

    // The command button with the key focus.
    int idCommand = 0;
    // The command buttons in layout order.
    CommandList cmdList;
    // Effects of the feature dialogs.
    mVector<std::shared_ptr<EffectView>> vecEffUni;
    std::shared_ptr<iCommand> cmdClose;
    std::shared_ptr<iCommand> cmdChangeEquip;
    std::shared_ptr<mFont> fontDia;
    // Update counter of the waiting and reconnect kinds.
    int fWait = 0;
    // Row height of the item, crew and sound dialogs.
    int wItem = 0;
    int idSelect = 0;
    std::shared_ptr<QuestView> quest;
    // The closing animation runs.
    bool isClose = false;
    // A title band above the box.
    bool isNewShop = false;
    // Scroll camera of the skill-information kind; the default one cannot scroll.
    ListNew list;
    std::string nameDialog;
    // A help line painted under the dialog for a while.
    std::string infoHelp;
    int wInfoHelp = 0;
    int tickCloseInfoHelp = 0;
    // The countdown of the timed kind; null without one.
    std::shared_ptr<CountDownTicket> timeDialog;
    mVector<std::shared_ptr<ItemView>> vecItem;
    std::shared_ptr<ClanView> clanpaint;
    // The link the download command opens.
    std::string linkDownLoad;
    // The paper panel's current and full width, and its speed in pixels per update.
    int wShowPaper = 0;
    int maxWShow = 160;
    int vShow = 6;
    std::shared_ptr<SkillView> skill;
    // Label widths of the crew-information kind.
    std::vector<int> posValueName;
    // Button layout: x of the first column's button centre, gap between the two columns.
    int xBegin = 0;
    int w2cmd = 0;
    // Margin of the paper above and below the box.
    int miniItem = 5;
    // Frame animation of the crew flag.
    int lastTick = 0;
    int framepaint = 0;

    // Effects painted over the dialogs; every set-up empties it.
    static mVector<std::shared_ptr<EffectView>> vecEff;
    // Steps each effect once and drops the finished ones.
    static void updateEffects(mVector<std::shared_ptr<EffectView>>& effects);
    // The waiting animation and the art of a feature dialog.
    static std::shared_ptr<FrameImage> fraImgWaiting;
    static std::shared_ptr<FrameImage> fraAutoMpHp;
    // Extra height of most kinds: 0 until the game proper begins.
    static int hPlus;
    // Where addEff places effects.
    static int xEFF;
    static int yEFF;
    // The reconnect prompt should come back by itself; cleared by player input.
    static bool isAuroReconect;

    MsgDialog();
    ~MsgDialog() override;

    // Resets before a set-up: soft keys, title, commands, the shared effects, and the own
    // player's current action.
    void beginDia();
    // The normal set-up (NORMAL, RE_CONNECT). With no command at all it ends the open dialogs
    // and leaves this one unfilled.
    void setinfo(const std::string& info, const CommandList& vecCmd, bool isCmdClose, int type);
    // The waiting and timed set-up (WAITING, WAITING_CONNECT, TIME); time in seconds, 0 none.
    void setWaitinginfo(const std::string& info, const CommandList& vecCmd, bool isCmdClose, int type, int time);
    // Lays out cmdList two per row above the box's bottom edge.
    void setPosCmdNew(int yplus, bool isLast);

    // The other kinds.
    void setinfoNew(const std::string& info, const CommandList& vecCmd, bool isCmdClose, const std::string& nameDia);
    void setinfoDownload(const std::string& info, const std::string& link);
    // The item kind: the first item is the title row, the others are listed under the text.
    void setinfoItem(const std::string& info, const mVector<std::shared_ptr<ItemView>>& vecitem,
                     const CommandList& vecCmd, bool isCmdClose);
    // The same for a list of a feature's items (the element type converts to ItemView where
    // the caller sees it).
    template <class Item>
    requires(!std::is_same_v<Item, ItemView>) void setinfoItem(const std::string& info,
                                                               const mVector<std::shared_ptr<Item>>& vecitem,
                                                               const CommandList& vecCmd, bool isCmdClose) {
        mVector<std::shared_ptr<ItemView>> views;
        for (const auto& item : vecitem) views.addElement(item);
        setinfoItem(info, views, vecCmd, isCmdClose);
    }
    void setinfoQuest(const std::shared_ptr<QuestView>& quest, bool isNew);
    void setinfoSkillInfo(const std::shared_ptr<SkillView>& skill);
    // Party attributes, one line each; lines the item texts cannot format are left out.
    void setinfoParty(const mVector<std::shared_ptr<MainInfoItem>>& att);
    void setinfoClan(const std::shared_ptr<ClanView>& clan);

    // A set-up filled the dialog (the normal set-up without any command does not).
    bool isFilled() const { return wDia > 0; }

    void update() override;
    void paint(mGraphics& g) override;
    void updatekey() override;
    void updatePointer() override;
    void commandPointer(int index, int subIndex) override;
    // The soft keys only.
    virtual void updatekeyCMD();

    // One step of the opening and of the closing animation.
    void updateOpen();
    void updateClose();
    // Takes this dialog off the canvas, wherever it is shown; key states are left alone.
    void closeDialog();

    static void addEff(const std::shared_ptr<EffectView>& effect);

    void setInfoHelp(const std::string& text);
    void updateInfoHelp();
    void paintInfoHelp(mGraphics& g);

protected:
    // The settings dialogs' frame: the help line, the opening or closing step, then the keys
    // (keyboard devices) and the pointer.
    void updateSettingsDialog();
    // Up and down move idSelect within 0..lastRow; left and right give -1 or +1 (0 none).
    int rowKeys(int lastRow);
    // The fire key was pressed; it is taken.
    static bool takeFire();
    // The close command of the set-ups, appended to cmdList.
    std::shared_ptr<iCommand> makeClose(int index);
    // Wraps text with fontDia to the given width.
    std::vector<std::string> wrap(const std::string& text, int width) const;
    // The paper's x for the current panel width, and its clip.
    int paperX() const;
    void clipPaper(mGraphics& g) const;
    // A title band and a bordered title.
    static void paintTitleBand(mGraphics& g, int x, int y, int w, int h, int color);
    static void paintTitle(mGraphics& g, const std::string& text, int x, int y, int color);

private:
    // The common part of the normal and waiting set-ups: commands and the close command.
    void takeCommands(const CommandList& vecCmd, bool isCmdClose);
    // The opening width: full when another dialog is already shown.
    int openingWidth() const;
    void timeOut();
    void paintCrewFlag(mGraphics& g, int x, int y);

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
