/*
 * Saves the character name when a character enters the game and, after an accepted login, the
 * account typed in the login fields.
 */
#include "account/EnterGameRecord.h"

#include "account/ILoginFields.h"
#include "account/SaveRms.h"
#include "base/StaticState.h"
#include "platform/Crypto.h"

bool EnterGameRecord::loginAccepted = false;

CORVESSA_STATIC_RESET(EnterGameRecord);

void EnterGameRecord::resetStatics() { loginAccepted = false; }

void EnterGameRecord::onCharacterEntered(const std::string& characterName) {
    if (!characterName.empty()) SaveRms::current().saveUserLast(characterName);
    if (!loginAccepted) return;
    const auto fields = ILoginFields::get();
    if (!fields) return;
    std::string user = fields->getUserText();
    // Declared after its string and so destroyed before it: the text still exists when the
    // destructor runs, also on the early return below.
    platform::Crypto::Wipe wipeUser(user);
    std::string pass = fields->getPassText();
    platform::Crypto::Wipe wipePass(pass);
    if (user.empty() || pass.empty()) return;
    SaveRms::current().saveUserPass(user, pass);
}
