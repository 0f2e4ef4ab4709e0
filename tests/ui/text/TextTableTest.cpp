/*
 * Checks the Vietnamese and English text tables, which share one set of static fields in T:
 * T::loadT and T_E::loadT_E overwrite the same strings and lists. A table of pointers built from
 * the T_FIELDS macro lets the tests walk over the fields without naming them. To compare
 * languages, a test loads one, copies its texts or sizes, loads the other and compares. Because
 * the fields are global, a test loads the language it needs before reading. The last fixture adds
 * a temporary configuration file, as the welcome text contains a configurable address.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/CommandLine.h"
#include "platform/DataFolder.h"
#include "base/ClientConfig.h"
#include "support/TempDir.h"
#include "ui/text/T.h"
#include "ui/text/T_E.h"

namespace {

using Texts = std::vector<std::string>;
using TextLists = std::vector<std::vector<std::string>>;

// The order of the enumerators counts: the field order test compares kinds with <, so Text must
// stay lower than List, and List lower than Lists.
enum class Kind { Text, List, Lists };

// One row per field of the table, in declaration order, built from the same list as the class.
struct Field {
    const char* name;
    Kind kind;
    // One of the three pointers is set, the one that matches kind; the other two are null, and the
    // helpers below test the pointers rather than kind. They lead to the static fields themselves,
    // so reading through them gives the language loaded last.
    std::string* text;
    Texts* list;
    TextLists* lists;
};

const std::vector<Field>& allFields() {
// A row macro turns a field name into its spelling, by #n, and its address, by &T::n, so name and
// pointer cannot drift apart. A field added to T_FIELDS joins the tests that walk this table
// without further edits, apart from the counts and positions pinned below.
#define TEXT_ROW(n) Field{#n, Kind::Text, &T::n, nullptr, nullptr},
#define LIST_ROW(n) Field{#n, Kind::List, nullptr, &T::n, nullptr},
#define LISTS_ROW(n) Field{#n, Kind::Lists, nullptr, nullptr, &T::n},
    // Built at the first call and kept. Loading a language changes the contents of the fields but
    // not their addresses, so the pointers stay valid.
    static const std::vector<Field> fields = {T_FIELDS(TEXT_ROW, LIST_ROW, LISTS_ROW)};
#undef TEXT_ROW
#undef LIST_ROW
#undef LISTS_ROW
    return fields;
}

// Empties what the pointers lead to; the field table itself stays as it is.
void clearAll() {
    for (const Field& f : allFields()) {
        if (f.text) f.text->clear();
        if (f.list) f.list->clear();
        if (f.lists) f.lists->clear();
    }
}

enum class Language { Vietnamese, English };

// Both branches write into the fields of T, as there is no second set for English. Whatever was
// loaded before is gone afterwards, so anything needed from it has to be copied first, with
// snapshot or listSizes.
void load(Language language) {
    if (language == Language::English)
        T_E::loadT_E();
    else
        T::loadT();
}

// Every text of the table under a key of its own: "close", "mHelp[3]", "mHair[1][0]".
std::map<std::string, std::string> snapshot() {
    // The strings are copied, so the map survives the next load. An empty list adds no key:
    // mHair[0] has no entries, hence the first mHair key is "mHair[1][0]". A list that is longer
    // in one language shows up as a difference in the keys.
    std::map<std::string, std::string> all;
    for (const Field& f : allFields()) {
        std::string name = f.name;
        if (f.text) all[name] = *f.text;
        if (f.list)
            for (size_t i = 0; i < f.list->size(); ++i) all[name + "[" + std::to_string(i) + "]"] = (*f.list)[i];
        if (f.lists)
            for (size_t i = 0; i < f.lists->size(); ++i)
                for (size_t j = 0; j < (*f.lists)[i].size(); ++j)
                    all[name + "[" + std::to_string(i) + "][" + std::to_string(j) + "]"] = (*f.lists)[i][j];
    }
    return all;
}

// Gives the shape of the lists without their words. A plain list gives one number; a list of lists
// gives the outer size followed by the size of each row, so mHair reads 6, 0, 2, 2, 2, 2, 2 and
// mHelpGetItem reads 3, 4, 4, 2.
std::map<std::string, std::vector<size_t>> listSizes() {
    std::map<std::string, std::vector<size_t>> sizes;
    for (const Field& f : allFields()) {
        if (f.list) sizes[f.name] = {f.list->size()};
        if (f.lists) {
            std::vector<size_t> s{f.lists->size()};
            for (const Texts& sub : *f.lists) s.push_back(sub.size());
            sizes[f.name] = s;
        }
    }
    return sizes;
}

// Collects the slot numbers of a pattern without their order, so a translation may place {1}
// before {0}. The multiset keeps repeats: "{0} and {0}" gives 0 twice and differs from a single
// {0}. Text without a slot gives an empty set.
std::multiset<int> placeholders(const std::string& text) {
    static const std::regex slot(R"(\{(\d+)\})");
    std::multiset<int> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), slot); it != std::sregex_iterator(); ++it)
        found.insert(std::stoi((*it)[1].str()));
    return found;
}

// Fills {0}, {1}, ... the way the midlet's formatter does, for checking what a pattern reads as.
std::string fill(std::string pattern, const std::vector<std::string>& values) {
    // Slots are filled in rising order, and the search resumes behind the inserted value. If the
    // value for slot 0 were itself "{0}", a search from the same place would find it again and not
    // end. A slot without a value for its number is left as it stands.
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string slot = "{" + std::to_string(i) + "}";
        for (size_t at = pattern.find(slot); at != std::string::npos; at = pattern.find(slot, at + values[i].size()))
            pattern.replace(at, slot.size(), values[i]);
    }
    return pattern;
}

// The result also becomes part of the test names below, where GoogleTest expects letters, digits
// and underscores. Anything but English is given as Vietnamese, so a third language would need a
// branch here and in load.
std::string printable(Language language) { return language == Language::English ? "English" : "Vietnamese"; }

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace that
// declares Language.
void PrintTo(Language language, std::ostream* os) { *os << printable(language); }

TEST(TextTableFields, AreDeclaredOnceInTheirOrder) {
    const auto& fields = allFields();
    size_t texts = 0, lists = 0, listsOfLists = 0;
    for (const Field& f : fields) {
        texts += f.kind == Kind::Text;
        lists += f.kind == Kind::List;
        listsOfLists += f.kind == Kind::Lists;
    }
    EXPECT_EQ(texts, 589u);
    EXPECT_EQ(lists, 35u);
    EXPECT_EQ(listsOfLists, 2u);
    // 589 texts, 35 lists and 2 lists of lists make 626. A wrong total ends the test here, before
    // the positions are compared.
    ASSERT_EQ(fields.size(), 626u);

    // Texts first, then the lists, then the lists of lists.
    EXPECT_TRUE(
        std::is_sorted(fields.begin(), fields.end(), [](const Field& a, const Field& b) { return a.kind < b.kind; }));

    std::set<std::string> names;
    for (const Field& f : fields) EXPECT_TRUE(names.insert(f.name).second) << f.name << " is listed twice";

    // name is a std::string, so the comparison with the const char* goes by characters, not by
    // address. A name that is not found gives -1, which none of the fixed indexes below equals, so
    // a renamed field fails the check.
    auto position = [&](const std::string& name) {
        auto it = std::find_if(fields.begin(), fields.end(), [&](const Field& f) { return name == f.name; });
        return it == fields.end() ? -1 : static_cast<int>(it - fields.begin());
    };
    EXPECT_EQ(position("username"), 0);
    EXPECT_EQ(position("password"), 1);
    EXPECT_EQ(position("hour"), position("day") + 1);
    EXPECT_EQ(position("minute"), position("day") + 2);
    // register and auto are C++ keywords, so the fields carry an underscore, and the lookup needs
    // it too because the names are the field spellings.
    EXPECT_EQ(position("register_"), position("nullChangeItem") + 1);
    EXPECT_EQ(position("auto_"), position("xong") + 1);
    EXPECT_EQ(position("notEnoughXuHanhTrinh"), 584);
    EXPECT_EQ(position("quickPlayUnreadable"), 586);
    EXPECT_EQ(position("reconnecting"), 588);
    // The sorted kinds give the borders: 0 to 588 are the 589 texts, 589 to 623 the 35 lists, and
    // 624 and 625 the two lists of lists.
    EXPECT_EQ(position("mTypePk"), 589);
    EXPECT_EQ(position("mInfoSpamChat"), 623);
    EXPECT_EQ(position("mHair"), 624);
    EXPECT_EQ(position("mHelpGetItem"), 625);
}

// Holds no state. Each TEST_P on it runs once per language listed in INSTANTIATE_TEST_SUITE_P and
// has to load the table itself, because the fixture does not.
class EachLanguage : public ::testing::TestWithParam<Language> {};

TEST_P(EachLanguage, LoaderFillsEveryField) {
    // Clearing comes before loading: otherwise text left by an earlier load in the same process
    // would hide a field that this loader misses.
    clearAll();
    load(GetParam());

    // Entries that are blank on purpose: the class list and the room titles start (and the room
    // titles end) with no text, and the spam notices have none for "block all" and "show again".
    const std::set<std::pair<std::string, size_t>> blankOnPurpose = {
        {"mTalkChar", 0}, {"mTitleRoom", 0}, {"mTitleRoom", 4}, {"mInfoSpamChat", 0}, {"mInfoSpamChat", 6}};
    for (const Field& f : allFields()) {
        if (f.text) {
            EXPECT_FALSE(f.text->empty()) << f.name;
        }
        if (f.list) {
            EXPECT_FALSE(f.list->empty()) << f.name;
            for (size_t i = 0; i < f.list->size(); ++i) {
                const bool blank = (*f.list)[i].empty();
                // Passes when the entry has text or when its name and index are in the set above,
                // so a new blank entry fails until it is added there. For example, a blank
                // mTitleRoom[4] is accepted and a blank mTitleRoom[2] is not.
                EXPECT_TRUE(!blank || blankOnPurpose.count({f.name, i})) << f.name << "[" << i << "]";
            }
        }
        if (f.lists) {
            EXPECT_FALSE(f.lists->empty()) << f.name;
            for (size_t i = 0; i < f.lists->size(); ++i) {
                // mHair has no hair styles for class 0.
                if (std::string(f.name) == "mHair" && i == 0) {
                    // The row has to exist and be empty: the index into mHair is the class number,
                    // so leaving the row out would move the other classes down by one. The
                    // continue skips the check that demands a filled row.
                    EXPECT_TRUE((*f.lists)[0].empty());
                    continue;
                }
                EXPECT_FALSE((*f.lists)[i].empty()) << f.name << "[" << i << "]";
                for (const std::string& s : (*f.lists)[i]) EXPECT_FALSE(s.empty()) << f.name << "[" << i << "]";
            }
        }
    }
    // The loop above permits these blanks; here they are required, so that the three titles with
    // text keep the indexes 1 to 3.
    for (size_t i : {0u, 4u}) EXPECT_EQ(T::mTitleRoom[i], "");
    EXPECT_EQ(T::mTalkChar[0], "");
}

TEST_P(EachLanguage, LoadingAgainGivesTheSameTable) {
    load(GetParam());
    // The copy is taken before the other table is loaded. A loader that appended instead of
    // assigning would fail the final comparison, because grown lists give extra keys such as
    // "mKeyQty[6]".
    const auto first = snapshot();
    // Loading the other table in between must leave nothing of it behind.
    load(GetParam() == Language::English ? Language::Vietnamese : Language::English);
    load(GetParam());
    EXPECT_EQ(snapshot(), first);
}

TEST_P(EachLanguage, TextsAreValidUtf8WithoutStrayBraces) {
    load(GetParam());
    static const std::regex slot(R"(\{\d+\})");
    for (const auto& [key, text] : snapshot()) {
        // Removes the well-formed slots, braces around digits, and then looks for braces that
        // remain. A damaged slot leaves some behind: "{0" keeps its opening brace and "{name}"
        // keeps both.
        const std::string rest = std::regex_replace(text, slot, "");
        EXPECT_EQ(rest.find_first_of("{}"), std::string::npos) << key << ": " << text;
        // Every lead byte is followed by the right number of continuation bytes.
        for (size_t i = 0; i < text.size();) {
            // char may be signed; a byte such as 0xC4 would then be negative, count as less than
            // 0x80 and be taken for a single character.
            const unsigned char c = static_cast<unsigned char>(text[i]);
            // The top bits of the lead byte give the length: 0x61 gives 1, 0xC4 gives 2 since 0xC4
            // >> 5 is 6, 0xE1 gives 3 since 0xE1 >> 4 is 14, and 0xF0 gives 4 since 0xF0 >> 3 is
            // 30. A continuation byte such as 0x90 matches none of these and gives 0.
            const size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
            // A length of 0 would leave i where it is and the loop would not end, so the test has
            // to stop here.
            ASSERT_NE(n, 0u) << key;
            // Has to come before the next loop, which reads n - 1 bytes beyond i; a text cut off
            // inside a character stops here.
            ASSERT_LE(i + n, text.size()) << key;
            for (size_t k = 1; k < n; ++k) ASSERT_EQ(static_cast<unsigned char>(text[i + k]) >> 6, 2) << key;
            i += n;
        }
    }
}

// Supplies the languages for the TEST_P cases above. The lambda replaces the default numeric
// suffix, so the test names end in /Vietnamese and /English.
INSTANTIATE_TEST_SUITE_P(TextTables, EachLanguage, ::testing::Values(Language::Vietnamese, Language::English),
                         [](const auto& info) { return printable(info.param); });

TEST(TextTables, PatternsHaveTheSamePlaceholdersInBothLanguages) {
    T::loadT();
    const auto vietnamese = snapshot();
    T_E::loadT_E();
    const auto english = snapshot();
    // Equal sizes, together with each Vietnamese key being found in the English map, mean that
    // both maps have the same keys. The ASSERT on the key also protects the at calls after it,
    // which throw for a missing key.
    ASSERT_EQ(vietnamese.size(), english.size());
    for (const auto& [key, text] : vietnamese) {
        ASSERT_TRUE(english.count(key)) << key;
        EXPECT_EQ(placeholders(text), placeholders(english.at(key)))
            << key << ": \"" << text << "\" / \"" << english.at(key) << "\"";
    }

    // The patterns the callers fill, with the slots they fill.
    const std::vector<std::pair<std::string, std::multiset<int>>> patterns = {
        {"HoiSellENG", {0, 1, 2, 3}},  {"HoiRemoveENG", {0, 1}},       {"helpQuestENG", {0}},
        {"yeucauthachdauENG", {0, 1}}, {"yeucauthachdauENG2", {0, 1}}, {"hoidoiqua", {0, 1}},
    };
    // Counting one language is enough, since the loop above has compared the slots text by text.
    // The list has six different names, each with slots, so when the count is six too and the loop
    // below finds the expected slots, no other text holds a slot. A new pattern has to be entered
    // in the list.
    size_t withSlots = 0;
    for (const auto& [key, text] : vietnamese) withSlots += !placeholders(text).empty();
    EXPECT_EQ(withSlots, patterns.size()) << "a text holds placeholders that no caller fills";
    for (const auto& [key, slots] : patterns) {
        EXPECT_EQ(placeholders(vietnamese.at(key)), slots) << key;
        EXPECT_EQ(placeholders(english.at(key)), slots) << key;
    }
}

TEST(TextTables, ListsHaveTheSameLengthInBothLanguages) {
    T::loadT();
    const auto vietnamese = listSizes();
    T_E::loadT_E();
    EXPECT_EQ(listSizes(), vietnamese);
    // This check and the next run on the English table; the size comparison before them carries
    // the result over to the Vietnamese one.
    EXPECT_EQ(T::registerDefaul.size(), T::registerNew.size());
    // The list alternates a key such as "bg" with its label, "Background" in English, so an odd
    // length would mean half a pair. The quoted list has eight pairs, 16 entries, with the same
    // keys in both languages.
    EXPECT_EQ(T::mStringDownload.size() % 2, 0u);
}

// Expected wording of one field in both languages. field points at the live static string, so the
// same row serves both loads and is compared with the column of the language loaded last. Rows
// hold addresses and not contents, so building them at program start does not depend on the texts
// being there. Blanks and line breaks at either end count as part of the wording.
struct Quoted {
    std::string* field;
    const char* name;
    const char* vietnamese;
    const char* english;
};

// Texts given word for word, in both languages.
const std::vector<Quoted> quotedTexts = {
    {&T::username, "username", "Tài khoản", "Account"},
    {&T::password, "password", "Mật khẩu", "Password"},
    {&T::del, "del", "Xóa", "Delete"},
    {&T::chat, "chat", "Chat", "Chat"},
    {&T::close, "close", "Đóng", "Close"},
    {&T::login, "login", "Đăng nhập", "Login"},
    {&T::back, "back", "Trở về", "Back"},
    {&T::again, "again", "Thử lại", "Retry"},
    {&T::exit, "exit", "Thoát", "Exit"},
    {&T::next, "next", "Tiếp", "Next"},
    {&T::select, "select", "Chọn", "Select"},
    {&T::create, "create", "Tạo", "Create"},
    {&T::menu, "menu", "Menu", "Menu"},
    {&T::cmdChucNang, "cmdChucNang", "Chức Năng", "Menu"},
    {&T::info, "info", "Thông tin", "Information"},
    {&T::xong, "xong", "Xong", "Done"},
    {&T::cancel, "cancel", "Hủy", "Cancel"},
    {&T::chapnhan, "chapnhan", "Chấp nhận", "Accept"},
    {&T::download, "download", "Tải", "Download"},
    {&T::learn, "learn", "Học", "Learn"},
    {&T::cmdUse, "cmdUse", "Sử dụng", "Use"},
    {&T::cmdBuy, "cmdBuy", "Mua", "Buy"},
    {&T::sell, "sell", "Bán", "Sell"},
    {&T::remove, "remove", "Vứt bỏ", "Throw away"},
    {&T::change, "change", "Thay đổi", "Change"},
    {&T::register_, "register_", "Đăng ký", "Register"},
    {&T::setting, "setting", "Cài đặt", "Setting"},
    {&T::auto_, "auto_", "Tự động", "Auto"},
    {&T::on, "on", "Bật ", "On "},
    {&T::off, "off", "Tắt ", "Off "},
    {&T::nextpage, "nextpage", "Trang sau", "Next page"},
    {&T::prepage, "prepage", "Trang trước", "Previous page"},
    {&T::tabInven, "tabInven", "Hành Trang", "Inventory"},
    {&T::tabEquip, "tabEquip", "Trang Bị", "Equipment"},
    {&T::tabInfo, "tabInfo", "Thông Tin", "Information"},
    {&T::tabSkill, "tabSkill", "Kỹ Năng", "Skill"},
    {&T::tabQuest, "tabQuest", "Nhiệm Vụ", "Quest"},
    {&T::tabBangHoi, "tabBangHoi", "Bang hội", "Crew"},
    {&T::addFriend, "addFriend", "Kết bạn", "Add friend"},
    {&T::TroChuyen, "TroChuyen", "Trò chuyện", "Talk"},
    {&T::dichchuyen, "dichchuyen", "Dịch chuyển", "Teleport"},
    {&T::chonco, "chonco", "Chọn cờ", "Select flag"},
    {&T::friendList, "friendList", "Danh sách bạn bè", "Friends list"},
    {&T::blackList, "blackList", "Danh sách đen", "Black List"},
    {&T::thongbao, "thongbao", "Thông báo", "Announcement"},
    {&T::amthanh, "amthanh", "Âm thanh", "Sound"},
    {&T::nhacnen, "nhacnen", "Nhạc nền", "Theme song"},
    {&T::hieuung, "hieuung", "Hiệu ứng", "Effect"},
    {&T::questInfo, "questInfo", "Thông tin nhiệm vụ", "Quest"},
    {&T::AttriParty, "AttriParty", "Điểm nội tại nhóm", "Team Internal Points"},
    {&T::Clan, "Clan", "Băng", "Crew"},
    {&T::wanted, "wanted", "WANTED", "WANTED"},
    {&T::disconnect, "disconnect", "Mất kết nối với máy chủ. Vui lòng thử lại.", "Connection fail. Please try again."},
    // clang-format off
    {&T::connectfail, "connectfail", "Không thể kết nối với máy chủ. Vui lòng kiểm tra lại mạng di động và kết nối lại.", "Can not connect to the server. Please check your GPRS/3G/Wifi connection and start the game again"},
    {&T::getdatafail, "getdatafail", "Lấy dữ liệu thất bại vui lòng thử lại.", "Downloading data fail. Please try again"},
    {&T::checkVersion, "checkVersion", "Đang kiểm tra dữ liệu trò chơi. Vui lòng chờ.", "Checking Game Data. Please wait."},
    // clang-format on
    {&T::pleaseWaiting, "pleaseWaiting", "Vui lòng chờ.", "Please wait."},
    {&T::hoiRevice, "hoiRevice", "Bạn muốn hồi phục bằng cách?", "Do you want to revive by?"},
    {&T::hoiGoHome, "hoiGoHome", "Bạn muốn về làng để hồi phục?", "Do you want to go back to the village to revive?"},
    {&T::hoiMua, "hoiMua", "Bạn muốn mua với số lượng bao nhiêu?", "How many items you want to buy?"},
    {&T::HoiSellENG, "HoiSellENG", "Bạn muốn bán {0} {1} Giá:\n {2} {3}?",
     "Do you want to sell {0} {1} with Price:\n {2} {3}?"},
    {&T::HoiRemoveENG, "HoiRemoveENG", "Bạn muốn vứt bỏ {0} {1}?", "Do you want to throw {0} {1} away?"},
    {&T::hoiDosat, "hoiDosat", "Bạn muốn bật chế độ đồ sát?", "Do you want to turn on PK mode?"},
    {&T::inviteParty, "inviteParty", " mời bạn vào nhóm?", " invite you to group?"},
    {&T::checkRegister1, "checkRegister1", "Tên và mật khẩu không được để trống.", "Name and password is required"},
    {&T::checkCreate, "checkCreate", "Tên nhân vật không thể để trống.", "Character name is required"},
    {&T::fullInven, "fullInven", "Hành trang đầy", "Inventory full"},
    {&T::manaLost, "manaLost", "không đủ năng lượng", "Not enough energy"},
    {&T::textrong, "textrong", "Không có ai trong danh sách.", "Friends list is empty"},
    // clang-format off
    {&T::plus12, "plus12", "Chơi quá 180 phút mỗi ngày sẽ hại cho sức khỏe.", "For good health, please limit playing no more than 180 minutes a day."},
    {&T::helpQuestENG, "helpQuestENG", "Hãy đến gặp {0} để nhận nhiệm vụ mới.", "Let's come and see {0} for a new quest."},
    {&T::yeucauthachdauENG, "yeucauthachdauENG", "{0} thách đấu bạn vào 1 trận đấu 1vs1. Phí {1} ruby cho thông báo người thua chịu.", "{0} challenge you a PvP match. Loser will lost {1} ."},
    // clang-format on
    {&T::newquest, "newquest", "Nhiệm vụ mới", "New Quest"},
    {&T::cancelQuest, "cancelQuest", "Hủy Nv", "Cancel"},
    {&T::mucdoHoanthanh, "mucdoHoanthanh", "Mức độ hoàn thành", "Processing"},
    {&T::daHoanthanh, "daHoanthanh", "Đã hoàn thành", "Done"},
    {&T::traNvtai, "traNvtai", "Trả nhiệm vụ: ", "Return quest: "},
    {&T::price, "price", "Giá:", "Price:"},
    {&T::quest, "quest", "Nhiệm vụ", "Quest"},
    {&T::main, "main", " (chính)", " (main)"},
    {&T::sub, "sub", " (phụ)", " (sub)"},
    {&T::replay, "replay", " (lặp)", " (repeat)"},
    {&T::Qclan, "Qclan", " (băng)", " (Crew)"},
    {&T::Lv, "Lv", "Lv", "Lv"},
    {&T::miss, "miss", "Né đòn", "Miss"},
    {&T::revice, "revice", "Hồi sinh", "Revive"},
    {&T::gohome, "gohome", "Về làng", "Back to Village"},
    {&T::getXp, "getXp", "Nhận\nKinh nghiệm", "Receive XP"},
    {&T::damage, "damage", "Sát thương", "Damage"},
    {&T::delay, "delay", "Hồi chiêu", "Cool down"},
    {&T::party, "party", "Nhóm", "Group"},
    {&T::Dosat, "Dosat", "Đồ sát", "PK"},
    {&T::Area, "Area", "Khu", "Area"},
    {&T::goldcoin, "goldcoin", "Gold", "Gold"},
    {&T::ruby, "ruby", "Ruby", "Ruby"},
    {&T::lowGraphic, "lowGraphic", "cấu hình thấp", "low setting"},
};

// Without an English column, these rows are compared after loadT and left out after loadT_E. For
// the English wording of these fields other tests still require that it is not empty, is ASCII and
// has the same slots.
struct QuotedVietnamese {
    std::string* field;
    const char* name;
    const char* vietnamese;
};

// Texts given word for word in Vietnamese only; the English wording is the table's own.
const std::vector<QuotedVietnamese> quotedVietnamese = {
    {&T::Pk, "Pk", "Đeo cờ chiến"},
    {&T::thaoco, "thaoco", "Tháo cờ"},
    {&T::tatDosat, "tatDosat", "Tắt đồ sát"},
    {&T::Giaotiep, "Giaotiep", "Giao tiếp"},
    {&T::cmdloimoiParty, "cmdloimoiParty", "Mời vào nhóm"},
    {&T::tabServer, "tabServer", "Tin đến"},
    {&T::uutien, "uutien", "Ưu tiên"},
    {&T::autoMPHP, "autoMPHP", "tự hồi phục"},
    {&T::autoFire, "autoFire", "Tự động đánh"},
    {&T::cmdEvent, "cmdEvent", "Sự kiện"},
    {&T::keypad, "keypad", "Cảm ứng phím"},
    {&T::touch, "touch", "Cảm ứng chạm"},
    {&T::autoGetItem, "autoGetItem", "tự nhặt đồ"},
    {&T::phanthuong, "phanthuong", "Phần thưởng:"},
    {&T::fight, "fight", "Thách đấu"},
    {&T::tfUserNull, "tfUserNull", "Tên đăng nhập"},
    {&T::tfPassNull, "tfPassNull", "Mật khẩu"},
    {&T::hoiThoatMapTrain, "hoiThoatMapTrain", "Bạn muốn thoát game? Nhân vật của bạn sẽ vẫn tiếp tục luyện tập."},
    {&T::hoiThoat, "hoiThoat", "Bạn muốn thoát khỏi trò chơi?"},
    {&T::day, "day", "ngày"},
    {&T::hour, "hour", "giờ"},
    {&T::minute, "minute", "phút"},
    {&T::chatXoaChar, "chatXoaChar", "nhân vật sẽ bị xóa vĩnh viễn sau"},
    {&T::chatKhoaChar, "chatKhoaChar", "nhân vật đang bị khóa, được mở sau"},
    {&T::dangtai, "dangtai", "Đang nạp "},
    {&T::dangcai, "dangcai", "Đang nạp dữ liệu."},
    {&T::logout, "logout", "Đăng xuất"},
    {&T::free, "free", "Tự do"},
    {&T::camera, "camera", "Màn hình"},
    {&T::doingLogin, "doingLogin", "Đang đăng nhập. Vui lòng chờ."},
    {&T::WorldChanel, "WorldChanel", "Kênh thế giới"},
    {&T::nhapNoiDung, "nhapNoiDung", "Nhập nội dung"},
    {&T::chuyenkeypad, "chuyenkeypad", "Chuyển sang dùng phím ảo"},
    {&T::chuyentouch, "chuyentouch", "Chuyển sang dùng chạm"},
    {&T::tatdosat, "tatdosat", "Tắt trạng thái đồ sát"},
    {&T::batdosat, "batdosat", "Trạng thái Đồ Sát đã bật"},
    {&T::trade, "trade", "Giao Dịch"},
    {&T::trongthuong, "trongthuong", "Không thể thay đổi trạng thái khi đang bị trọng thương"},
    {&T::khongdungduocmapnay, "khongdungduocmapnay", "Kỹ năng này chỉ được sử dụng khi đánh trên biển"},
    {&T::ghost, "ghost", "Thực hiện đúng dãy kỹ năng để đánh thức nhân vật"},
    {&T::newGame, "newGame", "Chơi mới"},
    {&T::changeAcc, "changeAcc", "Đăng nhập\ntài khoản"},
    {&T::registerOk, "registerOk", "Bạn đã đang ký thành công tài khoản."},
    {&T::delRMS, "delRMS", "Xóa bộ nhớ"},
    {&T::daTrangBi, "daTrangBi", "Đã trang bị"},
    {&T::fire, "fire", "Đánh: "},
    {&T::buff, "buff", "Hỗ trợ: "},
    {&T::buffnull, "buffnull", "Chưa học chiêu hỗ trợ"},
    {&T::lvUp, "lvUp", " Lên cấp"},
    {&T::hotro, "hotro", "Hỗ trợ"},
    {&T::home, "home", "Trang chủ"},
    {&T::forum, "forum", "Diễn đàn"},
    {&T::changePassword, "changePassword", "Đổi mật khẩu"},
    {&T::getPassword, "getPassword", "Quên mật khẩu"},
    {&T::tabTestAdmin, "tabTestAdmin", "Admin Test"},
    {&T::loadGame, "loadGame", "Chơi tiếp"},
    {&T::napthe, "napthe", "Nạp Thẻ"},
    {&T::dangnapthe, "dangnapthe", "Đang gởi thông tin nạp thẻ.Vui lòng chờ."},
    {&T::doitaikhoan, "doitaikhoan", "Bạn muốn thoát game và trở về màn hình đăng nhập?"},
    {&T::autoRevice, "autoRevice", "Tự dùng hồi sinh"},
    {&T::dangbatauto, "dangbatauto", "Tự động hồi sinh đang bật"},
    {&T::helpAutoRevice, "helpAutoRevice", "Sử dụng vật phẩm hồi sinh khi chết."},
    {&T::RampartFail, "RampartFail", "Vượt Rampart thất bại"},
    {&T::RampartFinish, "RampartFinish", "Đã vượt qua được Rampart"},
    {&T::closeDelRMS, "closeDelRMS", "Bộ nhớ tạm sẽ được xóa. Vui lòng khởi động lại game."},
    {&T::disconnectUpdateImage, "disconnectUpdateImage", "Không thể kết nối. Chạm lên màn hình để thử lại."},
    {&T::moivaoclan, "moivaoclan", "Mời vào Băng"},
    {&T::xinvaoclan, "xinvaoclan", "Xin vào Băng"},
    {&T::caidatauto, "caidatauto", "Bạn cần cài đặt tự động đánh trước"},
    {&T::registerCaution, "registerCaution", "Dưới 18 tuổi chỉ có thể chơi 180 phút 1 ngày."},
    {&T::showname, "showname", "hiển thị tên"},
    {&T::page, "page", "Trang "},
    {&T::showHat, "showHat", "hiển thị nón"},
    {&T::showWeaponF, "showWeaponF", "vũ khí thời trang"},
    {&T::kiemtra, "kiemtra", "Kiểm tra"},
    {&T::gotoSkyFinish, "gotoSkyFinish", "Đã vượt qua thác lên trời"},
    {&T::gotoSkyFail, "gotoSkyFail", "Vượt thác thất bại"},
    {&T::server, "server", "Sv"},
    {&T::changeEquip, "changeEquip", "Đổi đồ"},
    {&T::noneUniform, "noneUniform", "Bạn chưa xét bộ trang bị nào cho chức năng này cả."},
    {&T::changeEquipOk, "changeEquipOk", " thay đổi hoàn tất."},
    {&T::settingEquipOk, "settingEquipOk", " thiết lập hoàn tất."},
    {&T::setUniform, "setUniform", "Xét nhanh"},
    {&T::quickChat, "quickChat", "Chat nhanh"},
    {&T::hethong, "hethong", "Hệ thống"},
    {&T::chathethong, "chathethong", "Bạn đã mất kết nối với máy chủ và hệ thống đã tự đăng nhập lại lúc: "},
    {&T::fanpage, "fanpage", "Fanpage"},
    {&T::giaohuu, "giaohuu", "Giao hữu"},
    {&T::thachdau, "thachdau", "Siêu hạng"},
    {&T::showSkillBuff, "showSkillBuff", "hiển thị bổ trợ"},
    {&T::danglam, "danglam", "Chức năng đang xây dựng"},
    {&T::rate, "rate", "Đánh giá"},
    {&T::spamSetup, "spamSetup", "Chặn lời mời"},
    {&T::dangbatspamchat, "dangbatspamchat", "Bạn đang bật chặn tin nhắn từ người lạ."},
    {&T::bat, "bat", " Bậc "},
    {&T::tangRuby, "tangRuby", "Tặng Ruby"},
    {&T::dauGia, "dauGia", "Đấu giá"},
    {&T::showSkillPlayer, "showSkillPlayer", "chiêu thức người chơi"},
    {&T::showNhanVat, "showNhanVat", "nhân vật"},
    {&T::votBanh, "votBanh", "Vớt bánh"},
    {&T::suPhu, "suPhu", "Sư phụ"},
    {&T::baisu, "baisu", "Bái sư"},
    {&T::khoPet, "khoPet", "Bộ Sưu Tập Thú Cưng"},
    {&T::pet, "pet", "Pet"},
    {&T::confirmYes, "confirmYes", "Đồng ý"},
    {&T::mo, "mo", "Mổ"},
    {&T::chuan, "chuan", " Chuẩn"},
    {&T::doi, "doi", "Đổi"},
    {&T::nhan, "nhan", "Nhận được"},
    {&T::khoHuyHieu, "khoHuyHieu", "Kho Huy Hiệu"},
    {&T::xuHanhTrinh, "xuHanhTrinh", "Xu hành trình"},
    {&T::checkNumber, "checkNumber", "Bạn chưa nhập số lượng"},
    {&T::noXuHanhTrinh, "noXuHanhTrinh", "Bạn không có xu hành trình"},
    {&T::notEnoughXuHanhTrinh, "notEnoughXuHanhTrinh", "Xu hành trình của bạn đã hết"},
};

// Lists are compared as whole vectors, so a missing, extra or moved entry fails just like a
// changed word.
struct QuotedList {
    Texts* field;
    const char* name;
    Texts vietnamese;
    Texts english;
};

// Position carries meaning, so both languages have to keep the same order: mClazz[5] is "Xạ thủ"
// and "Gunner", which matches the row mHair[5]. mKeyQty and mTiLeKichAn read the same in both, and
// the last entry of mTiLeKichAn is a single blank, not an empty string.
const std::vector<QuotedList> quotedLists = {
    {&T::mTypePk,
     "mTypePk",
     {"Đồ sát", "Sát nhân", "Đấu trường", "Chiến đấu", "Đỏ", "Lục", "Lam", "Vàng", "Tím", "Cam", "Hồng"},
     {"PK", "Killer", "Arena", "Fight", "Red", "Green", "Lime", "Yellow", "Purple", "Orange", "Pink"}},
    {&T::mKeyQty, "mKeyQty", {"Q", "W", "E", "R", "T", "Y"}, {"Q", "W", "E", "R", "T", "Y"}},
    {&T::mAttribute,
     "mAttribute",
     {"Sức Mạnh", "Phòng thủ", "Thể Lực", "Tinh Thần", "Nhanh Nhẹn"},
     {"Strength", "Defense", "Vitality", "Intelligence", "Agility"}},
    {&T::mClazz,
     "mClazz",
     {"Tất cả", "Võ sĩ", "Kiếm khách", "Đầu bếp", "Hoa tiêu", "Xạ thủ"},
     {"All", "Fighter", "Swordman", "Chef", "Navigator", "Gunner"}},
    {&T::mHead, "mHead", {"Kiểu 1", "Kiểu 2"}, {"Style 1", "Style 2"}},
    {&T::mNameShortInfo,
     "mNameShortInfo",
     {"Att", "Magic", "Def", "Cri", "Cri.D", "Eva"},
     {"Att", "Magic", "Def", "Cri", "Cri.D", "Eva"}},
    {&T::mTypeSkill,
     "mTypeSkill",
     {"Không xác định", "Tấn công", "Hỗ trợ", "Nội tại", "Tấn công trên biển", "Lỗi type=4"},
     {"Empty", "Attack", "Support", "Aura", "Sea attack", "error_type=4"}},
    {&T::mAutoGetItem, "mAutoGetItem", {"Vật phẩm", "Dược Phẩm", "Vàng"}, {"Item", "Potion", "Gold"}},
    {&T::mTacdung,
     "mTacdung",
     {"tất cả", "Bản thân", "mình + bạn", "đối thủ"},
     {"all", "Personal", "allies", "enemies"}},
    {&T::mEffSpec,
     "mEffSpec",
     {"Không có gì", "Choáng", "Chảy máu", "Giảm công", "Giảm thủ", "Hoa mắt", "Điện giật", "Lửa cháy", "Trói chân",
      "Hút năng lượng", "Trúng độc"},
     {"Empty", "Stun", "Bleeding", "Damage", "Defense", "Confused", "Shocked", "Burn", "Tangle", "Draining", "Poison"}},
    {&T::mNameClan,
     "mNameClan",
     {"Tên băng: ", "Thuyền trưởng: ", "Cờ hiệu: ", "Cấp độ: ", "Th/viên: ", "Hạng: ", "Ruby: ", "Thông Báo"},
     {"Crew: ", "Captain: ", "Flag: ", "Level: ", "Members: ", "Ranking: ", "Ruby: ", "Announcement"}},
    {&T::mlevelInClan,
     "mlevelInClan",
     {"Thuyền Trưởng", "Thuyền Phó", "Hoa Tiêu"},
     {"Captain", "Officer", "Navigator"}},
    // clang-format off
    {&T::mQuickMenu, "mQuickMenu",
     {"Danh sách", "Kẻ thù", "Cài đặt", "Chọn cờ", "Đồ sát", "Cảm ứng", "Nhóm", "Chat nhanh", "Thoát", "Loa", "Bang hội", "Nạp thẻ", "Đổi đồ", "Đấu giá", "Sư đồ", "Pet"},
     {"List", "Enemies", "Auto", "PK", "PK", "Touch", "Party", "Chat", "Quit", "Channel", "Crew", "Topup", "Select", "Auction", "Master & D", "Pet"}},
    {&T::mHelpAutoMPHP, "mHelpAutoMPHP",
     // clang-format on
     {"Dùng khi máu dưới ", "Dùng khi năng lượng dưới ", "Ưu tiên dùng dược phẩm nhỏ", "Ưu tiên dùng dược phẩm lớn"},
     {"Use when HP below ", "Use when MP below ", "Use smaller potion first", "Use bigger potion first"}},
    {&T::mAutoFire,
     "mAutoFire",
     {"Tất cả chiêu thức", "Chỉ chiêu cơ bản", "Không tự động"},
     {"All Skills", "Only Basic Skills", "Turn off automatically"}},
    {&T::mStringDownload,
     "mStringDownload",
     {"bg", "Hình nền", "big", "Nhân vật", "eff", "Hiệu ứng", "interface", "Giao diện", "map", "Địa hình", "mfont",
      "Font chữ", "point", "Giao diện cảm ứng", "hinhkhonglo", "Khổng lồ"},
     {"bg", "Background", "big", "Character", "eff", "Effect", "interface", "Interface", "map", "Map", "mfont", "Font",
      "point", "Touchscreen", "hinhkhonglo", "Giant"}},
    {&T::mbuygem, "mbuygem", {"Số Serial", "Mã Thẻ"}, {"Serial No.", "PIN"}},
    {&T::registerNew,
     "registerNew",
     {"Họ và tên", "Năm sinh(ngày.tháng.năm)", "Địa chỉ thường trú", "Chứng minh nhân dân", "Ngày cấp(ngày.tháng.năm)",
      "Nơi cấp", "Số điện thoại/Email"},
     {"Fullname", "Birth (day.month.year)", "Address", "Personal ID", "Issued date(day.month.year)", "Issued place",
      "Phone/Email"}},
    {&T::registerNull, "registerNull", {"email/số điện thoại", "từ 6 đến 12 ký tự"}, {"email/phone", "6-12 chars"}},
    {&T::mtypeMarket,
     "mtypeMarket",
     {"Chờ giao dịch", "Đang rao bán", "Đã bán", "Hết hạn", "Đã mua"},
     {"Waiting for trade", "Selling", "Sold out", "Expired ", "Bought"}},
    {&T::mColorUniform, "mColorUniform", {"Bộ trang bị vàng", "Bộ trang bị đỏ"}, {"Yellow uniform", "Red uniform"}},
    {&T::mTiLeKichAn,
     "mTiLeKichAn",
     {"22 -> 30", "20 -> 28", "18 -> 26", "16 -> 24", "14 -> 22", "1 -> 5", " "},
     {"22 -> 30", "20 -> 28", "18 -> 26", "16 -> 24", "14 -> 22", "1 -> 5", " "}},
    {&T::mTitleRoom,
     "mTitleRoom",
     {"", "Sơ cấp 70%", "Trung cấp 50%", "Cao cấp 30%", ""},
     {"", "Level 1: 70%", "Level 2: 50%", "Level 3: 30%", ""}},
    {&T::mSpam,
     "mSpam",
     {"Chặn tất cả", "Người lạ nhắn tin", "Mời kết bạn", "Mời vào nhóm", "Mời giao dịch", "Mời thách đấu",
      "Hiển thị lại"},
     {"Block all", "Messages", "Friend request", "Party invites", "Trade request", "Challenge request", "Show again"}},
};

// Runs in two halves, one after each loader, because the fields hold one language at a time.
// EXPECT lets the loops go on after a mismatch, so one run names the fields that differ.
TEST(TextTables, QuotedTextsAreExact) {
    T::loadT();
    for (const Quoted& q : quotedTexts) EXPECT_EQ(*q.field, q.vietnamese) << q.name;
    for (const QuotedVietnamese& q : quotedVietnamese) EXPECT_EQ(*q.field, q.vietnamese) << q.name;
    for (const QuotedList& q : quotedLists) EXPECT_EQ(*q.field, q.vietnamese) << q.name;
    // The extra parentheses are needed: the preprocessor does not group by braces, so the commas
    // in the initialiser would otherwise split it into more macro arguments. The rows line up with
    // mClazz, from the empty row 0 for "Tất cả" to row 5 for the gunner.
    EXPECT_EQ((TextLists{{},
                         {"Fighter 1", "Fighter 2"},
                         {"Swordman 1", "Swordman 2"},
                         {"Chef 1", "Chef 2"},
                         {"Navigator 1", "Navigator 2"},
                         {"Gunner 1", "Gunner 2"}}),
              T::mHair);
    // The rows follow mAutoGetItem: items, potions, gold. The gold row has two entries where the
    // others have four, so code that indexes a row has to go by that row's own size.
    EXPECT_EQ((TextLists{{"Nhặt tất cả vật phẩm", "Nhặt vật phẩm tím trở lên", "Nhặt vật phẩm cam trở lên",
                          "Không nhặt vật phẩm"},
                         {"Nhặt tất cả dược phẩm", "Chỉ nhặt dược phẩm máu", "chỉ nhặt dược phẩm năng lượng",
                          "không nhặt dược phẩm"},
                         {"Nhặt tất cả vàng", "Không nhặt vàng"}}),
              T::mHelpGetItem);
    // The first three entries run parallel to mAutoFire. Entries 1, 3 and 4 end in a blank, so
    // text appended to them does not run into the last word.
    EXPECT_EQ((Texts{"Đánh tất cả chiêu thức", "Chỉ đánh chiêu ", "Không tự động đánh", "Không dùng chiêu ",
                     "Tự động dùng chiêu "}),
              T::mHelpAutoFire);
    // mHelp[0] is not compared in this test because it contains the forum address from the
    // configuration; the WelcomeLine tests cover it.
    EXPECT_EQ(T::mHelp.size(), 45u);
    EXPECT_EQ(T::mHelp[1],
              "Nếu bạn là 1 người mới hãy chọn Hướng Dẫn để chúng tôi có thể giúp bạn, nếu không bạn có thể chọn "
              "Bỏ Qua");
    EXPECT_EQ(T::mHelp[2], "Đây là phần hiển thị máu , năng lượng và cấp độ");
    EXPECT_EQ(T::mHelp[3], "Các kỹ năng của bạn sẽ được hiển thị ở đây");
    // Compares the first three entries and leaves the rest open; the iterator arithmetic needs a
    // list of at least three.
    EXPECT_EQ((Texts(T::mMaterialInfo.begin(), T::mMaterialInfo.begin() + 3)),
              (Texts{"Nguyên liệu cường hóa", "Đá nguyên liệu thô", "Tăng 50% cường hóa thành công "}));
    // The index means the same as in mSpam, where 1 is messages and 2 is friend requests. The
    // leading blank lets a name stand in front.
    EXPECT_EQ(T::mInfoSpamChat[1], " nhắn tin cho bạn ");
    EXPECT_EQ(T::mInfoSpamChat[2], " gởi lời mời kết bạn ");
    EXPECT_EQ((Texts{"Nhận", "Kinh nghiệm"}), (Texts{"Nhận", T::getXp.substr(T::getXp.find('\n') + 1)}));

    T_E::loadT_E();
    for (const Quoted& q : quotedTexts) EXPECT_EQ(*q.field, q.english) << q.name;
    for (const QuotedList& q : quotedLists) EXPECT_EQ(*q.field, q.english) << q.name;
    EXPECT_EQ((TextLists{{"Pick all items", "Only purple items and above", "Only orange items and above", "No item"},
                         {"Pick all potions", "Only healing potions", "Only nang_luong potions", "No potion"},
                         {"Collect all gold", "Don't collect gold"}}),
              T::mHelpGetItem);
    EXPECT_EQ(T::mHair[5], (Texts{"Gunner 1", "Gunner 2"}));
    EXPECT_EQ(T::mHelp[1], "Please click GUIDE to open new player tutorial or SKIP to move on.");
    EXPECT_EQ(T::mHelp[2], "This shows your HEALTH, ENERGY, LEVEL");
    EXPECT_EQ(T::mHelp[3], "Your skills are here to use");
}

TEST(TextTables, EachLoaderGivesItsOwnLanguage) {
    T_E::loadT_E();
    EXPECT_EQ(T::close, "Close");
    EXPECT_EQ(T::mKeyQty.size(), 6u);
    EXPECT_EQ(T::on, "On ");
    // No Vietnamese wording is left in the English table, but for the failure text the
    // client looks for in the server's messages.
    EXPECT_EQ(T::upgradeFail, "thất bại");
    for (const auto& [key, text] : snapshot()) {
        if (key == "upgradeFail") continue;
        // ASCII bytes are below 0x80, while an accented letter in UTF-8 consists of bytes from
        // 0x80 up: "Đ" is 0xC4 0x90. The check therefore also turns away typographic quotes and
        // dashes in the English table. Without the cast, such bytes would be negative where char
        // is signed, and would pass.
        EXPECT_TRUE(std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
            << key << ": " << text;
    }

    // Loading Vietnamese over English shows that the switch replaces lists as well as texts:
    // mKeyQty has six entries again, not twelve.
    T::loadT();
    EXPECT_EQ(T::close, "Đóng");
    EXPECT_EQ(T::mKeyQty, (Texts{"Q", "W", "E", "R", "T", "Y"}));
}

TEST(TextTables, TextsKeepTheirBlanks) {
    T::loadT();
    // The blanks are joints between fragments: on and off end with one, main and inviteParty begin
    // with one. Trimming the texts would run words together in the sentences built below.
    EXPECT_EQ(T::on, "Bật ");
    EXPECT_EQ(T::off, "Tắt ");
    EXPECT_EQ(T::main, " (chính)");
    EXPECT_EQ(T::inviteParty, " mời bạn vào nhóm?");
    EXPECT_EQ(T::mTiLeKichAn.back(), " ");
    // Fragments that callers glue to a name or a number read as one sentence.
    EXPECT_EQ(T::on + T::autoMPHP, "Bật tự hồi phục");
    EXPECT_EQ("Nam" + T::inviteParty, "Nam mời bạn vào nhóm?");
    // banmuon ends with a blank and khoibang begins without one, so a name put between them has to
    // bring its own trailing blank. The next line shows that the sentence also works without a
    // name.
    EXPECT_EQ(T::banmuon + "Nam " + T::khoibang, "Bạn muốn Nam rời khỏi băng?");
    EXPECT_EQ(T::banmuon + T::khoibang, "Bạn muốn rời khỏi băng?");
    // Here the blank before the number comes from the caller and the one after it from
    // soluongnguoicho. muonban works the other way round: it ends in a blank and is followed by "5
    // ".
    EXPECT_EQ(T::PvPOpen + " 7" + T::soluongnguoicho, "Đấu trường đang mở. Hiện có 7 người đang chờ.");
    EXPECT_EQ(T::muonban + "5 " + T::vatpham + " " + T::itemWhite + "?", "Bạn muốn bán 5 vật phẩm màu trắng?");
    EXPECT_EQ("1" + T::gio + " 30" + T::phuttruoc, "1 giờ 30 phút trước");

    T_E::loadT_E();
    EXPECT_EQ(T::main, " (main)");
    EXPECT_EQ(T::off + T::showHat, "Off show hats");
    // The English parts keep the Vietnamese order, which is why khoibang begins with "to": "Do you
    // want " + "Nam " + "to leave the crew?".
    EXPECT_EQ(T::banmuon + "Nam " + T::khoibang, "Do you want Nam to leave the crew?");
    EXPECT_EQ(T::banmuon + T::khoibang, "Do you want to leave the crew?");
    EXPECT_EQ(T::PvPOpen + " 7" + T::soluongnguoicho, "The arena is open. Now 7 players are waiting.");
    EXPECT_EQ(T::muonban + "5 " + T::vatpham + " " + T::itemWhite + "?", "Do you want to sell 5 items (white)?");
    EXPECT_EQ("1" + T::gio + " 30" + T::phuttruoc, "1 h 30 min ago");
}

TEST(TextTables, SellQuestionReadsAsTwoLines) {
    T::loadT();
    // The four values go to slots 0 to 3: count, item, price and currency, the last taken from the
    // loaded table. The blank after the line break belongs to the pattern, so the second line
    // starts with one.
    EXPECT_EQ(fill(T::HoiSellENG, {"3", "Kiếm gỗ", "150", T::goldcoin}), "Bạn muốn bán 3 Kiếm gỗ Giá:\n 150 Gold?");
    T_E::loadT_E();
    const std::string question = fill(T::HoiSellENG, {"3", "Wooden sword", "150", T::goldcoin});
    EXPECT_EQ(question, "Do you want to sell 3 Wooden sword with Price:\n 150 Gold?");
    EXPECT_EQ(std::count(question.begin(), question.end(), '\n'), 1);
}

// Points the data folder at a temporary directory, so a test can write its own client.conf. A test
// calls configure, then loads a language, then reads mHelp[0]. That order matters because mHelp
// holds finished strings, which a later change of the configuration does not alter.
class WelcomeLine : public ::testing::Test {
protected:
    void SetUp() override {
        platform::DataFolder::setOverride(dir.path());
        platform::CommandLine::set(std::vector<std::string>{"corvessa"});
    }
    void TearDown() override {
        // The order counts: with the file gone, the reload drops the address set by the test, and
        // it runs while the override still holds, so that it does not turn to the ordinary data
        // folder. If a test wrote no file, remove merely reports a failure that is ignored.
        std::remove(dir.file("client.conf").c_str());
        ClientConfig::reload();
        platform::DataFolder::clearOverride();
    }
    // The reload has to follow the write; until then ClientConfig keeps the values it read before.
    void configure(const std::string& text) {
        testsupport::writeFile(dir.file("client.conf"), text);
        ClientConfig::reload();
    }
    // Returns what follows the first line break, further breaks included. A text without a break
    // gives an empty string, so a search for an address in it fails and the test reports it.
    static std::string secondLine(const std::string& text) {
        const size_t at = text.find('\n');
        return at == std::string::npos ? "" : text.substr(at + 1);
    }

    // Constructed before SetUp and destroyed after TearDown, so its path can be used in both.
    testsupport::TempDir dir;
};

TEST_F(WelcomeLine, NamesTheGameAndTheConfiguredForum) {
    configure("forum_address = forum.test.example\n");
    for (Language language : {Language::Vietnamese, Language::English}) {
        load(language);
        // The reference is taken after load and used before the next one, since loading overwrites
        // the list it refers to.
        const std::string& welcome = T::mHelp[0];
        EXPECT_NE(welcome.substr(0, welcome.find('\n')).find("Corvessa"), std::string::npos) << printable(language);
        EXPECT_NE(secondLine(welcome).find("forum.test.example"), std::string::npos) << printable(language);
        // The configured address has to replace the built-in one, not stand beside it. The search
        // text is the tail of the built-in address, and find is case-sensitive, so the capitalised
        // game name in the first line does not match.
        EXPECT_EQ(welcome.find("corvessa.example"), std::string::npos) << printable(language);
    }
}

TEST_F(WelcomeLine, FallsBackToTheBuiltInForumWhenUnsetOrBlank) {
    // Two ways to have no address: a file with just a comment, where the key is absent, and a key
    // with nothing after the equals sign. Both have to give the built-in address, so a blank value
    // must not show up as an empty second line.
    for (const std::string& conf : {std::string("# nothing\n"), std::string("forum_address =\n")}) {
        configure(conf);
        for (Language language : {Language::Vietnamese, Language::English}) {
            load(language);
            EXPECT_NE(secondLine(T::mHelp[0]).find("forum.corvessa.example"), std::string::npos)
                << printable(language) << " with \"" << conf << "\"";
        }
    }
}

}  // namespace
