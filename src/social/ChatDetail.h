#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/mVector.h"
#include "ui/AvMain.h"
#include "ui/ListNew.h"
#include "ui/Scroll.h"

class MainTextChat;
class TField;
class mGraphics;

// One tab of the chat window: a named conversation or channel with its lines, its unread
// mark and, for conversations, an input field. The crew tabs build on it.
class iCommand;

class ChatDetail : public AvMain {
public:
    static constexpr int8_t TYPE_CHAT = 0;
    static constexpr int8_t TYPE_SERVER = 1;
    static constexpr int8_t TYPE_ADDFRIEND = 2;
    static constexpr int8_t TYPE_CLAN_CHAT = 3;
    static constexpr int8_t TYPE_CLAN_MEM = 4;
    static constexpr int8_t TYPE_CLAN_INFO = 5;
    // How the tab colours its lines: by who wrote them, or alternating two colours.
    enum class LineColours : int8_t { BY_AUTHOR, ALTERNATING };
    // Bubble colours.
    static constexpr int8_t BG_BLUE_DARK = 0;
    static constexpr int8_t BG_BLUE = 1;
    static constexpr int8_t BG_RED = 2;
    static constexpr int8_t BG_ORANGE = 3;
    static constexpr int8_t BG_BROWN = 4;
    static constexpr int8_t BG_GREEN = 5;
    static constexpr int8_t BG_GOLD = 6;
    static constexpr int8_t BG_SILVER = 7;
    static constexpr int8_t BG_COPPER = 8;
    static constexpr int8_t BG_WHITE = 9;
    static constexpr int8_t BG_FOCUS = 10;
    static constexpr int MAX_CHAT_LINES = 500;
    static const int colorBg[11];
    static const int colorBorder[11];

    int x = 0;
    int y = 0;
    int miniItem = 5;
    // The tab's own text rectangle, rows and selection (crew tabs).
    int xBe = 0, yBe = 0, wCon = 0, hCon = 0;
    int wItem = 0, hChat = 0;
    int idSelect = 0;
    ListNew CamDetailChat;
    // The lines, oldest first.
    mVector<std::shared_ptr<MainTextChat>> vecDetail;
    // The tab name: the key lines are routed by, and the receiver of its chat.
    std::string name;
    std::string shortName;
    std::string shortNameFocus;
    // Blink phase of the unread mark.
    int8_t timeNew = -1;
    bool isNew = false;
    // The input field; null for tabs without input.
    std::shared_ptr<TField> tfchat;
    int8_t typeChat = TYPE_CHAT;
    // Height of the text beyond the visible area.
    int limY = 0;
    int indexColor = 0;
    LineColours lineColours = LineColours::BY_AUTHOR;
    Scroll scrChat;

    ChatDetail(const std::string& name, int8_t type);

    // Appends a message, split into lines; color -1 lets the tab choose.
    void addString(const std::string& str, const std::string& nametext, int color);
    // Shows the field's text under the own name, sends it to the tab's receiver, empties the field.
    virtual void addStartChat(const std::string& nametext);
    // A crew chat tab sends the field's text as crew chat and empties the field.
    virtual void sendChat();
    int8_t setColorText(const std::string& nametext);
    static int8_t colorServer();
    static std::vector<std::shared_ptr<MainTextChat>> addChatNew(const std::vector<std::string>& lines, int8_t color);
    void trimHistory();
    // Past MAX_CHAT_LINES lines, drops whole messages from the front of a history.
    static void trimHistory(mVector<std::shared_ptr<MainTextChat>>& lines);
    void setLim();
    void paintBorder(mGraphics& g, int typeColorBg, int typeChatLeftRight, int wLech, int hpaint, int ypaint,
                     bool isfocus);
    // A section of an information tab: its bubble, rowsHigh rows of wItem from top (focused
    // when it is idSelect), the banner of one row of the banner picture (a half and its
    // mirror) and the title centred on it.
    static constexpr int BANNER_HALF_W = 51, BANNER_H = 20;
    void paintSectionTitle(mGraphics& g, int top, int rowsHigh, int bg, int section, int bannerRow,
                           const std::string& text);

    // The member lists (crew, master and disciples), rows of rowH:
    // up and down step the selected row and keep it in view (setXCam);
    void stepRowKeys(int rows);
    // a pull-down past one row asks for a refresh unless one is awaited, a tap on a row
    // selects it and views it;
    void tapRows(int rows, int rowH, bool waiting, iCommand* refresh, iCommand* view);
    // while a refresh is awaited, the waiting mark in the middle and the soft keys (true).
    bool paintWaiting(mGraphics& g, bool waiting);

    // Moves the tab's camera to keep its selection in view.
    virtual void setXCam() {}
    void paint(mGraphics& g) override { AvMain::paint(g); }
    void update() override {}
    void updatekey() override { AvMain::updatekey(); }
    void updatePointer() override {}
    virtual void setPos(int xBe, int yBe, int wCon, int hCon, int miniItem, int hchat);
    // Keeps the content box a crew tab is laid out in (its setPos starts with it).
    void placeContent(int xBe, int yBe, int wCon, int hCon, int miniItem, int hchat);
    virtual void addStringClan(int ID, const std::string& str, const std::string& nametext,
                               const std::string& textRight, int typeBg, int IDEvent, int IdMem, int64_t time);
    // The tab's own text camera: NEW puts the newest line in view, UPDATE follows size new lines.
    virtual void updateCameraNew(int size, int type);
    virtual void beginFocus() {}
    virtual void setIsNew(bool isnew) { isNew = isnew; }

private:
    void appendPieces(const std::vector<std::string>& pieces, int8_t color);
};

// Splits a chat text to the width in the small white font; the whole text when no font is loaded.
std::vector<std::string> splitChat(const std::string& text, int width);
