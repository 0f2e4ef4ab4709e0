#include "items/MainQuest.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/ByteArrayInputStream.h"
#include "base/DataInputStream.h"
#include "items/DataQuest.h"
#include "net/GlobalService.h"
#include "scene/LoadMap.h"
#include "ui/text/T.h"
#include "world/MainMonster.h"
#include "world/Player.h"
#include "world/TableBlob.h"

std::string MainQuest::getMainSub() const {
    switch (typeMainSub) {
        case MAIN: return T::main;
        case SUB: return T::sub;
        case REPEAT: return T::replay;
        case CLAN: return T::Qclan;
        default: return "";
    }
}

std::string MainQuest::progressText() {
    std::string text;
    const bool mainOrSide = typeMainSub == MAIN || typeMainSub == SUB;
    bool first = true;
    for (const auto& goal : vecTypeQuest) {
        if (!goal || (goal->typeQuest != DataQuest::KILL && goal->typeQuest != DataQuest::COLLECT)) continue;
        if (statusQuest == FINISHED) {
            text += "\n " + T::daHoanthanh + "\n " + T::traNvtai + strNPC_Map;
            break;
        }
        if (first) {
            if (mainOrSide) text += "(" + LoadMap::getNameMap(idMapHelp) + ")";
            text += "\n " + T::mucdoHoanthanh;
            first = false;
        }
        if (goal->typeQuest == DataQuest::KILL && goal->nameItem.empty()) goal->loadNameAgain();
        text += "\n  " + goal->nameItem + ": " + std::to_string(goal->numCur) + "/" + std::to_string(goal->numMax);
    }
    return text;
}

void MainQuest::beginQuest(int idNpc) { (void)idNpc; }

namespace {

// The first collect objective of that item still short of its count; null when none.
std::shared_ptr<DataQuest> openCollect(const MainQuest& quest, int idItem) {
    for (const auto& goal : quest.vecTypeQuest) {
        if (goal && goal->typeQuest == DataQuest::COLLECT && goal->IDItem == idItem && goal->numCur < goal->numMax) {
            return goal;
        }
    }
    return nullptr;
}

}  // namespace

void MainQuest::updateDataQuestGetPotion(int idItem) {
    if (!Player::vecQuest) return;
    std::shared_ptr<MainQuest> chosen;
    for (const auto& quest : *Player::vecQuest) {
        if (!quest || quest->statusQuest != RUNNING) continue;
        if (chosen && quest->typeMainSub > chosen->typeMainSub) continue;
        if (!openCollect(*quest, idItem)) continue;
        chosen = quest;
        if (quest->typeMainSub == SUB) break;
    }
    if (!chosen) return;
    if (const auto goal = openCollect(*chosen, idItem)) ++goal->numCur;
}

std::shared_ptr<MainQuest> MainQuest::getQuest(int id, const mVector<std::shared_ptr<MainQuest>>& list) {
    for (const auto& q : list) {
        if (q && q->ID == id) return q;
    }
    return nullptr;
}

namespace {

bool isOpenKill(const DataQuest& goal, int templateId) {
    return goal.typeQuest == DataQuest::KILL && goal.IDItem == templateId && goal.numCur < goal.numMax;
}

}  // namespace

void MainQuest::updateDataQuestKillMon(int16_t monsterId) {
    const auto monster = std::dynamic_pointer_cast<MainMonster>(MainObject::get_Object(monsterId, MainObject::CAT_MONSTER));
    if (!monster || !Player::vecQuest) return;
    const int templateId = monster->idCatMonster;
    std::shared_ptr<MainQuest> chosen;
    for (const auto& q : *Player::vecQuest) {
        if (!q || q->statusQuest != RUNNING) continue;
        const bool match = std::any_of(q->vecTypeQuest.begin(), q->vecTypeQuest.end(),
                                       [&](const auto& goal) { return goal && isOpenKill(*goal, templateId); });
        if (!match) continue;
        chosen = q;
        if (q->typeMainSub == SUB) break;
    }
    if (!chosen) return;
    for (const auto& goal : chosen->vecTypeQuest) {
        if (goal && isOpenKill(*goal, templateId)) ++goal->numCur;
    }
}

sbyteArray MainQuest::dataNamePotionQuest;

void MainQuest::LoadNamePotionQuest(DataInputStream* dis, bool isSave) {
    if (!dis) {
        DataQuest::isAskNameItemQuest = true;
        GlobalService::get_DATA(GlobalService::DATA_NAME_POTION_QUEST);
        return;
    }
    // The names are read before the version is taken: a table cut short must not leave a
    // version behind that names it.
    sbyteArray all = newSbyteArray(static_cast<size_t>(std::max(0, dis->available())));
    if (!all->empty()) dis->read(all);
    DataInputStream in{ByteArrayInputStream(all)};
    const int n = in.r.checkCount(in.readShort(), 2, "quest-item names");
    std::vector<std::string> names;
    names.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) names.push_back(in.readUTF());
    if (in.available() != 2) throw std::runtime_error("quest-item names do not end in their version");
    DataInputStream framed{ByteArrayInputStream(all)};
    dataNamePotionQuest =
        TableBlob::readVersionLast(framed, isSave, GlobalService::VerNamePotionQuest, "VerdataNamePotionquest");
    DataQuest::setNameItemQuest(std::move(names));
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void MainQuest::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
    dataNamePotionQuest = {};
}

CORVESSA_STATIC_RESET(MainQuest);
