/*
 * Calls the hook installers of the account, world, scene, effect, item, social and event features
 * in turn, keeping no state itself.
 */
#include "support/UiHooks.h"

#include "account/AccountUiHooks.h"
#include "effects/EffectUiHooks.h"
#include "events/EventUiHooks.h"
#include "items/ItemUiHooks.h"
#include "scene/SceneUiHooks.h"
#include "social/SocialUiHooks.h"
#include "world/WorldUiHooks.h"

void installUiHooks() {
    installAccountUiHooks();
    installWorldUiHooks();
    installSceneUiHooks();
    installEffectUiHooks();
    installItemUiHooks();
    installSocialUiHooks();
    installEventUiHooks();
}
