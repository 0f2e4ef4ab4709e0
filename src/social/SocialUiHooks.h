#pragma once

// Fills the toolkit's social entries (FeatureHooks::social): the inbox mark, the chat and
// crew windows' text input and the spam filter. Called once at start-up.
void installSocialUiHooks();
