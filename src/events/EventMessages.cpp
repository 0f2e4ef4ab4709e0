/*
 * Reads the event messages of the server and turns them into dialogs, achievement states and tree
 * timers. registerRoutes ties the commands to their handlers, and each handler takes its fields
 * from the message's reader in wire order. New dialogs are shown by placing them in the current or
 * sub-dialog slot of CanvasScreens. The two decoration dialogs are also kept in slots of their
 * own, so that value updates and later openings reuse the same object. Messages that name an
 * unknown row or object, or carry too short a slot, are logged and dropped.
 */
#include "events/EventMessages.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/ClientDiagnostics.h"
#include "base/myReader.h"
#include "engine/MotherCanvas.h"
#include "events/DiceMessages.h"
#include "events/InfoArchi.h"
#include "events/MsgArchiDaily.h"
#include "events/MsgDialogEvent.h"
#include "events/MsgDialogTrangTri.h"
#include "events/MsgGiftLogin.h"
#include "events/WheelMessages.h"
#include "items/MainItem.h"
#include "net/Cmd_Message.h"
#include "ui/CanvasScreens.h"
#include "world/MainObject.h"

void EventMessages::daily_Bonus(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const std::string title = dis.readUTF();
    const std::string caption = dis.readUTF();
    const auto cells = MsgGiftLogin::readCells(dis);
    auto dialog = std::make_shared<MsgGiftLogin>();
    // The daily gift has no box item behind it, hence the null last argument; Potion_Choice passes
    // one.
    dialog->setinfoShow_GiftLogin(MsgGiftLogin::TYPE_DAILY_GIFT, title, "", cells, 0, caption, nullptr);
    CanvasScreens::currentDialog = dialog;
}

void EventMessages::Potion_Choice(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const std::string title = dis.readUTF();
    const std::string caption = dis.readUTF();
    const auto cells = MsgGiftLogin::readCells(dis);
    // The box's id and category follow the cells on the wire, so the cells must be read before the
    // item can be built.
    const int16_t boxId = dis.readShort();
    const int8_t boxCategory = dis.readByte();
    auto box = std::make_shared<MainItem>(boxCategory, static_cast<int16_t>(-1), boxId);
    box->name = title;
    auto dialog = std::make_shared<MsgGiftLogin>();
    dialog->setinfoShow_GiftLogin(MsgGiftLogin::TYPE_BOX_CHOICE, title, "", cells, 0, caption, box);
    // Goes in the sub-dialog slot, so the current dialog stays set, whereas the daily bonus
    // replaces it.
    CanvasScreens::subDialog = dialog;
}

namespace {

// The smallest achievement row: two empty texts, two ints, a short and a byte.
constexpr int kArchiRowBytes = 2 + 2 + 4 + 4 + 2 + 1;

}  // namespace

void EventMessages::Archi_Daily(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t op = dis.readByte();
    if (op == 0) {
        const std::string title = dis.readUTF();
        // The row minimum comes to 15 bytes, so a count of 4 stands for at least 60 bytes of rows.
        const int n = dis.checkCount(dis.readByte(), kArchiRowBytes, "achievement rows");
        MsgArchiDaily::Rows rows;
        for (int i = 0; i < n; ++i) {
            const std::string name = dis.readUTF();
            const std::string info = dis.readUTF();
            const int cur = dis.readInt();
            const int max = dis.readInt();
            const int16_t icon = dis.readShort();
            const int8_t state = dis.readByte();
            rows.addElement(std::make_shared<InfoArchi>(name, info, cur, max, icon, state));
        }
        auto dialog = std::make_shared<MsgArchiDaily>();
        dialog->setinfo(title, rows);
        CanvasScreens::subDialog = dialog;
    } else if (op == 1) {
        const int index = dis.readByte();
        const int8_t state = dis.readByte();
        // The static list, not the open dialog, holds the rows, so a new state is stored even when
        // another dialog is showing.
        auto& rows = MsgArchiDaily::vecArchi;
        // The index byte is signed: with 3 rows, 0 to 2 are accepted, while -1 and 3 are logged
        // and dropped.
        if (index < 0 || index >= rows.size() || !rows.elementAt(index)) {
            ClientDiagnostics::LogDropped("Achievements: no row " + std::to_string(index) + " of " +
                                          std::to_string(rows.size()) + "; dropped");
            return;
        }
        rows.elementAt(index)->typeReward = state;
        // The open dialog offers the claim only while its chosen row can still be claimed.
        if (const auto open = std::dynamic_pointer_cast<MsgArchiDaily>(CanvasScreens::subDialog)) open->getCmd();
    }
}

namespace {

// The server closes a decoration picture as its own close command does: the current dialog
// and the sub-dialog both end, whatever they are.
void closeDecoration() { CanvasScreens::end_Dialog(); }

// Shared by both decoration commands. The op is the first byte in cmdEvent but the second in
// ReadEventTrangTri, after the kind.
constexpr int8_t kOpClose = 1;
constexpr int8_t kOpValues = 2;
constexpr int8_t kOpOpen = 3;

}  // namespace

void EventMessages::cmdEvent(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t op = dis.readByte();
    // A reference to the slot itself, so assigning a new dialog below also stores it for later
    // messages.
    auto& dialog = CanvasScreens::EventDialog;
    if (op == kOpClose) {
        closeDecoration();
    } else if (op == kOpValues) {
        const int n = dis.checkCount(dis.readByte(), 1, "decoration values");
        std::vector<int8_t> values;
        for (int i = 0; i < n; ++i) values.push_back(dis.readByte());
        // Values may come before the dialog was ever opened. It is then created and set up first,
        // but not shown; only the open op puts it in the sub-dialog slot.
        if (!dialog) {
            dialog = std::make_shared<MsgDialogEvent>();
            dialog->setInfoMerryCM();
        }
        dialog->updateDataCM(values);
    } else if (op == kOpOpen) {
        if (!dialog) dialog = std::make_shared<MsgDialogEvent>();
        // Runs for a kept dialog as well, so each opening sets it up again.
        dialog->setInfoMerryCM();
        CanvasScreens::subDialog = dialog;
    }
}

void EventMessages::ReadEventTrangTri(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int8_t kind = dis.readByte();
    const int8_t op = dis.readByte();
    auto& dialog = CanvasScreens::TrangTriDialog;
    if (op == kOpClose) {
        closeDecoration();
    } else if (op == kOpValues) {
        // Each entry takes 3 bytes: a short id and a byte count.
        const int n = dis.checkCount(dis.readByte(), 3, "decoration counts");
        std::vector<int16_t> ids;
        std::vector<int> counts;
        for (int i = 0; i < n; ++i) {
            ids.push_back(dis.readShort());
            counts.push_back(dis.readByte());
        }
        // The kind matters only when the dialog is created here; one already kept is used as it
        // is.
        if (!dialog) dialog = std::make_shared<MsgDialogTrangTri>(kind);
        // Counts mean something only once the slots have come.
        if (!dialog->mpos.empty()) dialog->updateDataTrangTri(ids, counts);
    } else if (op == kOpOpen) {
        const int n = dis.checkCount(dis.readShort(), 2, "decoration slots");
        std::vector<std::vector<int16_t>> slots;
        for (int i = 0; i < n; ++i) {
            const int m = dis.checkCount(dis.readShort(), 2, "decoration slot fields");
            std::vector<int16_t> slot;
            for (int j = 0; j < m; ++j) slot.push_back(dis.readShort());
            // The label's shift is sent only for a slot that needs more than one ornament.
            const bool counted = m > MsgDialogTrangTri::NEED && slot[MsgDialogTrangTri::NEED] > 1;
            // A slot needing one ornament may end right after its NEED field; one needing more
            // must bring all SLOT_FIELDS. A slot too short to hold NEED fails the test below as
            // well.
            const int needed = counted ? MsgDialogTrangTri::SLOT_FIELDS : MsgDialogTrangTri::NEED + 1;
            if (m < needed) {
                ClientDiagnostics::LogDropped("Decoration: slot " + std::to_string(i) + " has " + std::to_string(m) +
                                              " fields, fewer than " + std::to_string(needed) + "; dropped");
                // One short slot abandons the whole message before the dialog is touched, so the
                // slots it had before stay.
                return;
            }
            // Pads a short slot with zeros so that every field up to SLOT_FIELDS can be indexed. A
            // longer slot keeps its extra fields, since the size never shrinks.
            slot.resize(std::max<size_t>(slot.size(), MsgDialogTrangTri::SLOT_FIELDS), 0);
            slots.push_back(std::move(slot));
        }
        if (!dialog) dialog = std::make_shared<MsgDialogTrangTri>(kind);
        // The slots go in before the dialog is shown, and from then on count updates have
        // something to apply to.
        dialog->setInfoTrangTri(slots);
        CanvasScreens::subDialog = dialog;
    }
}

void EventMessages::ReadTrongCay(const std::shared_ptr<Message>& msg) {
    myReader& dis = *msg->dis;
    const int16_t id = dis.readShort();
    const int8_t kind = dis.readByte();
    const int16_t seconds = dis.readShort();
    const int8_t state = dis.readByte();
    // Id and kind together pick the object. A tree that is not found loses this timer, as nothing
    // is kept for later.
    const auto tree = MainObject::get_Object(id, kind);
    if (!tree) {
        ClientDiagnostics::LogDropped("Tree timer: no object " + std::to_string(id) + " of kind " +
                                      std::to_string(kind) + "; dropped");
        return;
    }
    tree->timeLeft = seconds;
    tree->state = state;
    // The countdown steps on the frame clock, so it starts from it.
    tree->timeBegin = MotherCanvas::timeNow;
}

// EVENT goes to the dice handler, and the wheel adds its own routes to the same dispatcher, so
// this one call covers all three classes.
void EventMessages::registerRoutes(GlobalMessageHandler& d) {
    CORVESSA_ROUTE(d, DAILY_LOGIN, EventMessages, daily_Bonus);
    CORVESSA_ROUTE(d, USE_ITEM_SELECT_ONE_ON_MORE, EventMessages, Potion_Choice);
    CORVESSA_ROUTE(d, TRONG_CAY, EventMessages, ReadTrongCay);
    CORVESSA_ROUTE(d, ARCHI_DAILY, EventMessages, Archi_Daily);
    CORVESSA_ROUTE(d, CMD_EVENT, EventMessages, cmdEvent);
    CORVESSA_ROUTE(d, TRANG_TRI, EventMessages, ReadEventTrangTri);
    CORVESSA_ROUTE(d, EVENT, DiceMessages, Event);
    WheelMessages::registerRoutes(d);
}
