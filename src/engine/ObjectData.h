#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/ArrayCast.h"
#include "base/Hook.h"
#include "base/MyHashTable.h"

class MainImage;
class mImage;
class EffectData;

// The caches of pictures the server supplies, one per category, keyed by the decimal text
// of the id within the category.
class ObjectData {
public:
    using ImageTable = MyHashTable<std::shared_ptr<MainImage>>;
    using EffectDataTable = MyHashTable<std::shared_ptr<EffectData>>;

    // Category bases: base + id within the category is the global image id.
    static constexpr int16_t ITEMMAP = 0;
    static constexpr int16_t MONSTER = 1000;
    static constexpr int16_t POTION = 2000;
    static constexpr int16_t ITEM = 3000;
    static constexpr int16_t SKILL = 4000;
    static constexpr int16_t SKILL_SMALL = 4500;
    static constexpr int16_t NPC = 5000;
    static constexpr int16_t QUEST_POTION = 6000;
    static constexpr int16_t MATERIAL_POTION = 6500;
    static constexpr int16_t ICON_CLAN = 7000;
    static constexpr int16_t BOAT = 8000;
    static constexpr int16_t ITEM_OTHER = 9000;
    static constexpr int16_t CHAR_PART = 10000;
    static constexpr int16_t FASHION = 20000;
    static constexpr int16_t SKILL_COMBO = 21000;
    static constexpr int16_t ICON_CLAN_BIG = 22000;
    static constexpr int16_t IMAGE_OTHER_NEW = 23000;
    static constexpr int16_t IMAGE_EFF_CLIENT = 24000;
    static constexpr int16_t IMAGE_EFF_CLIENT_LOW = 25000;
    static constexpr int16_t CHAR_PART_VER2 = 26000;
    // Kind byte of a character-part picture in the second image reply.
    static constexpr int8_t T_CHAR_PART = 7;
    // Offsets inside IMAGE_OTHER_NEW.
    static constexpr int16_t OTHER_BIG_BOSS = 0;
    static constexpr int16_t OTHER_TILE = 20;
    static constexpr int16_t OTHER_TILE_WATER = 70;
    // The ghost picture in ITEM_OTHER.
    static constexpr int16_t GHOST = 999;

    static ImageTable HashImageItemMap;
    static ImageTable HashImageMonster;
    static ImageTable hashImagePotion;
    static ImageTable hashImageItem;
    static ImageTable hashImageSkill;
    static ImageTable hashImageSkillSmall;
    static ImageTable hashImageNPC;
    static ImageTable hashImageQuestPotion;
    static ImageTable hashImageMaterialPotion;
    static ImageTable hashImageIconClan;
    static ImageTable hashImageBoat;
    static ImageTable hashImageItemOther;
    // Version-1 and version-2 character parts.
    static ImageTable HashImageCharPart;
    static ImageTable HashImageFashion;
    static ImageTable hashImageIconClanBig;
    static ImageTable HashImageOtherNew;
    static ImageTable HashImageEffClient;
    static ImageTable HashImageEffClientLow;

    // The server's pictures (net/), filled at start-up. Empty, a missing picture is only
    // looked up in the stored records.
    struct ImageRequests {
        virtual ~ImageRequests() = default;
        // Asks the server for picture id of category cat.
        virtual void request(int id, int cat) = 0;
    };
    static Hook<ImageRequests> imageRequests;

    // The record of id in hash (typeImage is the category base of hash); null for id -1. A
    // miss stores a placeholder at once, filled from the stored copy when there is one, else
    // asked of the server; while the picture is missing, every 200th lookup asks again.
    // Never blocks. Off the main thread the tables are left alone: the caller gets a fresh
    // placeholder and the next lookup on the main thread does the work.
    static std::shared_ptr<MainImage> getImageAll(int16_t id, ImageTable& hash, int16_t typeImage);
    // getImageAll of id + type in HashImageOtherNew.
    static std::shared_ptr<MainImage> getImageOther(int16_t id, int16_t type);
    // The picture for a miss: packed effect art first, then the stored copy "SUB_image" +
    // global id; when neither has it the server is asked and the result is null. A stored copy
    // that does not decode is deleted.
    static std::shared_ptr<mImage> getFromRms(int16_t id, int typeImage, ImageTable& hash);
    // The packed file of the image (img is not read); null on any failure.
    static std::shared_ptr<mImage> getImageServerIOS(const std::shared_ptr<mImage>& img, int16_t id, int typeImage,
                                                     ImageTable& hash);
    // Downloaded pictures are stored as records on this device kind; the id is not looked at.
    static bool setIdOK(int16_t id);
    // Stores the server's bytes as record "SUB_image" + global id; failures are ignored.
    static void setToRms(const sbyteArray& bytes, int16_t id);
    // Stores an image-pack picture as record "Main_Image_" + name; failures are ignored.
    static void saveImageToRmsAndroid(const sbyteArray& bytes, const std::string& name);
    // Decoded pictures the caches above may hold together, at 4 bytes a pixel. Past it the
    // least recently drawn are dropped, with a log line; a dropped picture comes back from its
    // stored copy the next time it is drawn.
    static constexpr int64_t MAX_CACHED_PICTURE_BYTES = int64_t{128} * 1024 * 1024;
    // Puts the record of an arrived picture into hash under key, then keeps the caches within
    // MAX_CACHED_PICTURE_BYTES.
    static void putPicture(ImageTable& hash, const std::string& key, std::shared_ptr<MainImage> image);
    // Bytes of the decoded pictures all the caches hold.
    static int64_t cachedPictureBytes();
    // Drops the least recently drawn pictures, never `keep`, until the caches are within the
    // bound.
    static void keepWithinBound(const MainImage* keep);
    // Drops every record not looked up for more than time seconds; isTrue empties the table.
    static void checkDelHash(ImageTable& hash, int time, bool isTrue);
    static void checkDelHash_Data(EffectDataTable& hash, int time, bool isTrue);

private:
    // Canvas time of the last line about the bound (one line per 10 seconds at most).
    static int64_t boundLoggedAtMs;
    // Pictures that entered the caches so far.
    static uint64_t arrivals;
    // Pictures dropped since the last line about the bound.
    static int droppedUnlogged;

public:
    // Puts every static field back to its start value; the tests call it before each case.
    static void resetStatics();
};
