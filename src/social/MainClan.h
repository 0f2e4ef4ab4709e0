#pragma once

// A crew.
class MainClan {
public:
    // The crew's coin and rubies, shown by the money box of a crew store.
    int goldcoinClan = 0;
    int rubiClan = 0;
};
