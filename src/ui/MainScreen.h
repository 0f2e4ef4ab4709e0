#pragma once

#include <memory>

#include "ui/AvMain.h"

class Camera;

// A screen: fills the logical screen and can be the canvas's current screen. A screen
// becomes current only through Show, which also closes the open dialogs.
class MainScreen : public AvMain {
public:
    // The screen to return to when this one is closed; kept by Show (last) with a non-null last.
    std::shared_ptr<MainScreen> lastScreen;
    // The world camera, made once when the game starts.
    static std::shared_ptr<Camera> cameraMain;

    // Makes this screen current: clears the pressed keys, closes the menu and the dialogs.
    virtual void Show();
    // Makes this screen current and remembers last (null keeps the old return target);
    // leaves an open menu open.
    virtual void Show(std::shared_ptr<MainScreen> last);
    // Where the canvas writes the age-rating band's text.
    virtual void setxyPlus12();
    // Each key press while no dialog, sub-dialog or chat line takes it.
    virtual void keyPress(int keyCode) { (void)keyCode; }
    // Ends a showing dialog or closes the menu; true when the back key was taken so.
    virtual bool keyBack();

    // The soft keys forget their press highlight.
    void CheckClickCmd();

    // The focus state (TabScreen::TAB or INFO) of whichever of the canvas's three tab screens
    // is current; nothing when none is.
    static void setTypeTab(int type);
    // One of the three tab screens is current and its focus state is type.
    static bool setCurTypetab(int type);

protected:
    // Set while the screen behind is painted or updated, so that a chain of screens that leads
    // back here stops instead of recursing: paint and update return at once while it is set.
    bool inBehind = false;
    // Paints or updates the screen this one was opened over (lastScreen), behind it.
    void paintLastScreen(mGraphics& g);
    void updateLastScreen();

private:
    std::shared_ptr<MainScreen> self();

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
