/*
 * Sets up a boat part as a shop item and draws boat parts from the shared boat pictures. The
 * item's icon and the painter both look pictures up in the same image table, while pirate flags
 * come from a separate frame strip held by Boat.
 */
#include "items/ItemBoat.h"

#include "engine/FrameImage.h"
#include "engine/MainImage.h"
#include "engine/MotherCanvas.h"
#include "engine/ObjectData.h"
#include "engine/mGraphics.h"
#include "items/ItemMenu.h"
#include "world/Boat.h"

ItemBoat::ItemBoat(int16_t id, int16_t iconId, int16_t idImage, const std::string& itemName, int8_t type) {
    ID = id;
    idPart = idImage;
    // Record icon 7 becomes 507, the id getImage then asks for.
    idIcon = static_cast<int16_t>(iconId + ICON_OFFSET);
    typeObject = 102;
    name = itemName;
    namepaint = itemName;
    typeBoat = type;
}

std::shared_ptr<MainImage> ItemBoat::getImage() {
    return ObjectData::getImageAll(idIcon, ObjectData::hashImageBoat, ObjectData::BOAT);
}

int ItemBoat::menuKind() const { return ItemMenu::BOAT; }

void ItemBoat::paintPartBoat(mGraphics& g, int id, int kind, int x, int y, int dy, int dir) {
    const int wave = (MotherCanvas::gameTick / 6) % 2;
    if (kind >= 100) {
        const auto& flags = Boat::fraPirateFlag;
        if (!flags) return;
        // Each flag owns two neighbouring frames that alternate every 6 ticks: kind 102 uses
        // frames 4 and 5.
        flags->drawFrame(2 * (kind - 100) + wave, dir == 2 ? x + 4 : x - 4, y + Boat::hlech - dy - 57, dir, 33, g);
        return;
    }
    if (kind < 0 || kind > 3) return;
    auto rec = ObjectData::getImageAll(static_cast<int16_t>(id), ObjectData::hashImageBoat, ObjectData::BOAT);
    if (!rec || !rec->img) return;
    const int xo = dir == 2 ? x + 11 : x - 11;
    switch (kind) {
        case 1:
            g.drawRegion(rec->img, 0, 0, rec->w, rec->h, dir, static_cast<float>(xo),
                         static_cast<float>(y - dy + Boat::hlech - 15), 33);
            break;
        case 2: {
            // The two sail frames are stacked in one picture, so each is half its height and wave
            // selects the upper or lower one.
            const int half = rec->h / 2;
            g.drawRegion(rec->img, 0, wave * half, rec->w, half, dir, static_cast<float>(xo),
                         static_cast<float>(y - dy + Boat::hlech - 23), 33);
            break;
        }
        default:
            // The taller region leaves empty rows under the part, which lifts it by dy.
            g.drawRegion(rec->img, 0, 0, rec->w, rec->h + dy, dir, static_cast<float>(x),
                         static_cast<float>(y + Boat::hlech), 33);
            break;
    }
}
