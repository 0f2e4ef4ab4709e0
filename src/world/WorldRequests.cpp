/*
 * Turns each world request into one message: a Request is opened with a name and a command, its
 * fields are appended in call order, and send() ends the chain. That order is the layout the
 * header lists for each command, so reordering calls changes the message. The methods keep no
 * state of their own. Attacks and buffs share one helper, and requests without fields go through
 * sendEmpty.
 */
#include "world/WorldRequests.h"

#include "net/ReadMessenge.h"
#include "net/Request.h"

namespace {

// Shared body of Player_Fire and Buff. Targets {7, 9} give skill id, category, count 2, then 7 and
// 9. An absent list and an empty one differ: the absent list is reported through fail and still
// reaches send(), while an empty one with needsTarget set returns before it.
void skillRequest(const char* name, int command, int idSkill, int typeTarget, const Request::IdList& targets,
                  bool needsTarget) {
    Request r(name, command);
    r.shortv("skill id", idSkill).byte("target category", typeTarget);
    if (!targets) {
        r.fail("target list", "is absent");
    } else {
        // An attack on nobody is simply not made.
        if (needsTarget && targets->empty()) return;
        // The count goes ahead of the ids and comes from the same list, so the two agree; for an
        // empty buff list it is 0 and no id follows.
        r.count("target count", targets->size());
        for (int id : *targets) r.shortv("target id", id);
    }
    r.send();
}

}  // namespace

void WorldRequests::Obj_Move(int x, int y) { Request("Obj_Move", OBJ_MOVE).shortv("x", x).shortv("y", y).send(); }

void WorldRequests::Player_Fire(int idSkill, int typeTarget, const IdList& targets) {
    skillRequest("Player_Fire", PLAYER_FIRE, idSkill, typeTarget, targets, true);
}

// Passing false for needsTarget lets an empty list through.
void WorldRequests::Buff(int idSkill, int typeTarget, const IdList& targets) {
    skillRequest("Buff", BUFF, idSkill, typeTarget, targets, false);
}

void WorldRequests::monster_info(int id) { Request("monster_info", MONSTER_INFO).shortv("monster id", id).send(); }

void WorldRequests::char_info(int id) { Request("char_info", CHAR_INFO).shortv("player id", id).send(); }

void WorldRequests::Player_Revice(int type) { Request("Player_Revice", PLAYER_REVICE).code(type).send(); }

void WorldRequests::Auto_revice(int type) { Request("Auto_revice", AUTO_REVICE).code(type).send(); }

void WorldRequests::ghost(int index) { Request("ghost", GHOST).byte("hotkey index", index).send(); }

void WorldRequests::Get_Item_Map(int id, int typeObject) {
    Request("Get_Item_Map", GET_ITEM_MAP).shortv("item id", id).byte("item category", typeObject).send();
}

void WorldRequests::Set_PK(int typePK, int action) { Request("Set_PK", PK).code(typePK).code(action).send(); }

void WorldRequests::Update_Pk_Point() { Request::sendEmpty("Update_Pk_Point", UPDATE_PK_POINT); }

void WorldRequests::changeMapOk(int idMap, int actionChangeMap) {
    Request("changeMapOk", CHANGE_MAP).shortv("map id", idMap).code(actionChangeMap).send();
}

void WorldRequests::OkChangeMapLink() { Request::sendEmpty("OkChangeMapLink", OK_CHANGE_MAP_LINK); }

void WorldRequests::NextMap(int idMap) { Request("NextMap", NEXT_MAP).shortv("map id", idMap).send(); }

void WorldRequests::Select_Area(int type, int area) {
    Request("Select_Area", STATUS_AREA).code(type).byte("zone", area).send();
}

void WorldRequests::Update_Num_Player_Map() { Request::sendEmpty("Update_Num_Player_Map", NUM_PLAYER_MAP); }

// Writes no count, just the ids back to back: objects 5, 8 and 9 with categories 0, 1 and 0 give 5
// and 9. A list without players still sends the request, with no ids in it.
void WorldRequests::checkPlayInMap(const ObjectList& objects) {
    Request r("checkPlayInMap", CHECK_PLAYER_IN_MAP);
    if (!objects) r.fail("object list", "is absent");
    // fail does not leave this method, so the loop needs its own guard against dereferencing an
    // absent list.
    if (objects) {
        for (const auto& o : *objects) {
            if (o.typeObject == 0) r.shortv("player id", o.ID);
        }
    }
    r.send();
}

void WorldRequests::Exit_View() { Request::sendEmpty("Exit_View", EXIT_VIEW); }

void WorldRequests::Get_Xp_Map_Train(int type) { Request("Get_Xp_Map_Train", GET_XP_MAP_TRAIN).code(type).send(); }

void WorldRequests::List_Skill_Map_Train(int idPlayer) {
    Request("List_Skill_Map_Train", SKILL_PLAYER_MAP_TRAIN).shortv("player id", idPlayer).send();
}

void WorldRequests::Rampart(int type, int key) { Request("Rampart", RAMPART).code(type).code(key).send(); }

// The dialog id is not a parameter: it is read from ReadMessenge at the moment of the call, so it
// must already hold the dialog being answered.
void WorldRequests::Check_List_Pho_Bang(int type) {
    Request("Check_List_Pho_Bang", CHECK_LIST_PHO_BANG)
        .code(type)
        .shortv("dungeon dialog id", ReadMessenge::IDDialogPhoBang)
        .send();
}

void WorldRequests::Paint_Client(int kind, int value) {
    Request("Paint_Client", PAINT_CLIENT).code(kind).byte("chosen value", value).send();
}

void WorldRequests::Add_Point_Attribute(int index, int points) {
    Request("Add_Point_Attribute", ADD_POINT_ATTRIBUTE).byte("attribute index", index).shortv("points", points).send();
}

// The position is written as a short, whereas Add_Point_Attribute writes its index as a byte.
void WorldRequests::Add_Point_Skill(int index, int points) {
    Request("Add_Point_Skill", ADD_POINT_SKILL).shortv("skill position", index).shortv("points", points).send();
}

void WorldRequests::One_Point_Max_Level(int action, int id) {
    Request("One_Point_Max_Level", ONE_POINT_MAX_LEVEL).code(action).shortv("attribute id", id).send();
}
