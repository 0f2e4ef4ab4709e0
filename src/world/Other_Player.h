#pragma once

#include <cstdint>
#include <string>

#include "world/MainPlayer.h"

// Another character on the map (a player, or an object of the NPC kind the server moves like
// one): walked toward the server's points, its reported attacks replayed in order, drawn with
// parts or, in monster form, from a monster strip. Also the characters of the character list,
// the login and the creation screens.
class Other_Player : public MainPlayer {
public:
    // Milliseconds between two requests for a placeholder's information.
    static constexpr int64_t INFO_RETRY_MS = 10999;

    Other_Player(int16_t id, int8_t kind, const std::string& name, int x, int y);

    void paint(mGraphics& g) override;
    void paintHideAvatar(mGraphics& g) override;
    void update() override;
    void paintOnlyShadown(mGraphics& g) override;
    void Giaotiep() override;
    void setTouchPoint() override;
    void setFireObject(int index) override;
    void setImgMonSterforOtherPlayer(int8_t kind) override;
    // A placeholder asks for its information at most once per 11 s, on ticks divisible by 20.
    void getInfo();
    void paintImgMonSter(mGraphics& g);

private:
    void paintBody(mGraphics& g, bool withParts);
    int nameColor() const;
};
