/*
 * Defines the shared hook groups, which start with empty entries, and clearAll returns them to
 * that state by assigning each a fresh value.
 */
#include "ui/FeatureHooks.h"

FeatureHooks::World FeatureHooks::world;
FeatureHooks::Scene FeatureHooks::scene;
FeatureHooks::Items FeatureHooks::items;
FeatureHooks::Social FeatureHooks::social;
FeatureHooks::Account FeatureHooks::account;
FeatureHooks::Effects FeatureHooks::effects;
FeatureHooks::Events FeatureHooks::events;

void FeatureHooks::clearAll() {
    world = {};
    scene = {};
    items = {};
    social = {};
    account = {};
    effects = {};
    events = {};
}
