#include "workshop/WorkshopHooks.h"

#include <memory>

#include "net/ReadMessenge.h"
#include "workshop/ScreenUpgrade.h"

namespace {

class UpgradeOfWorkshop final : public ReadMessenge::Upgrade {
public:
    void paymentChosen(bool superItem, int8_t payment) override { ScreenUpgrade::paymentChosen(superItem, payment); }
};

}  // namespace

void fillWorkshopHooks() { ReadMessenge::upgrade.fill(std::make_shared<UpgradeOfWorkshop>()); }
