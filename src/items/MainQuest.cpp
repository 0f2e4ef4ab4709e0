#include "items/MainQuest.h"

#include "account/TableBlob.h"
#include "base/DataInputStream.h"
#include "net/GlobalService.h"

sbyteArray MainQuest::dataNamePotionQuest;

void MainQuest::LoadNamePotionQuest(DataInputStream* dis, bool isSave) {
    if (!dis) {
        GlobalService::get_DATA(GlobalService::DATA_NAME_POTION_QUEST);
        return;
    }
    dataNamePotionQuest = TableBlob::readVersionLast(*dis, isSave, GlobalService::VerNamePotionQuest, "VerdataNamePotionquest");
}
