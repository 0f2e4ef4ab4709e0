#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/mVector.h"
#include "items/MainItem.h"

// A workshop material (typeObject 7): upgrade, split, luck and protection stones. The same
// class is the template of a material id, kept in MainItem::hashMaterialTem.
class MainMaterial : public MainItem {
public:
    static constexpr int8_t CATEGORY = 7;
    static constexpr int8_t MATERIAL_UPGRADE = 0;
    static constexpr int8_t MATERIAL_SPLIT = 1;
    static constexpr int8_t MATERIAL_LUCKY = 2;
    static constexpr int8_t MATERIAL_PROTECT = 3;
    static constexpr int8_t MATERIAL_LUCKY_VIP = 4;
    static constexpr int8_t MATERIAL_PROTECT_VER_2 = 7;

    // A stack whose template has not arrived: only its id and count, completed on arrival.
    bool isUpdateTem = true;
    // Stacks waiting for the material templates.
    static mVector<std::shared_ptr<MainMaterial>> vecMaterialDonotData;

    // A template.
    MainMaterial(int16_t id, const std::string& name, int8_t kind, int16_t iconId, int price, int16_t ruby,
                 int8_t tradable);
    // A stack.
    MainMaterial(int8_t category, int16_t id, const std::string& name, int8_t kind, int16_t iconId, int16_t count,
                 int price, int16_t ruby, int8_t tradable);
    // A stack waiting for its template.
    MainMaterial(int16_t id, int16_t count);

    // The kind's description text.
    void getInfo();
    bool canSell() const;
    bool getStar() override { return typeMaterial == MATERIAL_LUCKY || typeMaterial == MATERIAL_LUCKY_VIP; }
    std::shared_ptr<MainImage> getImage() override;
    void paint(mGraphics& g, int x, int y, int w) override;
    int menuKind() const override;
    // Takes the template's data, its description lines and the painted name.
    void takeTemplate(const MainMaterial& tem);
    // Completes the waiting stacks whose template is now known.
    static void CheckAddDataTemplate();

    static void resetStatics();
};
