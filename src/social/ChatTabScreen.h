#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/mVector.h"
#include "ui/ListNew.h"
#include "ui/MainScreen.h"

class ChatDetail;
class iCommand;

// The chat window: a screen of tabs, one per conversation or channel. Its addNewChat is the
// chat log of the whole client; a tab is made on the first line or opening of its name.
class ChatTabScreen : public MainScreen {
public:
    // Text camera modes.
    static constexpr int NEW = 0;
    static constexpr int UPDATE = 1;
    // At most this many tabs; the oldest conversation after the first gives way.
    static constexpr int MAX_TAB = 30;
    // Tabs trimmed on opening: above TRIM_FROM lines they keep the newest TRIM_TO.
    static constexpr int TRIM_FROM = 40;
    static constexpr int TRIM_TO = 30;

    int x = 0, y = 0, w = 0, h = 0;
    int miniItem = 5;
    // The text area.
    int xBe = 0, yBe = 0, wCon = 0, hCon = 0;
    int wItem = 24;
    int hChat = 0;
    int wPaintTab = 60;
    mVector<std::shared_ptr<ChatDetail>> vecTabChat;
    // The selected tab; null when there is none.
    std::shared_ptr<ChatDetail> tabCur;
    int idSelect = 0;
    ListNew CamDetailChat;
    ListNew CamTab;
    std::shared_ptr<iCommand> cmdMenu;
    std::shared_ptr<iCommand> cmdCloseChat;
    std::shared_ptr<iCommand> cmdChat;
    int minChat = 0, maxChat = 0;

    ChatTabScreen();

    // Adds a line to the tab called name (made of that kind when missing); isFocus selects it.
    virtual void addNewChat(const std::string& name, const std::string& FristContent, const std::string& content,
                            int8_t type, bool isFocus);
    void addNewChat(const std::string& name, const std::string& FristContent, const std::string& content, int8_t type,
                    bool isFocus, int color);
    // A notice of the client's own: the line goes to its tab, the inbox gets no preview.
    void addNotice(const std::string& name, const std::string& content, int8_t type);
    // An incoming private line: the strangers filter decides first.
    void addNewChatCheckSpam(const std::string& name, const std::string& FristContent, const std::string& content,
                             int8_t type, bool isFocus);
    // Opens the tab of that conversation or channel, selected, and shows the window; back is the
    // screen it returns to.
    void openConversation(const std::string& name, std::shared_ptr<MainScreen> back);
    // Opens the conversation with a player over the game screen, noting when the filter blocks them.
    virtual void openChat(const std::string& name);
    // A character enters the game: the tabs start again from the server tab and its notice.
    virtual void beginCharacter();
    virtual void getCurTab(int index);
    void checkRemoveTab(const std::string& name);
    void updateCamTab();
    // The window's text camera over the current tab.
    void updateCameraNew(int size, int type);
    // Moves a text camera for size lines just added under a new limit.
    static void followNewLines(ListNew& cam, int limit, int size, int hCon);
    void checkRemove();
    std::shared_ptr<ChatDetail> tabOf(const std::string& name) const;

    using MainScreen::Show;
    void Show(std::shared_ptr<MainScreen> last) override;
    void paint(mGraphics& g) override;
    void update() override;
    void updatekey() override;
    void updatePointer() override;
    void keyPress(int keyCode) override;
    bool keyBack() override;
    void commandPointer(int index, int subIndex) override;
    void setxyPlus12() override;
    void updateCmd();

protected:
    // The windows with a strip of picture tabs over their content (the crew window and the
    // master-and-disciple window) share these.
    // The window at most wMax x hMax in the middle of the screen, above the soft keys, with
    // room for four tabs in its strip and the content box under it.
    void placeStrip(int wMax, int hMax);
    // Left and right step sel through the tabs, stopping at the ends; false when neither is held.
    bool stepTabKeys(int& sel);
    // Left and right step the tabs; then the current tab's keys and the soft keys.
    void updatekeyStrip();
    // The window's buttons, the current tab, then a tap on the strip picks its tab.
    void updatePointerStrip(const mVector<std::shared_ptr<iCommand>>& cmds);
    // The screen behind, the paper, the content frame and the strip of `tabs` tabs, each with
    // its icon frame iconFrame(tab, selected) and, when marks, a tab's new mark.
    void paintStrip(mGraphics& g, int tabs, int (*iconFrame)(int, int), bool marks);
    // The current tab, the window's buttons unless a dialog or a menu covers them, the soft keys.
    void paintStripContent(mGraphics& g, const mVector<std::shared_ptr<iCommand>>& cmds);

private:
    void paintTabs(mGraphics& g);
    void paintLines(mGraphics& g);
    void closeChat();
};
