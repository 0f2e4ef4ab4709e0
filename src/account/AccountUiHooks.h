#pragma once

// Fills the toolkit's account entries (FeatureHooks::account): the login attempt, the login
// screen and the tutorial. Called once at start-up.
void installAccountUiHooks();
