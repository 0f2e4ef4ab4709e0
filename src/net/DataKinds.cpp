/*
 * Keeps two lookup tables, one for data-sync kinds and one for template kinds, that say by name
 * which handler a kind belongs to. The rows are fixed when the single instance is built; the
 * routes come later, when install empties both tables and calls the registrars one after another.
 * Each registrar gets this same object and adds its handlers through route or routeTemplate, so
 * install has to run before replies are looked up.
 */
#include "net/DataKinds.h"

#include "net/GlobalService.h"

namespace {

using G = GlobalService;

// The kinds outside 2..31 and the kinds 14, 16, 20 and 24 carry nothing the client reads.
std::vector<RouteTable<DataKinds::Handler>::Row> dataRows() {
    // A handler name may stand in several rows: DATA_POTION and DATA_POTION_CLAN both name
    // Get_Potion_Tem, so a name alone does not identify a kind.
    return {
        {G::DATA_NAME_ATTRIBUTES, "DATA_NAME_ATTRIBUTES", "Get_Name_Attributes"},
        {G::DATA_SKILL, "DATA_SKILL", "Get_Skill_Player"},
        {G::DATA_LOCK_MAP, "DATA_LOCK_MAP", "lockMaps"},
        {G::DATA_CHAR_PART, "DATA_CHAR_PART", "Get_Data_Char_Part"},
        {G::DATA_NAME_MAP, "DATA_NAME_MAP", "Get_Data_Name_Map"},
        {G::DATA_NAME_POTION_QUEST, "DATA_NAME_POTION_QUEST", "Get_Data_Name_Potion_Quest"},
        {G::DATA_SELL_SHOP, "DATA_SELL_SHOP", "sellPrices"},
        {G::DATA_ITEM_MAP, "DATA_ITEM_MAP", "Get_Data_Item_Map"},
        {G::DATA_MAP_LANG, "DATA_MAP_LANG", "mapLanguages"},
        {G::DATA_MATERIAL, "DATA_MATERIAL", "materials"},
        {G::DATA_UPGRADE, "DATA_UPGRADE", "Get_Data_Upgrade"},
        {G::DATA_SEA, "DATA_SEA", "seaRows"},
        {G::DATA_MONSTER, "DATA_MONSTER", "Get_Monster_Tem"},
        {G::DATA_CLOCK_SERVER, "DATA_CLOCK_SERVER", "serverClock"},
        {G::DATA_POTION_CLAN, "DATA_POTION_CLAN", "Get_Potion_Tem"},
        {G::DATA_TILE_CUONGHOA, "DATA_TILE_CUONGHOA", "upgradeTiles"},
        {G::DATA_END_TT, "DATA_END_TT", "ageBand"},
        {G::DATA_OFF_NAME, "DATA_OFF_NAME", "nameDisplay"},
        {G::DATA_PART_IMAGE_NEW, "DATA_PART_IMAGE_NEW", "Get_Data_Char_Part"},
        {G::DATA_POTION, "DATA_POTION", "Get_Potion_Tem"},
        {G::DATA_ATTRI_KICH_AN, "DATA_ATTRI_KICH_AN", "specialAttackTexts"},
        {G::IS_CHIEM_DAO, "IS_CHIEM_DAO", "islandCapture"},
        {G::UPDATE_DATA_POTION, "UPDATE_DATA_POTION", "Update_Potion_Tem"},
        {G::UP_DATE_DATA_POTION_CLAN, "UP_DATE_DATA_POTION_CLAN", "Update_Potion_Tem"},
        {G::UP_DATE_DATA_SKILL, "UP_DATE_DATA_SKILL", "effectTexts"},
        {G::DATA_EFF_HAIR, "DATA_EFF_HAIR", "hairEffects"},
    };
}

// The constant column names what asks for the template.
std::vector<RouteTable<DataKinds::TemplateHandler>::Row> templateRows() {
    return {
        {1, "MainMonster.getCatalogyMonster", "LoadDataMonTemplate"},
        {4, "Potion.getTemplatePotion", "LoadDataPotionTemplate"},
        {96, "MainItem.getDataKichAn", "kichAnText"},
        {97, "Plash.getPlashData", "readDataPlash"},
        {98, "LoadMap.get_Item", "load_Table_Map"},
    };
}

}  // namespace

DataKinds::DataKinds() : data("Data kind", dataRows()), templates("Template kind", templateRows()) {}

// Built on the first call, so the tables exist however early another static initializer asks for
// them.
DataKinds& DataKinds::gI() {
    static DataKinds me;
    return me;
}

// Clearing first means a second install keeps nothing of the first. If a registrar throws, the
// routes added before it stay and the later registrars do not run.
void DataKinds::install(const std::vector<Registrar>& registrars) {
    data.clear();
    templates.clear();
    for (Registrar r : registrars) {
        if (r) r(*this);
    }
}
