/*
 * Plugs two adapters into slots owned by the message reader and the map loader, so those layers
 * can call the workshop through their own interfaces.
 */
#include "workshop/WorkshopHooks.h"

#include <memory>

#include "net/ReadMessenge.h"
#include "scene/LoadMapScreen.h"
#include "workshop/ScreenUpgrade.h"
#include "workshop/TradeScreen.h"

namespace {

class UpgradeOfWorkshop final : public ReadMessenge::Upgrade {
public:
    // Passes both values on unchanged; the adapter keeps no state.
    void paymentChosen(bool superItem, int8_t payment) override { ScreenUpgrade::paymentChosen(superItem, payment); }
};

// A trade does not outlive the map it was opened on.
class MapScreensOfWorkshop final : public LoadMapScreen::KeptScreens {
public:
    void dropOnMapChange() override { TradeScreen::instance = nullptr; }
};

}  // namespace

void fillWorkshopHooks() {
    ReadMessenge::upgrade.fill(std::make_shared<UpgradeOfWorkshop>());
    LoadMapScreen::workshopScreens.fill(std::make_shared<MapScreensOfWorkshop>());
}
