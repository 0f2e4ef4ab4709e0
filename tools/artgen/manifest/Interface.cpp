#include <string>

#include "Manifest.h"

namespace artgen {

namespace {

using G = Glyph;

Picture pic(const std::string& path, int w, int h, Look look, std::vector<Glyph> glyphs = {}, int tone = Wood) {
    Picture p;
    p.path = path;
    p.fw = w;
    p.fh = h;
    p.look = look;
    p.glyphs = std::move(glyphs);
    p.tone = tone;
    return p;
}

Picture icon(const std::string& path, int w, int h, Glyph g, int tone, int frames = 1) {
    Picture p = pic(path, w, h, Look::Icon, {g}, tone);
    p.frames = frames;
    return p;
}

// Frame i shows glyph i.
Picture icons(const std::string& path, int w, int h, std::vector<Glyph> glyphs, int tone) {
    Picture p = pic(path, w, h, Look::Icon, glyphs, tone);
    p.frames = static_cast<int>(p.glyphs.size());
    return p;
}

// Each glyph for three frames in a row.
std::vector<Glyph> thrice(const std::vector<Glyph>& glyphs) {
    std::vector<Glyph> out;
    for (Glyph g : glyphs) out.insert(out.end(), 3, g);
    return out;
}

Picture glyph(const std::string& path, int w, int h, Glyph g, int tone, int frames = 1) {
    Picture p = pic(path, w, h, Look::Glyph, {g}, tone);
    p.frames = frames;
    return p;
}

Picture anim(const std::string& path, int w, int h, Look look, int frames, int tone) {
    Picture p = pic(path, w, h, look, {}, tone);
    p.frames = frames;
    return p;
}

Picture piece(const std::string& path, int w, int h, Look look, int index, int tone = Wood) {
    Picture p = pic(path, w, h, look, {}, tone);
    p.index = index;
    return p;
}

void add(std::vector<Picture>& out, Picture p) { out.push_back(std::move(p)); }

// Sizes of the paper frame's pieces, by number.
constexpr int kPaperW[8] = {20, 20, 20, 10, 10, 30, 30, 10};
constexpr int kPaperH[8] = {19, 10, 19, 16, 15, 8, 8, 10};
// The rolled paper's pieces.
constexpr int kScrollW[8] = {10, 10, 20, 10, 15, 10, 8, 10};
constexpr int kScrollH[8] = {10, 12, 12, 10, 10, 10, 30, 5};

// The 36-pixel framed-background set: sizes by tile number.
void frameTiles(std::vector<Picture>& out) {
    for (int i = 0; i <= 25; ++i) {
        int w = 36, h = 36;
        if (i >= 3 && i <= 7) h = 38;
        if (i == 25) h = 38;
        if (i >= 16 && i <= 18) w = h = 24;
        if (i == 20 || i == 23) w = 32;
        add(out, piece("/interface/bga" + std::to_string(i) + ".png", w, h, Look::FrameTile, i));
    }
}

}  // namespace

// Interface names that also have a low-graphics copy under /w_interface.
bool hasLowGraphicsCopy(const std::string& name) {
    static const char* names[] = {"/backinfo.png",    "/bgnum.png",       "/bgnum2.png",      "/shadow.png",
                                  "/combo.png",       "/nenfocus.png",    "/shadowsmall.png", "/delayskill.png",
                                  "/delayskill3.png", "/delayskill2.png", "/eff_inmap0.png",  "/infonew.png"};
    for (const char* n : names) {
        if (name == n) return true;
    }
    return false;
}

std::vector<Picture> interfacePictures() {
    std::vector<Picture> out;
    auto iface = [&](const std::string& name, Picture p) {
        p.path = "/interface" + name;
        out.push_back(p);
        Picture low = p;
        low.path = "/w_interface" + name;
        low.tone = p.tone;
        out.push_back(low);
    };

    // Start-up set.
    // The notice strip: the HUD draws 20 rows of it, and a ticker up to 140 wide from one copy.
    iface("/backinfo.png", pic("", 140, 20, Look::Panel, {}, Wood));
    iface("/bgnum.png", pic("", 30, 12, Look::NumberPlate, {}, Black));
    iface("/bgnum2.png", pic("", 30, 12, Look::NumberPlate, {}, Red));
    iface("/shadow.png", pic("", 24, 8, Look::Shadow));
    // Three 17-pixel combo cells that also make the NPC name plate: rows 2 to 14 hold a band
    // whose middle tiles seamlessly between its 4-pixel ends.
    Picture nameRibbon = pic("", 51, 17, Look::Banner, {}, Orange);
    nameRibbon.index = 1;
    iface("/combo.png", nameRibbon);
    iface("/nenfocus.png", pic("", 76, 36, Look::Panel, {}, Gold));
    iface("/shadowsmall.png", pic("", 14, 5, Look::Shadow));
    iface("/delayskill.png", pic("", 40, 40, Look::Cooldown, {}, Black));
    iface("/delayskill3.png", anim("", 24, 24, Look::Cooldown, 8, Black));
    iface("/delayskill2.png", anim("", 32, 32, Look::Cooldown, 8, Black));
    iface("/infonew.png", pic("", 92, 45, Look::Panel, {}, Gold));
    iface("/eff_inmap0.png", anim("", 12, 12, Look::Sparkle, 4, Gold));

    add(out, icon("/point/iconmenu.png", 30, 30, G::Menu, Wood, 2));
    add(out, icon("/point/iconhome.png", 30, 30, G::Home, Wood, 2));
    add(out, anim("/interface/effopen.png", 25, 25, Look::Sparkle, 4, Gold));
    add(out, anim("/interface/eff_dasieucap.png", 20, 20, Look::Sparkle, 4, Violet));
    add(out, icon("/interface/iconplus.png", 24, 24, G::Plus, Green, 2));
    add(out, anim("/interface/coloruniform.png", 8, 8, Look::Swatch, 8, 0));
    add(out, icon("/interface/btlogin.png", 19, 19, G::Arrow, Green, 2));
    add(out, icon("/interface/franew.png", 27, 21, G::Exclaim, Red, 2));
    // The HP and MP icon column of the own-player panel (cells of 10 x 11, heart over drop).
    add(out, pic("/interface/iconmphp.png", 10, 22, Look::IconColumn, {}, Red));
    add(out, pic("/interface/iconmphp2.png", 10, 22, Look::IconColumn, {}, Gold));
    add(out, anim("/interface/waiting2.png", 21, 21, Look::Spinner, 8, White));
    add(out, glyph("/interface/selected_hand.png", 16, 16, G::Hand, White));
    add(out, icon("/interface/hotkey.png", 20, 20, G::Key, Stone));
    add(out, anim("/interface/effcur.png", 16, 16, Look::Sparkle, 1, Gold));
    // The class column's cell frame: plain, then the chosen class.
    add(out, anim("/interface/border.png", 26, 26, Look::Panel, 2, Gold));
    add(out, pic("/interface/bordernoti.png", 40, 20, Look::Panel, {}, Blue));
    add(out, pic("/interface/bordernoti2.png", 40, 20, Look::Panel, {}, Red));
    add(out, icon("/interface/bordernoti3.png", 27, 27, G::Exclaim, Orange, 2));
    // Server-group badges of the chat window's first tab, by group; frame 3 for English.
    add(out, icons("/interface/bordernoti4.png", 21, 17, {G::Anchor, G::Star, G::Crown, G::Flag, G::Gem}, Blue));
    add(out, icon("/interface/mess.png", 20, 16, G::Envelope, Blue));
    add(out, icon("/interface/mess2.png", 20, 16, G::Envelope, Blue));
    add(out, icon("/interface/chat2.png", 20, 18, G::Bubble, White));
    add(out, pic("/interface/bordercombo.png", 44, 16, Look::Banner, {G::Star}, Gold));
    {
        Picture slot = icons("/interface/slot.png", 20, 20, {G::None, G::Gem, G::Gem}, Stone);
        add(out, slot);
    }
    add(out, icon("/interface/donateclan.png", 16, 16, G::Coin, Gold));
    // Narrow enough for the level written 13 pixels right of its left edge.
    add(out, icon("/interface/lvclan.png", 12, 12, G::Star, Violet));
    add(out, pic("/interface/bordericon.png", 24, 24, Look::Panel, {}, Stone));
    // The achievement badges: claimable, claimed, locked.
    add(out, icons("/interface/reward.png", 28, 15, {G::Gift, G::Check, G::Lock}, Red));
    // Crew window tab halves: plain, then selected.
    add(out, anim("/interface/tabclan.png", 25, 19, Look::Panel, 2, Wood));
    add(out, icon("/interface/chatclan.png", 18, 18, G::Bubble, Violet));
    add(out, icons("/interface/iconnpc.png", 18, 18, {G::Exclaim, G::Question, G::Dots, G::Bag}, Gold));
    add(out, anim("/interface/shadowfocus.png", 30, 16, Look::Shadow, 2, Gold));
    // Five eye kinds of 5 x 5, half shut above shut.
    add(out, strip("/interface/eye.png", 25, 10, Look::EyeRows, 1, 0));
    add(out, icon("/interface/iconxp.png", 14, 14, G::Star, Teal));
    add(out, glyph("/interface/iconcheck.png", 12, 12, G::Check, Green));
    add(out, glyph("/interface/iconfocus.png", 14, 14, G::ArrowDown, Red, 2));
    add(out, anim("/interface/statusonline.png", 5, 5, Look::Swatch, 2, 1));
    add(out, icon("/interface/icondel.png", 12, 12, G::Cross, Red));
    add(out, anim("/interface/icondie.png", 38, 44, Look::Tombstone, 3, Stone));
    add(out, icon("/interface/wanted14.png", 14, 14, G::Coin, Gold));
    add(out, pic("/interface/arrowlist.png", 15, 10, Look::ArrowRows, {}, Gold));
    out.back().frames = 2;
    add(out, glyph("/interface/infolock.png", 12, 12, G::Lock, Grey));
    add(out, icons("/interface/infoclass.png", 15, 15, {G::Swords, G::Sword, G::Fire, G::Target, G::Wheel}, Blue));
    add(out, glyph("/interface/infostar.png", 12, 12, G::Star, Gold));
    add(out, pic("/interface/bannerruong0.png", 80, 20, Look::Banner, {G::Box}, Gold));
    add(out, anim("/interface/loadimg.png", 16, 16, Look::Spinner, 8, Gold));
    add(out, anim("/interface/g0.png", 14, 14, Look::Sparkle, 6, Orange));
    add(out, pic("/interface/button0.png", 5, 20, Look::ButtonCorner));
    out.back().frames = 3;
    add(out, pic("/interface/button1.png", 15, 12, Look::ButtonGloss));
    out.back().frames = 3;
    add(out, glyph("/interface/lock.png", 12, 14, G::Lock, Gold));
    add(out, glyph("/interface/hinhnhan.png", 18, 18, G::Person, Wood));
    add(out, icon("/interface/lvfruitskill.png", 16, 16, G::Bolt, Violet));
    add(out, pic("/interface/tab0.png", 20, 40, Look::TabSide));
    add(out, pic("/interface/tab1.png", 9, 3, Look::TabCorner));
    add(out, icon("/point/closetab.png", 18, 18, G::Cross, Red, 2));
    add(out, icon("/interface/xclose.png", 18, 18, G::Cross, Wood, 2));
    add(out, icon("/point/closetab3.png", 18, 18, G::Cross, Grey, 2));
    add(out, pic("/point/cmd_mo.png", 71, 26, Look::Banner, {G::Box}, Green));
    out.back().frames = 2;
    add(out, icons("/interface/money.png", 12, 12,
                   {G::Coin, G::Gem, G::Star, G::Crown, G::Heart, G::Bag, G::Key, G::Cup}, Gold));
    // The fight-mode marks turn through three frames each: eleven modes (the massacre, the kill
    // list, the arena, the battle and seven team colours), then the three world-war sides.
    add(out, icons("/interface/iconpk.png", 12, 12,
                   thrice({G::Skull, G::Target, G::Swords, G::Shield, G::Flag, G::Star, G::Crown, G::Anchor, G::Gem,
                           G::Cup, G::Leaf}),
                   Red));
    add(out, icons("/interface/iconpk2.png", 16, 16, thrice({G::Swords, G::Shield, G::Crown}), Red));
    add(out, icons("/interface/iconpirate.png", 11, 14, {G::Skull, G::Flag, G::Anchor, G::Crown}, Black));
    add(out, icons("/interface/quest.png", 13, 19, {G::Exclaim, G::Question, G::Check}, Gold));
    // Corners of the plain frame: four per body colour, and four per border colour.
    add(out, anim("/interface/tf.png", 6, 6, Look::RectCorner, 28, 0));
    add(out, anim("/interface/tf1.png", 6, 6, Look::RectCorner, 8, 1));
    add(out, icon("/interface/iconwanted.png", 16, 16, G::Skull, Orange, 2));
    // Frame 2 is the ticked box.
    add(out, icons("/interface/check.png", 13, 13, {G::None, G::None, G::Check}, White));
    add(out, icons("/interface/two_tab.png", 11, 16, {G::Arrow, G::Arrow}, Wood));
    // Crew and master-and-disciple tab icons, plain and selected: chat, members, information,
    // feed, group information.
    add(out, icons("/interface/iconclan.png", 23, 16,
                   {G::Bubble, G::Bubble, G::Person, G::Person, G::Book, G::Book, G::Cup, G::Cup, G::Crown, G::Crown},
                   Violet));
    add(out, anim("/interface/borderclan.png", 4, 4, Look::Swatch, 4, 2));
    add(out,
        icons("/interface/borderclan2.png", 20, 26, {G::Shield, G::Shield, G::Shield, G::Shield, G::Shield}, Gold));
    // Seven gem colours, two blinking frames each (tone -1: a colour per frame pair).
    add(out, anim("/interface/effitem.png", 7, 7, Look::Sparkle, 14, -1));
    add(out, anim("/interface/effitem_2.png", 9, 9, Look::Sparkle, 14, -1));
    add(out, pic("/interface/borderskill.png", 26, 26, Look::Panel, {}, Gold));
    out.back().frames = 2;
    add(out, pic("/interface/chatpopup0.png", 3, 3, Look::BubbleCorner));
    out.back().frames = 4;
    add(out, pic("/interface/chatpopup1.png", 8, 6, Look::BubbleTail));
    add(out, icon("/interface/thanhtich0.png", 30, 30, G::Cup, Gold));
    add(out, icon("/interface/thanhtich1.png", 30, 30, G::Cup, Grey));
    // The inbox kinds: chat, friend, party, duel, trade, crew invitation, crew war.
    add(out, icons("/interface/event.png", 22, 22,
                   {G::Bubble, G::Person, G::Anchor, G::Swords, G::Coin, G::Flag, G::Fire}, Pink));
    // The "new" mark sits just before a tab's label and on the tab column's icons: a small red
    // tag that leaves the label and the icon readable.
    add(out, pic("/interface/new.png", 10, 8, Look::Banner, {}, Red));
    // The rarity squares behind item icons: 32 apart, one per name colour id (tone 4).
    add(out, anim("/interface/coloritem.png", 32, 32, Look::Swatch, 10, 4));
    add(out, icons("/interface/moveto.png", 32, 11, {G::Arrow, G::Arrow, G::Arrow, G::Arrow}, Gold));
    add(out, icon("/point/other_10.png", 18, 18, G::Target, Red, 2));
    add(out, icon("/interface/plus12_2.png", 12, 12, G::Plus, Green));

    // Art that low graphics goes without.
    for (int i = 0; i < 8; ++i) {
        add(out,
            piece("/interface/paper" + std::to_string(i) + ".png", kPaperW[i], kPaperH[i], Look::PaperPiece, i, 0));
        add(out,
            piece("/interface/papern" + std::to_string(i) + ".png", kPaperW[i], kPaperH[i], Look::PaperPiece, i, 1));
        add(out,
            piece("/interface/paper_" + std::to_string(i) + ".png", kScrollW[i], kScrollH[i], Look::ScrollPiece, i));
        add(out, anim("/interface/cardinal" + std::to_string(i) + ".png", 20, 20, Look::Sparkle, 1, Blue));
    }
    frameTiles(out);
    for (int i = 0; i <= 8; ++i) {
        add(out, piece("/interface/bgb" + std::to_string(i) + ".png", 36, 36, Look::SquareTile, i, Wood));
        add(out, piece("/interface/bgc" + std::to_string(i) + ".png", 46, 46, Look::SquareTile, i, Gold));
    }
    add(out, pic("/interface/wanted.png", 120, 150, Look::Poster, {G::Skull}, PaperTone));
    // The poster in pieces (keypad phones). Piece 14 is the same file as the gold icon above,
    // so the icon is kept.
    for (int i = 0; i <= 17; ++i) {
        if (i == 14) continue;
        add(out, piece("/interface/wanted" + std::to_string(i) + ".png", 30, 30, Look::PosterPiece, i % 9));
    }
    add(out, pic("/interface/hoavan.png", 23, 23, Look::Flourish, {}, Gold));
    add(out, icons("/interface/automphp.png", 20, 20, {G::Heart, G::Drop}, Red));
    add(out, icons("/interface/iconserver.png", 37, 45, {G::Anchor, G::Wheel, G::Flag}, Sea));
    // The helm rests on frame 1 and rocks to frames 0 and 2.
    add(out, icon("/interface/frabanhlai.png", 53, 53, G::Wheel, Wood, 3));
    add(out, anim("/interface/borderwanted.png", 13, 28, Look::Swatch, 2, 3));
    add(out, icon("/interface/button_tiemnang.png", 30, 28, G::Plus, Orange, 2));
    add(out, anim("/interface/effboss.png", 32, 22, Look::Sparkle, 3, Red));
    add(out, pic("/interface/info.png", 92, 45, Look::InfoPlate, {}, Wood));
    // The bounty room: chest slot, empty slot, hourglass, chest banner, blinking slot focus.
    add(out, pic("/interface/roomw0.png", 56, 56, Look::Panel, {}, Wood));
    add(out, pic("/interface/roomw1.png", 44, 44, Look::Panel, {G::Bag}, Stone));
    add(out, anim("/interface/roomw2.png", 11, 11, Look::Sparkle, 4, Gold));
    add(out, pic("/interface/roomw3.png", 50, 12, Look::Banner, {}, Red));
    add(out, anim("/interface/roomw4.png", 72, 70, Look::Swatch, 2, Gold));
    add(out,
        icons("/interface/equip.png", 18, 19,
              {G::Sword, G::Shield, G::Crown, G::Person, G::Leaf, G::Gem, G::Star, G::Heart, G::Bag, G::Key}, Stone));
    add(out, pic("/interface/thong_thao.png", 89, 21, Look::Banner, {G::Book}, Blue));
    out.back().frames = 2;
    add(out, icon("/interface/banh_lai.png", 33, 33, G::Wheel, Wood, 2));

    // Wanted poster, reward and decoration pieces.
    add(out, pic("/interface/0_demo1.png", 100, 120, Look::Poster, {G::Person}, PaperTone));
    add(out, pic("/interface/1_wanted.png", 80, 30, Look::Banner, {G::Skull}, Red));
    const char* sides[] = {"duoi_", "giua_", "tren_"};
    const int sideIndex[] = {2, 0, 1};
    for (int s = 0; s < 3; ++s) {
        for (int i = 1; i <= 4; ++i) {
            add(out, piece(std::string("/interface/4_") + sides[s] + std::to_string(i) + ".png", 30, 30,
                           Look::PosterPiece, sideIndex[s], i));
        }
    }
    for (int i = 1; i <= 5; ++i) {
        add(out, piece("/interface/4_trai_" + std::to_string(i) + ".png", 30, 30, Look::PosterPiece, 3, i));
        add(out, piece("/interface/4_phai_" + std::to_string(i) + ".png", 30, 30, Look::PosterPiece, 4, i));
    }
    const char* corners[] = {"tren_trai", "tren_phai", "duoi_trai", "duoi_phai"};
    for (int i = 0; i < 4; ++i) {
        add(out, piece(std::string("/interface/4_giay_") + corners[i] + ".png", 30, 30, Look::PosterPiece, 5 + i));
    }
    add(out, pic("/interface/khung.png", 64, 22, Look::Plate, {}, Wood));
    // The side buttons' plate: frame 1 marks the list shown.
    out.back().frames = 2;
    add(out, pic("/interface/khung_1.png", 20, 20, Look::RectCorner, {}, 2));
    // A see-through tick, so the name it is stamped on still reads.
    add(out, pic("/interface/complete.png", 22, 22, Look::Glyph, {G::Check}, Green));
    add(out, pic("/interface/1.png", 10, 10, Look::RectCorner, {}, 3));
    add(out, pic("/interface/03.png", 24, 24, Look::Panel, {}, Stone));
    // A bare ribbon: its caption stands on it.
    add(out, pic("/interface/04.png", 52, 20, Look::Banner, {}, Green));
    out.back().frames = 2;
    add(out, icons("/interface/pvpnew1.png", 30, 30, {G::Fire, G::Cup, G::Star}, Orange));
    // The HUD's touch controls: the pad and its lit arrows, the hotkey, main-button and buff
    // frames (normal above pressed), the HUD buttons (normal above pressed).
    add(out, piece("/point/move_0.png", 101, 101, Look::Pad, 0));
    add(out, piece("/point/move_1.png", 101, 101, Look::Pad, 1));
    for (int i = 0; i < 3; ++i) {
        Picture b = piece("/point/fire_" + std::to_string(i) + ".png", 50, 50, Look::SkillButton, i,
                          i == 1 ? Gold : (i == 0 ? Stone : Teal));
        b.frames = 2;
        add(out, b);
    }
    {
        const Glyph glyphs[6] = {G::Person, G::Bubble, G::Arrow, G::Target, G::Menu, G::Flag};
        const int tones[6] = {Wood, Blue, Green, Red, Wood, Violet};
        for (int i = 0; i < 6; ++i) {
            add(out, icon("/point/other_" + std::to_string(i) + ".png", 26, 26, glyphs[i], tones[i], 2));
        }
    }
    {
        const Glyph glyphs[16] = {G::Person, G::Bag, G::Book, G::Star,  G::Swords, G::Heart,  G::Flag,  G::Bubble,
                                  G::Gift,   G::Cup, G::Key,  G::Clock, G::Wheel,  G::Anchor, G::Crown, G::Home};
        for (int i = 0; i < 16; ++i) {
            Picture q = icon("/point/quick_" + std::to_string(i) + ".png", 30, 30, glyphs[i], i % 2 == 0 ? Wood : Sea);
            q.look = Look::InsetIcon;
            q.index = 4;
            add(out, q);
        }
    }
    add(out, pic("/point/nenmenu.png", 60, 60, Look::SideStrip, {}, Wood));
    add(out, icon("/point/tamgiac.png", 13, 24, G::Arrow, Gold, 2));
    // The arena scoreboard icons (two frames each), its background and revive icon.
    {
        const Glyph glyphs[6] = {G::Shield, G::Swords, G::Flag, G::Crown, G::Skull, G::Star};
        for (int i = 0; i < 6; ++i) {
            add(out, icon("/interface/tower" + std::to_string(i) + ".png", 20, 20, glyphs[i], i < 3 ? Blue : Red, 2));
        }
    }
    add(out, pic("/interface/tower10.png", 120, 40, Look::Panel, {}, Stone));
    add(out, icon("/interface/tower12.png", 16, 16, G::Heart, Green));
    // The duel header: the side plate, the MP strip, the win pips and the top badge.
    add(out, pic("/interface/pvpnew0.png", 129, 40, Look::Panel, {}, Red));
    add(out, piece("/interface/pvpnew2.png", 50, 9, Look::Bar, 1));
    add(out, anim("/interface/pvpnew3.png", 7, 7, Look::Swatch, 3, 0));
    add(out, pic("/interface/pvpnew4.png", 40, 20, Look::Banner, {G::Swords}, Gold));
    // The mastery bar's track and fill, plain and highlighted.
    add(out, anim("/interface/thong_thao_2.png", 10, 12, Look::Swatch, 4, 5));
    add(out, icons("/interface/typecay.png", 30, 30, {G::Leaf, G::Leaf, G::Leaf}, Green));
    for (int i = 0; i <= 16; ++i) {
        const int size = i < 8 ? 25 : (i == 8 ? 36 : 40);
        const std::string n = i < 10 ? "0" + std::to_string(i) : std::to_string(i);
        add(out, piece("/interface/tt" + n + ".png", size, size, Look::RingTile, i));
    }

    // On-demand screens.
    add(out, pic("/interface/fightmatch.png", 40, 20, Look::Banner, {G::Swords}, Red));
    add(out, glyph("/interface/starmatch.png", 12, 12, G::Star, Gold));
    add(out, pic("/interface/match.png", 93, 23, Look::Banner, {G::Swords}, Blue));
    out.back().frames = 2;
    add(out, pic("/interface/match_e.png", 93, 23, Look::Banner, {G::Swords}, Violet));
    out.back().frames = 2;
    add(out, pic("/interface/pvpvs.png", 40, 30, Look::Banner, {G::Swords}, Orange));
    add(out, icon("/interface/pvpok.png", 20, 20, G::Check, Green));
    add(out, icon("/interface/pvpobjdef.png", 24, 24, G::Shield, Blue));
    // The arena's banner: ready, the count of three (six 20 x 20 parts, top to bottom), start,
    // won, lost; the English set has its own ready and start (won and lost are the dice game's).
    add(out, pic("/interface/pvp0.png", 80, 24, Look::Banner, {G::Flag}, Blue));
    add(out, icons("/interface/pvp1.png", 20, 20, {G::Swords, G::Star, G::Bolt, G::Bolt, G::Clock, G::Clock}, Gold));
    add(out, pic("/interface/pvp2.png", 80, 24, Look::Banner, {G::Swords}, Red));
    add(out, pic("/interface/pvp3.png", 80, 24, Look::Banner, {G::Cup}, Gold));
    add(out, pic("/interface/pvp4.png", 80, 24, Look::Banner, {G::Cross}, Grey));
    add(out, pic("/interface/pvp0_e.png", 80, 24, Look::Banner, {G::Flag}, Teal));
    add(out, pic("/interface/pvp2_e.png", 80, 24, Look::Banner, {G::Swords}, Orange));
    // The arena's score tables, wide and for narrow screens, plain and for a run of fights.
    add(out, pic("/interface/timepvp.png", 110, 36, Look::Panel, {}, Wood));
    add(out, pic("/interface/timepvpsmall.png", 84, 30, Look::Panel, {}, Wood));
    add(out, pic("/interface/timepvp2.png", 110, 36, Look::Panel, {}, Violet));
    add(out, pic("/interface/timepvpsmall2.png", 84, 30, Look::Panel, {}, Violet));
    return out;
}
ARTGEN_FAMILY(Packed, interfacePictures);

}  // namespace artgen
