#pragma once

#include <cstdint>

// Clip ids: music pieces and sound effects.
class Sound_Key {
public:
    static constexpr int8_t MUSIC_LANG_2 = 0;
    static constexpr int8_t MUSIC_1 = 1;
    static constexpr int8_t MUSIC_LANG = 2;
    static constexpr int8_t MUSIC_LOGIN = 3;
    static constexpr int8_t MUSIC_THIEN_NHIEN = 4;
    static constexpr int8_t MUSIC_GIO_NHE = 5;
    static constexpr int8_t MUSIC_GIO_MANH = 6;

    static constexpr int8_t SOUND_EFF_CLICK = 0;
    static constexpr int8_t SOUND_EFF_OPEN_MENU = 1;
    static constexpr int8_t SOUND_EFF_DAM_TAY = 2;
    static constexpr int8_t SOUND_EFF_DAM_TAY_NHANH = 3;
    static constexpr int8_t SOUND_EFF_DAM_DA_LIEN_HOAN = 4;
    static constexpr int8_t SOUND_EFF_DAM_MANH = 5;
    static constexpr int8_t SOUND_EFF_FIGHTER_GONG = 6;
    static constexpr int8_t SOUND_EFF_CHEM = 7;
    static constexpr int8_t SOUND_EFF_SWORDMAN_GONG = 8;
    static constexpr int8_t SOUND_EFF_CHEM_MANH = 9;
    static constexpr int8_t SOUND_EFF_CHEM_XOAY = 10;
    static constexpr int8_t SOUND_EFF_FIGHTER_HET = 11;
    static constexpr int8_t SOUND_EFF_SWORDMAN_HET = 12;
    static constexpr int8_t SOUND_EFF_DA_NHANH = 13;
    static constexpr int8_t SOUND_EFF_DA = 14;
    static constexpr int8_t SOUND_EFF_DA_XOAY = 15;
    static constexpr int8_t SOUND_EFF_CHEF_GONG = 16;
    static constexpr int8_t SOUND_EFF_SET = 17;
    static constexpr int8_t SOUND_EFF_BUNGMERANG = 18;
    static constexpr int8_t SOUND_EFF_TRUNG_DON = 19;
    static constexpr int8_t SOUND_EFF_DAN_MANH = 20;
    static constexpr int8_t SOUND_EFF_BAN_DAN = 21;
    static constexpr int8_t SOUND_EFF_NAVIGATOR_GONG = 22;
    static constexpr int8_t SOUND_EFF_PHUONG_HOANG = 23;
    static constexpr int8_t SOUND_EFF_PHAO_BAY = 24;
    static constexpr int8_t SOUND_EFF_BAN_LIEN_TIEP = 25;
    static constexpr int8_t SOUND_EFF_MO_QUA = 26;
    static constexpr int8_t SOUND_EFF_CUONG_HOA = 27;
    static constexpr int8_t SOUND_EFF_THANH_CONG = 28;
    static constexpr int8_t SOUND_EFF_THAT_BAI = 29;
    static constexpr int8_t SOUND_EFF_BUOC_CHAN = 30;
    static constexpr int8_t SOUND_EFF_CHAN_SEA = 31;
    static constexpr int8_t SOUND_EFF_BAN_RA = 32;
    static constexpr int8_t SOUND_EFF_CAN = 33;
    static constexpr int8_t SOUND_EFF_GUNNER_GONG = 34;
    static constexpr int8_t SOUND_EFF_TRAI_CHET = 35;
    static constexpr int8_t SOUND_EFF_GAI_CHET = 36;
    static constexpr int8_t SOUND_EFF_SAM = 37;
    static constexpr int8_t SOUND_EFF_SET_STORMLORD = 38;
    static constexpr int8_t SOUND_EFF_PROWLER = 39;
    static constexpr int8_t SOUND_EFF_KINH_VO = 40;
    static constexpr int8_t SOUND_EFF_BOOM = 41;
    static constexpr int8_t SOUND_EFF_TELE = 42;
    static constexpr int8_t SOUND_EFF_BOOM_2 = 43;
    static constexpr int8_t SOUND_EFF_FIGHTER_GONG_SHORT = 44;
    static constexpr int8_t SOUND_EFF_SWORDMAN_GONG_SHORT = 45;
    static constexpr int8_t SOUND_EFF_CHEF_GONG_SHORT = 46;
    static constexpr int8_t SOUND_EFF_ITEM_XUAT_HIEN = 47;
    static constexpr int8_t SOUND_EFF_COIN = 48;
    static constexpr int8_t SOUND_EFF_VONG_QUAY = 49;
    static constexpr int8_t SOUND_EFF_3COIN = 50;
    static constexpr int8_t SOUND_EFF_ITEM_BIEN_MAT = 51;
    static constexpr int SOUND_EFF_OPEN_CHEST = 52;
    static constexpr int SOUND_EFF_THUNDER = 53;
};
