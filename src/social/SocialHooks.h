#pragma once

// Fills the lower layers' slots the social subsystem implements: the inbox mark, the chat and
// crew windows' text input, the invitation filter and the crew window's news. Through the
// social descriptor, at start-up.
void fillSocialHooks();
