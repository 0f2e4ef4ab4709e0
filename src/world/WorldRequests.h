#pragma once

#include <cstdint>
#include <string>

#include "net/GlobalService.h"

// The world, movement, combat and character requests: one method per request, built through the
// Request builder with the rules GlobalService states. The family extends the builder, so its
// connection and generic requests and its constants are reached by this name as well.
class WorldRequests : public GlobalService {
public:
    // Display kinds of Paint_Client.
    static constexpr int8_t PAINT_HAT = 0;
    static constexpr int8_t PAINT_WEAPON_FASHION = 1;

    // OBJ_MOVE 1: x, y.
    static void Obj_Move(int x, int y);
    // PLAYER_FIRE 2: skill id, target category, count, target ids. An empty list sends
    // nothing.
    static void Player_Fire(int idSkill, int typeTarget, const IdList& targets);
    // BUFF 20: as Player_Fire, but sent with no target too.
    static void Buff(int idSkill, int typeTarget, const IdList& targets);
    // MONSTER_INFO 4 and CHAR_INFO -5: the object's id.
    static void monster_info(int id);
    static void char_info(int id);
    // PLAYER_REVICE 6: revive type.
    static void Player_Revice(int type);
    // AUTO_REVICE -71: type (1).
    static void Auto_revice(int type);
    // GHOST -55: hotkey index.
    static void ghost(int index);
    // GET_ITEM_MAP 12: item id, item category.
    static void Get_Item_Map(int id, int typeObject);
    // PK 14: fight mode, action.
    static void Set_PK(int typePK, int action);
    // UPDATE_PK_POINT -45, empty.
    static void Update_Pk_Point();
    // CHANGE_MAP 0: the current map id, ReadMessenge::actionChangeMap.
    static void changeMapOk(int idMap, int actionChangeMap);
    // OK_CHANGE_MAP_LINK 30, empty.
    static void OkChangeMapLink();
    // NEXT_MAP 34: map id.
    static void NextMap(int idMap);
    // STATUS_AREA 23: type (0), zone.
    static void Select_Area(int type, int area);
    // NUM_PLAYER_MAP -70, empty.
    static void Update_Num_Player_Map();
    // CHECK_PLAYER_IN_MAP 46: the id of every player (category 0) of the list, in order.
    static void checkPlayInMap(const ObjectList& objects);
    // EXIT_VIEW -43, empty.
    static void Exit_View();
    // GET_XP_MAP_TRAIN 9: type.
    static void Get_Xp_Map_Train(int type);
    // SKILL_PLAYER_MAP_TRAIN 22: player id.
    static void List_Skill_Map_Train(int idPlayer);
    // RAMPART -72: type, key.
    static void Rampart(int type, int key);
    // CHECK_LIST_PHO_BANG -74: type, ReadMessenge::IDDialogPhoBang.
    static void Check_List_Pho_Bang(int type);
    // PAINT_CLIENT 43: display kind, chosen value.
    static void Paint_Client(int kind, int value);
    // ADD_POINT_ATTRIBUTE -16: attribute index, points.
    static void Add_Point_Attribute(int index, int points);
    // ADD_POINT_SKILL -17: skill position, points.
    static void Add_Point_Skill(int index, int points);
    // ONE_POINT_MAX_LEVEL 49: action (0), attribute id.
    static void One_Point_Max_Level(int action, int id);

    WorldRequests() = delete;
};
