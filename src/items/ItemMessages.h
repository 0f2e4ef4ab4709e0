#pragma once

#include "net/DataKinds.h"

// The item tables the server sends as data and template replies: the special-attack texts,
// the material templates, single potion templates and single special-attack texts.
class ItemMessages {
public:
    static void registerDataKinds(DataKinds& kinds);

    // -7 kind 26: every special-attack text, by its index.
    static void specialAttackTexts(const std::shared_ptr<Message>& msg);
    // -7 kind 11: the material templates.
    static void materials(const std::shared_ptr<Message>& msg);
    // -7 kind 8: the bag's sell prices; kind 19: the workshop's success-rate tables.
    static void sellPrices(const std::shared_ptr<Message>& msg);
    static void upgradeRates(const std::shared_ptr<Message>& msg);
    // 48 kind 4: one potion template; 48 kind 96: one special-attack text by its key.
    static void potionTemplate(DataInputStream& dis);
    static void kichAnText(DataInputStream& dis);
};
