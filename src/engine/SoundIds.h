#pragma once

// The clips, one row each, in id order: the name of its constant and its id, for a sound
// effect the kind of clip the art generator synthesises for it (tools/artgen), and the type
// Sound_Key gives the constant. Sound_Key, every file that plays a clip and the generator
// read them here, so an id is written once and a misspelt name does not compile. The files
// are m<id> and s<id> under /sound.
// clang-format off
#define CORVESSA_MUSIC_IDS(ID) \
    ID(MUSIC_LANG_2, 0) \
    ID(MUSIC_1, 1) \
    ID(MUSIC_LANG, 2) \
    ID(MUSIC_LOGIN, 3) \
    ID(MUSIC_THIEN_NHIEN, 4) \
    ID(MUSIC_GIO_NHE, 5) \
    ID(MUSIC_GIO_MANH, 6)
// clang-format on

// clang-format off
#define CORVESSA_SOUND_IDS(ID) \
    ID(SOUND_EFF_CLICK, 0, Click, int8_t) \
    ID(SOUND_EFF_OPEN_MENU, 1, Menu, int8_t) \
    ID(SOUND_EFF_DAM_TAY, 2, Punch, int8_t) \
    ID(SOUND_EFF_DAM_TAY_NHANH, 3, PunchFast, int8_t) \
    ID(SOUND_EFF_DAM_DA_LIEN_HOAN, 4, Combo, int8_t) \
    ID(SOUND_EFF_DAM_MANH, 5, Heavy, int8_t) \
    ID(SOUND_EFF_FIGHTER_GONG, 6, Charge, int8_t) \
    ID(SOUND_EFF_CHEM, 7, Slash, int8_t) \
    ID(SOUND_EFF_SWORDMAN_GONG, 8, Charge, int8_t) \
    ID(SOUND_EFF_CHEM_MANH, 9, SlashHeavy, int8_t) \
    ID(SOUND_EFF_CHEM_XOAY, 10, Spin, int8_t) \
    ID(SOUND_EFF_FIGHTER_HET, 11, Finish, int8_t) \
    ID(SOUND_EFF_SWORDMAN_HET, 12, Finish, int8_t) \
    ID(SOUND_EFF_DA_NHANH, 13, Kick, int8_t) \
    ID(SOUND_EFF_DA, 14, Kick, int8_t) \
    ID(SOUND_EFF_DA_XOAY, 15, Fire, int8_t) \
    ID(SOUND_EFF_CHEF_GONG, 16, Charge, int8_t) \
    ID(SOUND_EFF_SET, 17, Zap, int8_t) \
    ID(SOUND_EFF_BUNGMERANG, 18, Whirl, int8_t) \
    ID(SOUND_EFF_TRUNG_DON, 19, Hit, int8_t) \
    ID(SOUND_EFF_DAN_MANH, 20, Bullet, int8_t) \
    ID(SOUND_EFF_BAN_DAN, 21, Shot, int8_t) \
    ID(SOUND_EFF_NAVIGATOR_GONG, 22, Charge, int8_t) \
    ID(SOUND_EFF_PHUONG_HOANG, 23, Wing, int8_t) \
    ID(SOUND_EFF_PHAO_BAY, 24, Cannon, int8_t) \
    ID(SOUND_EFF_BAN_LIEN_TIEP, 25, Burst, int8_t) \
    ID(SOUND_EFF_MO_QUA, 26, Open, int8_t) \
    ID(SOUND_EFF_CUONG_HOA, 27, Upgrade, int8_t) \
    ID(SOUND_EFF_THANH_CONG, 28, Success, int8_t) \
    ID(SOUND_EFF_THAT_BAI, 29, Fail, int8_t) \
    ID(SOUND_EFF_BUOC_CHAN, 30, Step, int8_t) \
    ID(SOUND_EFF_CHAN_SEA, 31, Splash, int8_t) \
    ID(SOUND_EFF_BAN_RA, 32, Release, int8_t) \
    ID(SOUND_EFF_CAN, 33, Reel, int8_t) \
    ID(SOUND_EFF_GUNNER_GONG, 34, Charge, int8_t) \
    ID(SOUND_EFF_TRAI_CHET, 35, Death, int8_t) \
    ID(SOUND_EFF_GAI_CHET, 36, Death, int8_t) \
    ID(SOUND_EFF_SAM, 37, Thunder, int8_t) \
    ID(SOUND_EFF_SET_STORMLORD, 38, Zap, int8_t) \
    ID(SOUND_EFF_PROWLER, 39, Roar, int8_t) \
    ID(SOUND_EFF_KINH_VO, 40, Glass, int8_t) \
    ID(SOUND_EFF_BOOM, 41, Boom, int8_t) \
    ID(SOUND_EFF_TELE, 42, Teleport, int8_t) \
    ID(SOUND_EFF_BOOM_2, 43, Boom, int8_t) \
    ID(SOUND_EFF_FIGHTER_GONG_SHORT, 44, Charge, int8_t) \
    ID(SOUND_EFF_SWORDMAN_GONG_SHORT, 45, Charge, int8_t) \
    ID(SOUND_EFF_CHEF_GONG_SHORT, 46, Charge, int8_t) \
    ID(SOUND_EFF_ITEM_XUAT_HIEN, 47, Appear, int8_t) \
    ID(SOUND_EFF_COIN, 48, Coin, int8_t) \
    ID(SOUND_EFF_VONG_QUAY, 49, Wheel, int8_t) \
    ID(SOUND_EFF_3COIN, 50, Coins, int8_t) \
    ID(SOUND_EFF_ITEM_BIEN_MAT, 51, Vanish, int8_t) \
    ID(SOUND_EFF_OPEN_CHEST, 52, Chest, int) \
    ID(SOUND_EFF_THUNDER, 53, Thunder, int)
// clang-format on

namespace soundids {

#define CORVESSA_MUSIC_ID(name, id) id,
#define CORVESSA_SOUND_ID(name, id, clip, type) id,
inline constexpr int kMusicIds[] = {CORVESSA_MUSIC_IDS(CORVESSA_MUSIC_ID)};
inline constexpr int kSoundIds[] = {CORVESSA_SOUND_IDS(CORVESSA_SOUND_ID)};
#undef CORVESSA_MUSIC_ID
#undef CORVESSA_SOUND_ID

// How many music pieces and sound effects there are.
inline constexpr int MUSIC_COUNT = static_cast<int>(sizeof(kMusicIds) / sizeof(kMusicIds[0]));
inline constexpr int SOUND_COUNT = static_cast<int>(sizeof(kSoundIds) / sizeof(kSoundIds[0]));

// The player loads clips 0..count-1 by id: a row out of order or a gap would leave one unloaded.
constexpr bool inIdOrder(const int* ids, int count) {
    for (int i = 0; i < count; ++i) {
        if (ids[i] != i) return false;
    }
    return true;
}
static_assert(inIdOrder(kMusicIds, MUSIC_COUNT), "music rows in id order from 0");
static_assert(inIdOrder(kSoundIds, SOUND_COUNT), "sound rows in id order from 0");

}  // namespace soundids
