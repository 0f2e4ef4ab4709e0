/*
 * Builds material items in three forms: a template, a complete stack, and a bare stack that knows
 * only its id and count. A bare stack is completed later, when CheckAddDataTemplate finds the
 * template under the same id and takeTemplate copies its fields across. Painting draws the common
 * item first and the potion part over it.
 */
#include "items/MainMaterial.h"

#include <algorithm>

#include "base/OnDemand.h"
#include "engine/MainImage.h"
#include "engine/ObjectData.h"
#include "items/ItemMenu.h"
#include "ui/text/T.h"

mVector<std::shared_ptr<MainMaterial>> MainMaterial::vecMaterialDonotData("MainMaterial.vecMaterialDonotData");

namespace {

// Only a level above zero is appended: "Stone" at level 2 becomes "Stone +2", while level 0 leaves
// "Stone".
std::string paintedName(const std::string& name, int8_t level) {
    return level > 0 ? name + " +" + std::to_string(level) : name;
}

}  // namespace

MainMaterial::MainMaterial(int16_t id, const std::string& itemName, int8_t kind, int16_t iconId, int itemPrice,
                           int16_t ruby, int8_t tradable) {
    typeObject = CATEGORY;
    ID = id;
    name = itemName;
    typeMaterial = kind;
    idIcon = iconId;
    price = itemPrice;
    priceRuby = ruby;
    isTrade = tradable;
    namepaint = paintedName(name, LvUpgrade);
    getInfo();
}

MainMaterial::MainMaterial(int8_t category, int16_t id, const std::string& itemName, int8_t kind, int16_t iconId,
                           int16_t count, int itemPrice, int16_t ruby, int8_t tradable) {
    typeObject = category;
    ID = id;
    name = itemName;
    typeMaterial = kind;
    idIcon = iconId;
    numPotion = count;
    price = itemPrice;
    priceRuby = ruby;
    isTrade = tradable;
    indexSort = 1;
    namepaint = paintedName(name, LvUpgrade);
}

MainMaterial::MainMaterial(int16_t id, int16_t count) {
    typeObject = CATEGORY;
    ID = id;
    numPotion = count;
    indexSort = 1;
    isUpdateTem = false;
}

// A kind below zero or past the end of the table gets the default text. The sign is tested before
// the cast, since a negative kind would turn into a huge index.
void MainMaterial::getInfo() {
    const auto& texts = T::mMaterialInfo;
    info = typeMaterial >= 0 && static_cast<size_t>(typeMaterial) < texts.size()
               ? texts[static_cast<size_t>(typeMaterial)]
               : T::infoMaterialDefault;
}

bool MainMaterial::canSell() const {
    const auto& ids = ID_MATERIAL_CAN_SELL;
    return std::find(ids.begin(), ids.end(), ID) != ids.end();
}

std::shared_ptr<MainImage> MainMaterial::getImage() {
    return ObjectData::getImageAll(idIcon, ObjectData::hashImageMaterialPotion, ObjectData::MATERIAL_POTION);
}

void MainMaterial::paint(mGraphics& g, int px, int py, int w) {
    MainItem::paint(g, px, py, w);
    paintPotion(g, px, py, w);
}

int MainMaterial::menuKind() const { return ItemMenu::MATERIAL; }

// The stack's own ID, numPotion and LvUpgrade stay untouched, so the painted name joins the
// template's name with this stack's level.
void MainMaterial::takeTemplate(const MainMaterial& tem) {
    name = tem.name;
    typeMaterial = tem.typeMaterial;
    idIcon = tem.idIcon;
    price = tem.price;
    priceRuby = tem.priceRuby;
    isTrade = tem.isTrade;
    namepaint = paintedName(name, LvUpgrade);
    isUpdateTem = true;
    vecInfo.removeAllElements();
    info = tem.info;
    setInfoPotion(info);
}

void MainMaterial::CheckAddDataTemplate() {
    // The callback returns false while the template is still unknown and true once the stack has
    // been filled in. Templates are keyed by the id written as decimal text.
    OnDemand::arrive(vecMaterialDonotData, [](const std::shared_ptr<MainMaterial>& stack) {
        const auto tem = hashMaterialTem.get(std::to_string(stack->ID));
        if (!tem) return false;
        stack->takeTemplate(*tem);
        return true;
    });
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void MainMaterial::resetStatics() { vecMaterialDonotData = {}; }

CORVESSA_STATIC_RESET(MainMaterial);
