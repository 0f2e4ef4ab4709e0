#include "items/DataQuest.h"

#include <algorithm>
#include <utility>

#include "base/OnDemand.h"
#include "net/GlobalService.h"

namespace {

std::vector<std::string> standIns() { return {"aa", "bb", "cc", "dd", "ee", "ff", "gg", "hh", "jj"}; }

}  // namespace

std::vector<std::string> DataQuest::nameItemQuest = standIns();
bool DataQuest::isLoadNameItemQuest = false;
bool DataQuest::isAskNameItemQuest = false;
mVector<std::shared_ptr<DataQuest>> DataQuest::vecDataQuestDonotName;

DataQuest::DataQuest(int8_t kind) : typeQuest(kind) {}

void DataQuest::SetDataQuest(int16_t id, int16_t required, int16_t current) {
    IDItem = id;
    numMax = required;
    // Progress is capped at the goal: required 5 and current 8 store 5.
    numCur = std::min(required, current);
    if (typeQuest != COLLECT) return;
    nameItem = getNameItemQuest(id);
    if (!isLoadNameItemQuest) OnDemand::park(vecDataQuestDonotName, weak_from_this().lock());
}

void DataQuest::loadNameAgain() {}

std::string DataQuest::getNameItemQuest(int id) {
    OnDemand::whole(isLoadNameItemQuest, isAskNameItemQuest,
                    [] { GlobalService::get_DATA(GlobalService::DATA_NAME_POTION_QUEST); });
    // The id comes from the server.
    if (id < 0 || static_cast<size_t>(id) >= nameItemQuest.size()) return "";
    return nameItemQuest[static_cast<size_t>(id)];
}

void DataQuest::setNameItemQuest(std::vector<std::string> names) {
    nameItemQuest = std::move(names);
    // The flags are settled before the waiting list is walked, because the callback goes back
    // through getNameItemQuest, which hands them to OnDemand::whole.
    isLoadNameItemQuest = true;
    isAskNameItemQuest = false;
    OnDemand::arrive(vecDataQuestDonotName, [](const std::shared_ptr<DataQuest>& goal) {
        goal->nameItem = getNameItemQuest(goal->IDItem);
        return true;
    });
}

// Static state: every field back to its start value.
#include "base/StaticState.h"

void DataQuest::resetStatics() {
    nameItemQuest = standIns();
    isLoadNameItemQuest = false;
    isAskNameItemQuest = false;
    vecDataQuestDonotName = {};
}

CORVESSA_STATIC_RESET(DataQuest);
