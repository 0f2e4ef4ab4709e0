/*
 * Keeps the game's interface texts as static strings and lists, and fills them with the Vietnamese
 * wording. chooseLanguage takes the language number from storedLanguage, writes it to
 * MotherCanvas::language and then runs either T_E::loadT_E or loadT. The server list must be
 * filled first, because its size limits which numbers are accepted. Both the field definitions and
 * resetStatics are generated from T_FIELDS. In the lists an entry is known by its position alone,
 * and several lists run in parallel, so their order matters.
 */
#include "ui/text/T.h"

#include "base/Rms.h"
#include "base/ClientConfig.h"
#include "base/ServerList.h"
#include "engine/MotherCanvas.h"
#include "ui/text/T_E.h"

// Turns one name from T_FIELDS into the definition of a static string. The semicolon is part of
// the macro, so expansions can follow one another directly.
#define T_DEFINE_TEXT(name) std::string T::name;
#define T_DEFINE_LIST(name) std::vector<std::string> T::name;
#define T_DEFINE_LISTS(name) std::vector<std::vector<std::string>> T::name;
// The three arguments stand for the kinds text, list and list of lists, in that order. A new field
// belongs in T_FIELDS, which gives it a definition here and a reset in resetStatics; without a
// value in loadT it stays empty in Vietnamese.
T_FIELDS(T_DEFINE_TEXT, T_DEFINE_LIST, T_DEFINE_LISTS)
#undef T_DEFINE_TEXT
#undef T_DEFINE_LIST
#undef T_DEFINE_LISTS
const std::string& T::close_ = T::close;

namespace {

// Record name passed to Rms::loadShared. If nothing is stored under it, storedLanguage goes on
// with the number already in MotherCanvas::language.
constexpr const char* kLanguageRecord = "Main_IPWORLD";
constexpr const char* kDefaultForumAddress = "forum.corvessa.example";

}  // namespace

// Falls back to the built-in address both when the key is absent and when its value is empty.
// loadT puts the result into the first help text.
std::string T::forumAddress() {
    std::string address = ClientConfig::get(ClientConfig::FORUM_ADDRESS, kDefaultForumAddress);
    // A key written without a value counts as not set.
    return address.empty() ? kDefaultForumAddress : address;
}

// Picks the language number without changing any state: a saved record wins over
// MotherCanvas::language, and the winner must be a valid position in the server list.
// chooseLanguage does the storing.
int8_t T::storedLanguage() {
    int language = MotherCanvas::language;
    // A missing record keeps the current number, while a record without bytes means 0; testing for
    // that also keeps the read of element 0 within bounds.
    sbyteArray record = Rms::loadShared(kLanguageRecord);
    if (record) language = record->empty() ? 0 : (*record)[0];
    const size_t groups = ServerList::strListServer.size();
    // Applies to the saved and the current number alike. With two server groups 1 stays 1, while 2
    // and -1 become 0. With no groups loaded even a saved 1 becomes 0, which selects Vietnamese.
    if (language < 0 || static_cast<size_t>(language) >= groups) language = 0;
    return static_cast<int8_t>(language);
}

// Call it after the server list is loaded and before captions are copied. An iCommand keeps its
// caption as its own string, so a command built earlier goes on showing the old wording after a
// switch.
void T::chooseLanguage() {
    // Written back first, so that code run by the loaders and later readers see the checked number
    // instead of a rejected one.
    MotherCanvas::language = storedLanguage();
    // Only 1 leads to the other table. With three server groups a saved 2 stays 2 in
    // MotherCanvas::language and still ends in loadT.
    if (MotherCanvas::language == 1)
        T_E::loadT_E();
    else
        T::loadT();
}

// Overwrites the fields one by one and can be called again. Assigning a list replaces its
// contents, so references into a list taken before the call must not be used after it. When
// rewording, keep the blanks at the ends, the line breaks, the numbered placeholders and the list
// order: joining and indexing depend on them.
void T::loadT() {
    // Read once per load and copied into mHelp, so a later configuration change shows there after
    // the next loadT.
    const std::string forumLink = forumAddress();

    username = "Tài khoản";
    password = "Mật khẩu";
    del = "Xóa";
    chat = "Chat";
    // T::close_ is a reference bound to this string, so the new text shows under both names.
    close = "Đóng";
    login = "Đăng nhập";
    back = "Trở về";
    again = "Thử lại";
    exit = "Thoát";
    disconnect = "Mất kết nối với máy chủ. Vui lòng thử lại.";
    next = "Tiếp";
    nextNVL = "Tiếp tục";
    miss = "Né đòn";
    Lv = "Lv";
    revice = "Hồi sinh";
    gohome = "Về làng";
    hoiRevice = "Bạn muốn hồi phục bằng cách?";
    hoiGoHome = "Bạn muốn về làng để hồi phục?";
    // The \n is part of the caption, as in changeAcc; whatever draws it has to handle two lines.
    getXp = "Nhận\nKinh nghiệm";
    create = "Tạo";
    select = "Chọn";
    download = "Tải";
    menu = "Menu";
    tabInven = "Hành Trang";
    cmdUse = "Sử dụng";
    Pk = "Đeo cờ chiến";
    Dosat = "Đồ sát";
    hoiDosat = "Bạn muốn bật chế độ đồ sát?";
    info = "Thông tin";
    thaoco = "Tháo cờ";
    tatDosat = "Tắt đồ sát";
    cmdHotKey = "Gán phím tắt";
    keys = "Phím";
    cmdSetPoint = "Phân điểm";
    tabInfo = "Thông Tin";
    price = "Giá:";
    nhappoint = "Nhập số điểm muốn cộng";
    congDiem = "Cộng điểm";
    pointAttribute = "Điểm tiềm năng";
    tabSkill = "Kỹ Năng";
    add1Point = "Bạn muốn cộng 1 điểm cho kỹ năng này?";
    pointSkill = "Điểm kỹ năng";
    maxLvSkill = "Kỹ năng này đã đạt cấp tối đa.";
    cmdBuy = "Mua";
    hoiMua = "Bạn muốn mua với số lượng bao nhiêu?";
    pleaseWaiting = "Vui lòng chờ.";
    sell = "Bán";
    remove = "Vứt bỏ";
    // Four numbered places: {0} and {1} for what is sold, {2} and {3} after the price label. They
    // are stored unfilled. A rewording may move them but has to keep the numbers.
    HoiSellENG = "Bạn muốn bán {0} {1} Giá:\n {2} {3}?";
    HoiRemoveENG = "Bạn muốn vứt bỏ {0} {1}?";
    quest = "Nhiệm vụ";
    // The leading blank lets main, sub, replay and Qclan be appended straight to a name: “X”
    // becomes “X (chính)”.
    main = " (chính)";
    sub = " (phụ)";
    tabEquip = "Trang Bị";
    nhanQuest = "Nhận";
    traQuest = "Trả";
    Giaotiep = "Giao tiếp";
    doingQuest = "Đang làm nhiệm vụ";
    thuthap = "Thu thập";
    haguc = "Hạ gục";
    cancel = "Hủy";
    show = "Xem";
    infoParty = "Thông tin nhóm";
    infoQuestPotion = "Vật phẩm nhiệm vụ, không thể sử dụng hay mua bán.";
    party = "Nhóm";
    // The tail of a sentence that begins with a name, separated by its leading blank. yeucauketban
    // and yeucaugiaodich have no such blank, so there the joining code has to supply it.
    inviteParty = " mời bạn vào nhóm?";
    chapnhan = "Chấp nhận";
    cmdloimoiParty = "Mời vào nhóm";
    leave = "Rời";
    kickParty = "Mời ra khỏi nhóm";
    addFriend = "Kết bạn";
    cmdChucNang = "Chức Năng";
    TroChuyen = "Trò chuyện";
    tabBangHoi = "Bang hội";
    tabServer = "Tin đến";
    tabBangChu = "Bang chủ";
    thongbao = "Thông báo";
    thistab = "Thẻ này";
    change = "Thay đổi";
    nullChangeItem = "Không có trang bị phù hợp trong hành trang.";
    // The underscore is needed because register is a C++ keyword; auto_ has one for the same
    // reason.
    register_ = "Đăng ký";
    checkRegister1 = "Tên và mật khẩu không được để trống.";
    checkCreate = "Tên nhân vật không thể để trống.";
    giatrihoi = "Giá trị hồi";
    thoigianhoi = "Thời gian hồi";
    xong = "Xong";
    auto_ = "Tự động";
    setting = "Cài đặt";
    uutien = "Ưu tiên";
    damage = "Sát thương";
    manalost = "Năng lượng tiêu hao";
    range = "Tầm đánh";
    target = "Số mục tiêu";
    rangeLan = "Phạm vi lan";
    delay = "Hồi chiêu";
    typeSkill = "Loại kỹ năng";
    autoMPHP = "tự hồi phục";
    autoFire = "Tự động đánh";
    // on and off end in a blank so that a lower-case phrase can follow: on plus autoGetItem reads
    // “Bật tự nhặt đồ”. Phrases such as autoMPHP, showHat and offBg fit the same pattern.
    on = "Bật ";
    off = "Tắt ";
    yeucauketban = "muốn kết bạn với bạn.";
    textrong = "Không có ai trong danh sách.";
    friendList = "Danh sách bạn bè";
    blackList = "Danh sách đen";
    update = "Cập nhật";
    nextpage = "Trang sau";
    prepage = "Trang trước";
    delFriend = "Xóa bạn";
    cmdEvent = "Sự kiện";
    eventAddFriend = "Lời mời kết bạn";
    eventParty = "Lời mời vào nhóm";
    view = "Xem";
    keypad = "Cảm ứng phím";
    touch = "Cảm ứng chạm";
    cmdget = "Lấy";
    cmdset = "Cất";
    hoiGetChest = "Bạn muốn lấy vật phẩm này ra khỏi rương?";
    Chest = "Rương đồ";
    hoiSetChest = "Bạn muốn cất vật phẩm này vào rương?";
    checkVersion = "Đang kiểm tra dữ liệu trò chơi. Vui lòng chờ.";
    manaLost = "không đủ năng lượng";
    fullInven = "Hành trang đầy";
    autoGetItem = "tự nhặt đồ";
    mucdoHoanthanh = "Mức độ hoàn thành";
    daHoanthanh = "Đã hoàn thành";
    checkDataOk = "Dữ liệu trò chơi đã sẵn sàng.";
    phanthuong = "Phần thưởng:";
    traNvtai = "Trả nhiệm vụ: ";
    eventFight = "Lời thách đấu";
    fight = "Thách đấu";
    // {0} is the challenger and {1} the amount in ruby. yeucauthachdauENG2 uses the same numbers
    // in the same roles, so one set of arguments fits both.
    yeucauthachdauENG = "{0} thách đấu bạn vào 1 trận đấu 1vs1. Phí {1} ruby cho thông báo người thua chịu.";
    tacdung = "Tác dụng";
    learn = "Học";
    gay = "gây";
    trong = "trong";
    connectfail = "Không thể kết nối với máy chủ. Vui lòng kiểm tra lại mạng di động và kết nối lại.";
    getdatafail = "Lấy dữ liệu thất bại vui lòng thử lại.";
    Area = "Khu";
    goldcoin = "Gold";
    ruby = "Ruby";
    tfUserNull = "Tên đăng nhập";
    tfPassNull = "Mật khẩu";
    tfNameCharNull = "Tên nhân vật";
    nhanduoc = "Nhận được:";
    replay = " (lặp)";
    newquest = "Nhiệm vụ mới";
    helpQuestENG = "Hãy đến gặp {0} để nhận nhiệm vụ mới.";
    helpQuest2 = "Hãy mở bảng nhiệm vụ để xem nhiệm vụ đang làm.";
    questInfo = "Thông tin nhiệm vụ";
    dichchuyen = "Dịch chuyển";
    muonban = "Bạn muốn bán ";
    itemWhite = "màu trắng";
    noItemWhite = "Không có vật phẩm màu trắng nào để bán.";
    itemWhiteGreen = "màu trắng và xanh";
    noItemWhiteGreen = "Không có vật phẩm màu trắng hoặc xanh nào để bán.";
    sellAll = "Bán nhanh";
    vatpham = "vật phẩm";
    hoiThoatMapTrain = "Bạn muốn thoát game? Nhân vật của bạn sẽ vẫn tiếp tục luyện tập.";
    hoiThoat = "Bạn muốn thoát khỏi trò chơi?";
    hoiXoaChar = "Bạn muốn xóa nhân vật này?";
    hoiXacNhanXoaChar = "Nhân vật sẽ bị xóa vĩnh viễn và không thể khôi phục. Bạn chắc chắn muốn xóa?";
    day = "ngày";
    hour = "giờ";
    minute = "phút";
    // chatXoaChar and chatKhoaChar end right after “sau”, without a blank, so code that appends a
    // time has to add one.
    chatXoaChar = "nhân vật sẽ bị xóa vĩnh viễn sau";
    chatKhoaChar = "nhân vật đang bị khóa, được mở sau";
    delChar = "Xóa nhân vật";
    huyCheDoDel = "Hủy xóa";
    nameUpdateImage = "Cập nhật hình ảnh";
    dangtai = "Đang nạp ";
    dangcai = "Đang nạp dữ liệu.";
    logout = "Đăng xuất";
    playerSupport = "Tôi là người hỗ trợ tân thủ. Bạn cần giúp gì không?";
    theo = "Vị trí ";
    free = "Tự do";
    camera = "Màn hình";
    startgame = "Vào game";
    support = "Hỗ trợ";
    tabAttribute = "Tiềm Năng";
    nullPointAttribute = "Bạn không còn điểm tiềm năng.";
    doingLogin = "Đang đăng nhập. Vui lòng chờ.";
    WorldChanel = "Kênh thế giới";
    nhapNoiDung = "Nhập nội dung";
    Upgrade = "Cường hóa";
    infoMaterialDefault = "Nguyên liệu dùng trong chế tạo và cường hóa.";
    layra = "Lấy ra";
    bovao = "Bỏ vào";
    cuonghoa = "Cường hóa";
    SplitItem = "Tách vật phẩm";
    split = "Tách";
    joinItem = "Ghép vật phẩm";
    join = "Ghép";
    nhapsoluongmuonghep = "Nhập số lượng muốn ghép";
    chuyenkeypad = "Chuyển sang dùng phím ảo";
    chuyentouch = "Chuyển sang dùng chạm";
    // Not the same field as tatDosat, which differs by one capital letter and holds a shorter
    // caption. Mixing them up still compiles; cmdget and cmdGet, or manalost and manaLost, are
    // equally easy to confuse.
    tatdosat = "Tắt trạng thái đồ sát";
    batdosat = "Trạng thái Đồ Sát đã bật";
    trade = "Giao Dịch";
    strlock = "Khóa";
    tradeMoney = "Đưa tiền";
    strconfirm = "Xác nhận";
    nhapsotien = "Nhập số tiền";
    eventTrade = "Lời mời giao dịch";
    yeucaugiaodich = "muốn giao dịch với bạn.";
    nhapsoluongmuongiaodich = "Nhập số lượng muốn giao dịch";
    strclan = "Băng hải tặc";
    memClan = "Thành viên băng";
    playerShiper = "Tôi chuyên chở hàng qua lại giữa các đảo.";
    ship = "Vận chuyển";
    changeship = "Đổi thuyền";
    strclanMyInfo = "Thông tin của tôi";
    clanLeave = "Rời băng";
    clanListMem = "Danh sách thành viên";
    cohieu = "Cờ hiệu";
    kinhnghiem = "Kinh nghiệm: ";
    upLvMem = "Thăng chức";
    infoMemClan = "Thông tin thành viên";
    clanRemoveMem = "Đuổi khỏi băng";
    chonhotro = "Chọn người hỗ trợ";
    toisegiup = "Tôi sẽ giúp bạn!";
    allMaterial = "Tất cả";
    // cantrong and o enclose a number: with 3 between them they read “Cần trống 3 ô hành trang”.
    // The blanks on both sides of the number come from these texts.
    cantrong = "Cần trống ";
    o = " ô hành trang";
    tabChest = "Rương";
    autoMaterial = "Tự động cất";
    hoiAutoMaterial = "Tự động cất vào rương loại nào khi nhặt được?";
    trongthuong = "Không thể thay đổi trạng thái khi đang bị trọng thương";
    soluong = "Số lượng";
    khongdungduocmapnay = "Kỹ năng này chỉ được sử dụng khi đánh trên biển";
    HPFull = "Máu đã đầy";
    MpFull = "Năng lượng đã đầy";
    lowGraphic = "cấu hình thấp";
    ghost = "Thực hiện đúng dãy kỹ năng để đánh thức nhân vật";
    skillActive = "Kỹ năng chủ động";
    skillActiveSea = "Kỹ năng trên biển";
    skillBuff = "Kỹ năng hỗ trợ";
    skillPassive = "Kỹ năng nội tại";
    skillJob = "Kỹ năng nghề";
    skillFruit = "Kỹ năng trái sức mạnh";
    skillSpirit = "Kỹ năng linh hồn sức mạnh";
    powerFruitA = "Trái sức mạnh chủ động";
    powerFruitP = "Trái sức mạnh nội tại";
    powerFruitB = "Trái sức mạnh hỗ trợ";
    fruitSpiritA = "Linh hồn sức mạnh chủ động";
    fruitSpiritP = "Linh hồn sức mạnh nội tại";
    fruitSpiritB = "Linh hồn sức mạnh hỗ trợ";
    LvItem = "Cấp vật phẩm";
    newGame = "Chơi mới";
    changeAcc = "Đăng nhập\ntài khoản";
    registerOk = "Bạn đã đang ký thành công tài khoản.";
    textHelp = "Hướng Dẫn";
    start = "Bắt đầu";
    chonco = "Chọn cờ";
    delRMS = "Xóa bộ nhớ";
    boqua = "Bỏ Qua";
    haitac = "Hải tặc";
    chucban = "Chúc bạn có những chuyến phiêu lưu thú vị trên biển cả!";
    gapGrap = "Bạn thao tác quá nhanh, hãy chờ giây lát.";
    dasuhuu = "Đã sở hữu";
    cancelQuest = "Hủy Nv";
    daTrangBi = "Đã trang bị";
    tabSetting = "Cài Đặt";
    detudong = "Để tự động";
    skillnew = "Kỹ năng mới";
    mon = "món";
    nhaptiemnang = "Bạn muốn cộng bao nhiêu điểm vào ";
    morong = "Mở rộng";
    laytatca = "Lấy hết nguyên liệu";
    laytatcaDa = "Lấy hết đá khảm";
    cattatca = "Cất hết nguyên liệu";
    cattatcaDa = "Cất hết đá khảm";
    muonlayrabaonhieu = "Bạn muốn lấy ra bao nhiêu ";
    nhapsoluong = "Nhập số lượng";
    muoncatbaonhieu = "Bạn muốn cất bao nhiêu ";
    PvP = "PvP";
    find = "Tìm";
    ready = "Sẵn sàng";
    findCancle = "Hủy tìm";
    // Stops in mid-sentence. With a number and soluongnguoicho it reads “Hiện có 5 người đang
    // chờ.”; the blank before the number is not in this text and has to be added.
    PvPOpen = "Đấu trường đang mở. Hiện có";
    PvPfind = "Đang tìm đối thủ";
    PvPfindOk = "Đã tìm thấy đối thủ! Hãy xác nhận sẵn sàng.";
    PvPfindCancle = "Đã hủy tìm đối thủ.";
    pointPvP = "Điểm PvP: ";
    thangthua = "Thắng/Thua: ";
    PvPready = "Bạn đã sẵn sàng. Đang chờ đối thủ xác nhận...";
    PvPready2 = "Đối thủ đã sẵn sàng. Hãy xác nhận!";
    PvPready3 = "Cả hai đã sẵn sàng. Trận đấu sắp bắt đầu!";
    nullItemUpgrade = "Hãy bỏ vật phẩm cần cường hóa vào.";
    nullItemSplit = "Hãy bỏ vật phẩm cần tách vào.";
    hoiMuaItem = "Bạn muốn mua ";
    fire = "Đánh: ";
    buff = "Hỗ trợ: ";
    buffnull = "Chưa học chiêu hỗ trợ";
    Cri = "Chí mạng";
    AttriParty = "Điểm nội tại nhóm";
    lvUp = " Lên cấp";
    hotro = "Hỗ trợ";
    home = "Trang chủ";
    forum = "Diễn đàn";
    changePassword = "Đổi mật khẩu";
    getPassword = "Quên mật khẩu";
    xinvaoParty = "Xin vào nhóm";
    xinvao = "Xin vào";
    tabTestAdmin = "Admin Test";
    kham = "Khảm";
    duclo = "Đục lỗ";
    nullItem = "Hãy bỏ vật phẩm vào trước.";
    nulldakham = "Hãy bỏ đá khảm vào.";
    tabkhamda = "Khảm đá";
    tabdutlo = "Đục lỗ";
    laydara = "Lấy đá ra";
    tablayda = "Lấy đá";
    tabupgradeDa = "Ghép đá";
    openNext = "Mở tiếp";
    cmdghepda = "Ghép đá";
    loadGame = "Chơi tiếp";
    phi = "Phí: ";
    napthe = "Nạp Thẻ";
    dangnapthe = "Đang gởi thông tin nạp thẻ.Vui lòng chờ.";
    doitaikhoan = "Bạn muốn thoát game và trở về màn hình đăng nhập?";
    khoagiaodich = "Khóa giao dịch";
    chuanhapsoluong = "Bạn chưa nhập số lượng.";
    gheptiep = "Ghép tiếp";
    amthanh = "Âm thanh";
    nhacnen = "Nhạc nền";
    hieuung = "Hiệu ứng";
    thaora = "Tháo ra";
    x2XP = "x2 Kinh nghiệm";
    danhsach = "Danh sách";
    autoRevice = "Tự dùng hồi sinh";
    dangbatauto = "Tự động hồi sinh đang bật";
    helpAutoRevice = "Sử dụng vật phẩm hồi sinh khi chết.";
    RampartFail = "Vượt Rampart thất bại";
    RampartFinish = "Đã vượt qua được Rampart";
    closeDelRMS = "Bộ nhớ tạm sẽ được xóa. Vui lòng khởi động lại game.";
    disconnectUpdateImage = "Không thể kết nối. Chạm lên màn hình để thử lại.";
    Clan = "Băng";
    anhem = "Anh em";
    phuttruoc = " phút trước";
    gio = " giờ";
    thuyentruong = "Thuyền trưởng";
    thuyenpho = "Thuyền phó";
    hoatieu = "Hoa tiêu";
    thanhvien = "Thành viên";
    tangqua = "Tặng quà";
    nhiemvu = "Nhiệm vụ";
    capdo = "Cấp độ";
    kickClan = "Đuổi";
    strDonate = "Quyên góp";
    phongchuc = "Phong chức";
    leaveClan = "Rời băng";
    // A shared opening: khoibang completes it to “Bạn muốn rời khỏi băng?” and roiSudo to “Bạn
    // muốn rời khỏi sư đồ?”. The blank belongs to this half, so the endings start without one.
    banmuon = "Bạn muốn ";
    khoibang = "rời khỏi băng?";
    chiso = "Chỉ số";
    nhapcauthongbao = "Nhập thông báo cho băng";
    thongbaobang = "Thông báo băng";
    tuchoi = "Từ chối";
    muonvaoClan = " muốn gia nhập băng.";
    donggop = "Đóng góp";
    // A name goes between this and lamcohieu, as in “Bạn muốn chọn X làm cờ hiệu của băng?”.
    banmuonchon = "Bạn muốn chọn ";
    lamcohieu = " làm cờ hiệu của băng?";
    moivaoclan = "Mời vào Băng";
    xinvaoclan = "Xin vào Băng";
    eventMoiClan = "Lời mời vào băng";
    muonmoivaoClan = " mời bạn vào băng.";
    cmdChuyenHoa = "Chuyển hóa";
    tabChuyenHoa = "Chuyển Hóa";
    tile = "Tỉ lệ: ";
    textchuyenhoa = "Bạn muốn chuyển hóa với giá ";
    caidatauto = "Bạn cần cài đặt tự động đánh trước";
    Qclan = " (băng)";
    levelUp = "Lên cấp băng";
    ngaytruoc = "ngày trước";
    hon1tuan = "Hơn 1 tuần trước";
    ban = "Bạn";
    Khobang = "Kho băng";
    trungsinh = "Trùng sinh";
    captrungsinh = "Trùng sinh: ";
    tabThongBao = "Thông Báo";
    haha = "Ha ha ha!";
    registerCaution = "Dưới 18 tuổi chỉ có thể chơi 180 phút 1 ngày.";
    reward = "Nhận thưởng";
    danhan = "Đã nhận";
    lastArchi = "Thành tựu chưa mở khóa";
    thapden = "Tháp đèn";
    chuaban = "Không bán";
    showname = "hiển thị tên";
    page = "Trang ";
    soluongnguoicho = " người đang chờ.";
    showHat = "hiển thị nón";
    showWeaponF = "vũ khí thời trang";
    selectPage = "Chọn trang";
    nullData = "Không có dữ liệu";
    cmdGet = "Nhận";
    stopSell = "Ngừng bán";
    tabHat_Wea = "Vũ khí - Nón";
    tabAo_Quan = "Áo - Quần";
    tabTranhsuc = "Trang sức";
    tabNguyenLieu = "Nguyên liệu";
    tabVatPham = "Vật phẩm";
    tabFruitUpgrade = "Trái Sức Mạnh";
    upgradeFruitSkill = "Nâng cấp kỹ năng trái sức mạnh";
    shopDa = "Cửa hàng đá";
    openRebuild = "Mở chế tác";
    hientai = "cửa sổ";
    tabPhobang = "Phó Bản";
    max = "Tối đa";
    maxLv = "Cấp tối đa";
    vnd = "VNĐ";
    lvFruit = "Cấp trái sức mạnh: ";
    trangtri = "Trang trí";
    doiqua = "Đổi quà";
    kiemtra = "Kiểm tra";
    gift = "Quà tặng";
    pointMaxLevel = "Điểm thưởng cấp tối đa";
    Maxlevel = "Đã đạt cấp tối đa.";
    plus12 = "Chơi quá 180 phút mỗi ngày sẽ hại cho sức khỏe.";
    gotoSkyFinish = "Đã vượt qua thác lên trời";
    gotoSkyFail = "Vượt thác thất bại";
    wantedWait = "Đang tìm mục tiêu truy nã...";
    wantedReady = "Đã tìm thấy mục tiêu! Chuẩn bị xuất phát.";
    // Quotes the caption in find, “Tìm”, so the two have to be changed together.
    wantedClick = "Bấm Tìm để nhận mục tiêu truy nã.";
    open = "Mở";
    tabQuest = "Nhiệm Vụ";
    wanted = "WANTED";
    noCritter = "Không có sinh vật nào ở gần để sử dụng.";
    strQuestDe = "1Hãy quay lại khi bạn đạt cấp ";
    offBg = "hình nền";
    server = "Sv";
    changeEquip = "Đổi đồ";
    noneUniform = "Bạn chưa xét bộ trang bị nào cho chức năng này cả.";
    // Starts with a blank because a name stands before it: the first entry of mColorUniform gives
    // “Bộ trang bị vàng thay đổi hoàn tất.”
    changeEquipOk = " thay đổi hoàn tất.";
    settingEquipOk = " thiết lập hoàn tất.";
    setUniform = "Xét nhanh";
    cmdNguyenlieu = "Nguyên liệu";
    cmdDaKham = "Đá khảm";
    cmdCaHai = "Cả hai";
    strnew = "Mới";
    quickChat = "Chat nhanh";
    hethong = "Hệ thống";
    chathethong = "Bạn đã mất kết nối với máy chủ và hệ thống đã tự đăng nhập lại lúc: ";
    hoatdong = "Hoạt động: ";
    thongthao = "Thông thạo";
    fanpage = "Fanpage";
    hoanmy = "Hoàn mỹ";
    tabHoanMy = "Hoàn Mỹ";
    nullHaiThach = "Hãy bỏ đá hoàn mỹ vào.";
    chetac = "Chế tác: ";
    daHoanMy = "Đã hoàn mỹ";
    kichAn = "Kích Ấn";
    taKichAn = "Tách Kích Ấn";
    quaySo = "Quay số";
    gru = "Grừ... grừ...";
    gaugau = "Gâu gâu!";
    dapCheTac = "Đập chế tác";
    tabCongCheTac = "Cộng Chế Tác";
    truCheTac = "Trừ chế tác: ";
    giaohuu = "Giao hữu";
    thachdau = "Siêu hạng";
    yeucauthachdauENG2 = "{0} mời bạn đấu siêu hạng 1vs1. Người thua mất {1} ruby.";
    taDaSieuCap = "Tách đá siêu cấp";
    daSieuCap = "Đá siêu cấp";
    daNguyenLieu = "Đá nguyên liệu";
    thachDauClan = "Thách đấu băng";
    eventClanFight = "Lời thách đấu băng";
    listMemClanFight = "Danh sách xuất chiến";
    sapxep = "Sắp xếp";
    viTri = "Vị trí ";
    nullDaSieuCap = "Hãy bỏ đá siêu cấp vào.";
    thachDauClanText = " thách đấu băng của bạn.";
    ghepDo = "Ghép đồ";
    tabGhepDo = "Ghép Đồ";
    showSkillBuff = "hiển thị bổ trợ";
    taitho = "tai thỏ";
    danglam = "Chức năng đang xây dựng";
    goithongtinnap = "Gởi thông tin nạp";
    tilerot = "Rớt cấp: ";
    sieuCuonghoa = "Siêu cường hóa";
    cuonghoaCOMPASS = "Cường hóa xúc xắc";
    // Ends in the plus sign without a blank, so a level joins it directly: 12 gives “Trọn bộ +12”,
    // the form mFullSet uses too.
    fullset = "Trọn bộ +";
    ZoomIos1 = "Chọn độ phân giải";
    ZoomIos2 = "phù hợp với máy của bạn";
    Thap = "Thấp";
    ratThap = "Rất thấp";
    Cao = "Cao";
    thongtincoban = "Thông tin cơ bản";
    thongtinfullset = "Thông tin trọn bộ";
    thongtinchiso = "Thông tin chỉ số";
    thongtindakham = "Thông tin đá khảm";
    sellGold = "Bán vàng";
    nhapsoluongGold = "Nhập số vàng muốn bán";
    plus = "So sánh";
    huongdanss = "Chạm nút so sánh để xem trang bị đang mặc cùng loại nhưng khác cấp cường hóa.";
    delUniorm = "Xóa bộ";
    banPotion = "Nhận vật phẩm và nguyên liệu để bán lại.";
    rate = "Đánh giá";
    spamSetup = "Chặn lời mời";
    dangbatspamchat = "Bạn đang bật chặn tin nhắn từ người lạ.";
    baotridinhky = "Máy chủ đang bảo trì định kỳ. Vui lòng quay lại sau.";
    // {0} is what is given away and {1} what is received; swapping the arguments would reverse the
    // exchange in the question.
    hoidoiqua = "Bạn muốn đổi {0} lấy {1}?";
    chuachonqua = "Bạn chưa chọn quà.";
    bat = " Bậc ";
    tabSieuBoss = "Siêu Boss";
    infotocvip = "Kiểu tóc VIP, chỉ dành cho thành viên VIP.";
    tangRuby = "Tặng Ruby";
    ruongqua = "Rương quà";
    mo = "Mổ";
    chuan = " Chuẩn";
    wantedBy = "Treo thưởng";
    nameWantedList = "Danh sách truy nã";
    nameWantedListDaPhat = "Truy nã đã phát";
    dialogFirstPage = "Đây là trang đầu tiên.";
    dialogLastPage = "Đây là trang cuối cùng.";
    daPhat = "Đã phát";
    daNhan = "Đã nhận";
    nhanThuong = "Nhận thưởng";
    danhSachTrong = "Danh sách trống";
    nameListNapThe = "Tích lũy nạp thẻ";
    phanThuongNap = "Phần thưởng nạp thẻ";
    tichLuyNap = "Tích lũy nạp";
    doi = "Đổi";
    nhan = "Nhận được";
    tenVatPham = "Tên vật phẩm";
    dauGia = "Đấu giá";
    giaChot = "Giá chốt";
    thoiGianCon = "Còn lại";
    tenVP = "Tên VP";
    dGia = "Đ.Giá";
    gChot = "G.Chốt";
    tGian = "T.Gian";
    chuaMo = "Chưa mở";
    bocPhaAtt = "khả năng bộc phá";
    showSkillPlayer = "chiêu thức người chơi";
    showNhanVat = "nhân vật";
    khoHuyHieu = "Kho Huy Hiệu";
    datCuoc = "Đặt cược";
    tatTay = "Tất tay";
    tai = "Tài";
    xiu = "Xỉu";
    daCuoc = "Đã cược: ";
    cua = "Cửa: ";
    nhapSoTien = "Nhập số tiền cược";
    // The limits are wording only; loadT checks no number, so this text has to follow any change
    // of the betting limits. The dot separates thousands: 500.000 is five hundred thousand, and
    // 1.500 does not meet the rule, which asks for whole thousands.
    vuiLongNhapSoChan = "Vui lòng nhập số tiền chẵn nghìn, từ 1.000 đến 500.000.";
    lichSu = "Lịch sử";
    votBanh = "Vớt bánh";
    congHien = "Cống hiến";
    tichTieuRuby = "Tiêu tích lũy";
    diem = "điểm";
    huyHieuHanhTrinh = "Huy Hiệu Hành Trình";
    cuongHoaSkin = "Cường hóa trang phục";
    tichLuyCongDon = "Tích lũy cộng dồn";
    tabCanhan = "Cá nhân";
    tabQheSudo = "Quan hệ sư đồ";
    tabSudo = "Sư đồ";
    chucDanh = "Chức danh: ";
    suPhu = "Sư phụ";
    deTu = "Đệ tử";
    capDoSudo = "Cấp độ sư đồ: ";
    diemSudoCanhan = "Điểm sư đồ cá nhân";
    player = "Nhân vật";
    baisu = "Bái sư";
    muonBaisu = " muốn bái bạn làm sư phụ.";
    diemSudo = "Điểm sư đồ";
    roiSudo = "rời khỏi sư đồ?";
    leaveSudo = "Rời sư đồ";
    khoPet = "Bộ Sưu Tập Thú Cưng";
    pet = "Pet";
    confirmYes = "Đồng ý";
    cmdQuickOpen = "Mở nhanh";
    fullItemQuickOpen = "Hành trang cần ít nhất 3 ô trống để mở nhanh.";
    materialSkin = "Nguyên liệu trang phục";
    notEnoughItemUpgradeSkin = " đã hết, tự động cường hóa trang phục đã dừng.";
    stopUpgrade = "Đã dừng cường hóa tự động.";
    upgradeFail = "thất bại";
    notEnoughItemUpgrade = " đã hết, cường hóa tự động đã dừng.";
    superShield = "Khiên siêu cấp";
    tortoiseshell = "Mai rùa";
    luckyStar = "Sao may mắn";
    materialUpgrade = "Nguyên liệu cường hóa";
    // A blank on each side joins two names without further spacing: “Khiên siêu cấp và Sao may
    // mắn”.
    andText = " và ";
    notExistItem = "Vật phẩm không tồn tại.";
    xuHanhTrinh = "Xu hành trình";
    checkNumber = "Bạn chưa nhập số lượng";
    noXuHanhTrinh = "Bạn không có xu hành trình";
    notEnoughXuHanhTrinh = "Xu hành trình của bạn đã hết";
    confirmChangeGraphicsPC = "Cấu hình đã được thiết lập. Hãy khởi động lại trò chơi";
    // The quoted words repeat the caption in newGame but are typed in here, so the compiler will
    // not notice if one of them changes alone.
    quickPlayUnreadable =
        "Không đọc được tài khoản chơi nhanh đã lưu trên máy này. Chọn \"Chơi mới\" để tạo tài khoản mới.";
    // Names the two inputs with the same words as mbuygem, which has to be kept in step.
    napTheThieu = "Vui lòng nhập đủ Số Serial và Mã Thẻ.";
    reconnecting = "Mất kết nối với máy chủ. Đang tự động kết nối lại, vui lòng chờ.";

    // Four fight modes at 0 to 3, then seven colours from 4, so “Đỏ” is 4 and “Hồng” 10. Inserting
    // a mode would shift the colours.
    mTypePk = {
        "Đồ sát", "Sát nhân", "Đấu trường", "Chiến đấu", "Đỏ", "Lục", "Lam", "Vàng", "Tím", "Cam", "Hồng",
    };
    mKeyQty = {"Q", "W", "E", "R", "T", "Y"};
    // The help text about spending points names these five attributes in the same order.
    mAttribute = {"Sức Mạnh", "Phòng thủ", "Thể Lực", "Tinh Thần", "Nhanh Nhẹn"};
    // Index 0 is “all”, so the five classes run from 1 to 5. mTalkChar and mHair use the same
    // numbering: 3 is the cook in each. Reordering one of the three means reordering the others.
    mClazz = {"Tất cả", "Võ sĩ", "Kiếm khách", "Đầu bếp", "Hoa tiêu", "Xạ thủ"};
    mHead = {"Kiểu 1", "Kiểu 2"};
    mNameShortInfo = {"Att", "Magic", "Def", "Cri", "Cri.D", "Eva"};
    mTypeSkill = {"Không xác định", "Tấn công", "Hỗ trợ", "Nội tại", "Tấn công trên biển", "Lỗi type=4"};
    // Items, potions and gold; each index is also the row of mHelpGetItem with the choices for
    // that kind.
    mAutoGetItem = {"Vật phẩm", "Dược Phẩm", "Vàng"};
    mTacdung = {"tất cả", "Bản thân", "mình + bạn", "đối thủ"};
    // Index 0 means no effect, so the ten named effects take 1 to 10.
    mEffSpec = {
        "Không có gì", "Choáng",   "Chảy máu",  "Giảm công",      "Giảm thủ",  "Hoa mắt",
        "Điện giật",   "Lửa cháy", "Trói chân", "Hút năng lượng", "Trúng độc",
    };
    mTalkChar = {
        "",
        "Ta là Võ sĩ, ta đánh gần bằng tay không và chịu đòn rất giỏi.",
        "Ta là Kiếm khách, ta ra đòn nhanh và chính xác bằng thanh kiếm.",
        "Ta là Đầu bếp, ta nấu ăn giỏi và cũng biết vung rìu chiến đấu.",
        "Ta là Hoa tiêu, ta đọc hướng gió và dẫn thuyền qua mọi vùng biển.",
        "Ta là Xạ thủ, ta bắn trúng mục tiêu từ rất xa.",
    };
    // The 50% in the third entry is text only: editing it changes what the player reads, not the
    // bonus.
    mMaterialInfo = {
        "Nguyên liệu cường hóa",
        "Đá nguyên liệu thô",
        "Tăng 50% cường hóa thành công ",
        "Giữ trang bị không bị giảm cấp khi cường hóa thất bại",
        "Dùng để khảm vào lỗ trên trang bị",
    };
    // Positions 0 to 6 end in “: ” and take a value on the same line; the last entry has no colon
    // and stands as a heading.
    mNameClan = {
        "Tên băng: ", "Thuyền trưởng: ", "Cờ hiệu: ", "Cấp độ: ", "Th/viên: ", "Hạng: ", "Ruby: ", "Thông Báo",
    };
    // Three officer ranks, 0 to 2. An ordinary member has no entry here, so index 3 is out of
    // range; thanhvien holds that word.
    mlevelInClan = {"Thuyền Trưởng", "Thuyền Phó", "Hoa Tiêu"};
    // Sixteen captions without keys. Add new ones at the end: an insertion in the middle moves the
    // later ones, so that “Pet” would go from 15 to 16.
    mQuickMenu = {
        "Danh sách", "Kẻ thù", "Cài đặt",  "Chọn cờ", "Đồ sát", "Cảm ứng", "Nhóm",  "Chat nhanh",
        "Thoát",     "Loa",    "Bang hội", "Nạp thẻ", "Đổi đồ", "Đấu giá", "Sư đồ", "Pet",
    };
    // Forty-five texts, 0 to 44, with the forum address joined to entry 0 while the list is built.
    // Several steps have a key version followed by a touch version, such as 4 and 5 for skills, 12
    // and 13 for chat, 19 and 20 for picking up; just the position tells them apart. Entry 1
    // quotes the captions textHelp and boqua, and later entries name windows by the tab captions,
    // so those words must match.
    mHelp = {
        std::string("Chào mừng bạn đến với thế giới hải tặc Corvessa!\nMọi góp ý xin gửi về diễn đàn: ") + forumLink,
        "Nếu bạn là 1 người mới hãy chọn Hướng Dẫn để chúng tôi có thể giúp bạn, nếu không bạn có thể chọn Bỏ Qua",
        "Đây là phần hiển thị máu , năng lượng và cấp độ",
        "Các kỹ năng của bạn sẽ được hiển thị ở đây",
        "Bấm các phím 1, 3, 7, 9 để tung kỹ năng đã gán.",
        "Chạm vào biểu tượng kỹ năng để tung chiêu vào mục tiêu.",
        "Dùng các phím mũi tên hoặc 2, 4, 6, 8 để di chuyển nhân vật.",
        "Giữ và kéo bàn di chuyển này để điều khiển nhân vật.",
        "Chạm lên màn hình tại nơi muốn đến để di chuyển, chạm vào quái vật để tấn công.",
        "Bấm phím đổi mục tiêu để chọn quái vật hoặc người chơi ở gần.",
        "Chạm vào đây để chuyển sang mục tiêu kế tiếp.",
        "Mục tiêu đang chọn được đánh dấu bằng mũi tên trên đầu.",
        "Bấm phím chat để trò chuyện với mọi người xung quanh.",
        "Chạm vào đây để trò chuyện với mọi người xung quanh.",
        "Đây là số tin nhắn mới. Mở Menu và chọn Sự kiện để xem hộp thư.",
        "Đây là số tin nhắn mới của bạn. Chạm vào để xem hộp thư.",
        "Hộp thư lưu các lời mời kết bạn, vào nhóm, giao dịch và thách đấu.",
        "Bấm phím đổi bảng để chuyển sang dãy kỹ năng khác.",
        "Chạm vào đây để chuyển sang dãy kỹ năng khác.",
        "Có vật phẩm rơi ra! Đi đến gần và bấm phím giữa để nhặt.",
        "Có vật phẩm rơi ra! Chạm vào vật phẩm để nhặt.",
        "Bấm phím trái để mở Menu, nơi có hành trang và các chức năng khác.",
        "Chạm vào hình nhân vật để mở hành trang và các chức năng khác.",
        "Đây là Hành Trang, nơi cất giữ vật phẩm của bạn.",
        "Đây là dược phẩm. Hãy dùng nó để hồi máu hoặc năng lượng.",
        "Đây là Trang Bị, nơi hiển thị những món đồ bạn đang mặc.",
        "Chọn một ô trang bị để thay món đồ mới từ hành trang.",
        "Trang bị tốt giúp bạn mạnh hơn. Hãy cường hóa chúng để tăng sức mạnh.",
        "Bạn vừa nhận được nhiệm vụ đầu tiên!",
        "Mở Menu để xem các nhiệm vụ bạn đang làm.",
        "Đây là Nhiệm Vụ, nơi ghi lại tiến độ các nhiệm vụ của bạn.",
        "Làm xong nhiệm vụ, hãy quay lại gặp người giao để nhận thưởng.",
        "Mỗi lần lên cấp bạn nhận được điểm tiềm năng và điểm kỹ năng.",
        "Đây là Kỹ Năng, nơi xem các chiêu thức bạn đã học.",
        "Chọn một kỹ năng để xem thông tin và gán vào phím tắt.",
        "Học thêm kỹ năng mới khi bạn đạt đủ cấp độ.",
        "Đây là Thông Tin, nơi xem các chỉ số của nhân vật.",
        "Chạm vào đây để xem thông tin nhân vật.",
        "Chạm vào đây để xem và cộng điểm tiềm năng.",
        "Hãy cộng điểm tiềm năng vào Sức Mạnh, Phòng thủ, Thể Lực, Tinh Thần hoặc Nhanh Nhẹn tùy lối chơi của bạn.",
        "Đây là Cài Đặt, nơi chỉnh tự động đánh, tự hồi phục và tự nhặt đồ.",
        "Chạm vào đây để mở menu nhanh với các chức năng hay dùng.",
        "Hãy kết bạn và lập nhóm để cùng nhau vượt qua những thử thách khó.",
        "Gia nhập một băng hải tặc để tham gia những trận chiến giữa các băng.",
        "Chúc bạn lên đường thuận buồm xuôi gió!",
    };
    // The first two are left open for a threshold: 30% gives “Dùng khi máu dưới 30%”. The other
    // two are complete.
    mHelpAutoMPHP = {
        "Dùng khi máu dưới ",
        "Dùng khi năng lượng dưới ",
        "Ưu tiên dùng dược phẩm nhỏ",
        "Ưu tiên dùng dược phẩm lớn",
    };
    mAutoFire = {"Tất cả chiêu thức", "Chỉ chiêu cơ bản", "Không tự động"};
    // Entries 0 to 2 describe the modes of mAutoFire at the same positions; 3 and 4 speak of one
    // skill. Entries 1, 3 and 4 end in a blank for what follows.
    mHelpAutoFire = {
        "Đánh tất cả chiêu thức", "Chỉ đánh chiêu ", "Không tự động đánh", "Không dùng chiêu ", "Tự động dùng chiêu ",
    };
    // A flat list of pairs: an untranslated key at an even index, its caption right after it.
    // “map” at 8 is shown as “Địa hình” from 9. A lookup has to step by two, and additions must
    // come in pairs, or later keys and captions swap roles.
    mStringDownload = {
        "bg",  "Hình nền", "big",   "Nhân vật", "eff",   "Hiệu ứng",          "interface",   "Giao diện",
        "map", "Địa hình", "mfont", "Font chữ", "point", "Giao diện cảm ứng", "hinhkhonglo", "Khổng lồ",
    };
    mbuygem = {"Số Serial", "Mã Thẻ"};
    // Seven form labels. registerDefaul holds the value for each at the same index, so both lists
    // need equal length and order.
    registerNew = {
        "Họ và tên",           "Năm sinh(ngày.tháng.năm)", "Địa chỉ thường trú",
        "Chứng minh nhân dân", "Ngày cấp(ngày.tháng.năm)", "Nơi cấp",
        "Số điện thoại/Email",
    };
    registerDefaul = {
        "Đào Thị Mơ", "01.01.1990", "123 Đường Ví Dụ, Quận Mẫu", "000000000",
        "01.01.2010", "Tỉnh Ví Dụ", "daothimo@example.com",
    };
    registerNull = {"email/số điện thoại", "từ 6 đến 12 ký tự"};
    mtypeMarket = {"Chờ giao dịch", "Đang rao bán", "Đã bán", "Hết hạn", "Đã mua"};
    mColorUniform = {"Bộ trang bị vàng", "Bộ trang bị đỏ"};
    // Three calls to defend, then three to attack, each in the order top, middle, bottom. The
    // attack call is therefore the defence call's index plus 3: “Thủ trụ giữa!” is 1 and “Đánh trụ
    // giữa!” is 4. General calls start at 6.
    mChatInTower = {
        "Thủ trụ trên!",
        "Thủ trụ giữa!",
        "Thủ trụ dưới!",
        "Đánh trụ trên!",
        "Đánh trụ giữa!",
        "Đánh trụ dưới!",
        "Tập trung đánh một mục tiêu!",
        "Dùng kỹ năng hỗ trợ đi!",
        "Cần trợ giúp!",
    };
    mChatInGame = {
        "Ai đi phó bản không?",          "Cần người đi săn boss!",   "Băng mình đang tuyển thành viên!",
        "Tìm nhóm cùng luyện cấp!",      "Ai muốn giao dịch không?", "Vào nhóm mình đi!",
        "Có ai bán đá cường hóa không?", "Cảm ơn bạn nhiều!",
    };
    // The last entry is a single blank, not an empty string, so an emptiness test does not skip
    // it.
    mTiLeKichAn = {"22 -> 30", "20 -> 28", "18 -> 26", "16 -> 24", "14 -> 22", "1 -> 5", " "};
    // Six lines for five levels: +11 to +14 take one line each, while +15 takes two. Level minus
    // 11 gives the index, 4 for +15, whose indented second half is at 5.
    mFullSet = {
        "  - Trọn bộ +11: tăng 5% tấn công",    "  - Trọn bộ +12: tăng 5% phòng thủ",
        "  - Trọn bộ +13: tăng 10% máu tối đa", "  - Trọn bộ +14: tăng 10% chí mạng",
        "  - Trọn bộ +15: tăng 15% sát thương", "    và 10% né đòn",
    };
    mTitleRoom = {"", "Sơ cấp 70%", "Trung cấp 50%", "Cao cấp 30%", ""};
    // Each greeting holds two \n, so it needs room for at least three lines, more where the text
    // is wrapped.
    mHuongdanVaoLang = {
        // clang-format off
        "Chào mừng bạn đến Bến Sỏi!\nTại đây bạn có thể gia nhập băng hải tặc và giao dịch với người chơi khác.\nXem thêm tại bảng hướng dẫn trong làng.",
        "Chào mừng bạn đến Cảng Vỏ Ốc!\nTại đây mở chức năng cường hóa và khảm đá cho trang bị.\nXem thêm tại bảng hướng dẫn trong làng.",
        "Chào mừng bạn đến Đảo Cỏ Mặn!\nTại đây mở đấu trường PvP và phó bản cho nhóm.\nXem thêm tại bảng hướng dẫn trong làng.",
        "Chào mừng bạn đến Làng Rạn Thấp!\nTại đây mở chức năng nâng cấp trái sức mạnh và chuyển hóa.\nXem thêm tại bảng hướng dẫn trong làng.",
        "Chào mừng bạn đến Mũi Đá Xám!\nTại đây mở bảng truy nã và chiến trường giữa các băng.\nXem thêm tại bảng hướng dẫn trong làng.",
        "Chào mừng bạn đến Vịnh Lặng Gió!\nTại đây mở đấu giá và các sự kiện săn siêu boss.\nXem thêm tại bảng hướng dẫn trong làng.",
        // clang-format on
    };
    // Three lists share these seven positions: mSpam names the option, mHelpSpam explains it and
    // mInfoSpamChat words the matching event. Index 3 is the party invitation in each.
    mSpam = {
        "Chặn tất cả",   "Người lạ nhắn tin", "Mời kết bạn",  "Mời vào nhóm",
        "Mời giao dịch", "Mời thách đấu",     "Hiển thị lại",
    };
    // Entries 1 to 5 say what clearing the option does, not what setting it does; 0 and 6 describe
    // the effect of choosing them.
    mHelpSpam = {
        "Chặn mọi tin nhắn và lời mời từ người khác.", "Bỏ chọn để chỉ nhận tin nhắn riêng từ bạn bè.",
        "Bỏ chọn để không nhận lời mời kết bạn.",      "Bỏ chọn để không nhận lời mời vào nhóm.",
        "Bỏ chọn để không nhận lời mời giao dịch.",    "Bỏ chọn để không nhận lời mời thách đấu.",
        "Hiển thị lại các lời mời đã bị chặn.",
    };
    // Entries 1 to 5 have a blank at both ends, leaving room for a name before and more text
    // after.
    mInfoSpamChat = {
        "",
        " nhắn tin cho bạn ",
        " gởi lời mời kết bạn ",
        " mời bạn vào nhóm ",
        " mời bạn giao dịch ",
        " thách đấu bạn ",
        "",
    };

    // Row 0 has no names and must not be indexed further; it keeps rows 1 to 5, with two names
    // each, in line with the classes in mClazz.
    mHair = {
        {},
        {"Fighter 1", "Fighter 2"},
        {"Swordman 1", "Swordman 2"},
        {"Chef 1", "Chef 2"},
        {"Navigator 1", "Navigator 2"},
        {"Gunner 1", "Gunner 2"},
    };
    // Items and potions have four choices but gold has two, so the second index has to be checked
    // against its own row: [2][3] does not exist. Picking up nothing is the last choice of each
    // row, at 3, 3 and 1.
    mHelpGetItem = {
        {"Nhặt tất cả vật phẩm", "Nhặt vật phẩm tím trở lên", "Nhặt vật phẩm cam trở lên", "Không nhặt vật phẩm"},
        {"Nhặt tất cả dược phẩm", "Chỉ nhặt dược phẩm máu", "chỉ nhặt dược phẩm năng lượng", "không nhặt dược phẩm"},
        {"Nhặt tất cả vàng", "Không nhặt vàng"},
    };
}

// Static state: every text back to its start value.
#include "base/StaticState.h"

// Leaves MotherCanvas::language as it is and loads nothing. Until chooseLanguage or a loader has
// run again, captions are blank, close_ along with close, and reading a list entry is out of
// range.
void T::resetStatics() {
    // Fields defined without a value start empty: zero, false, null, no elements.
#define T_RESET_FIELD(name) name = {};
    // One macro serves the three kinds, because assigning {} empties a string and a vector alike.
    // A field added to T_FIELDS is thus reset without an edit here.
    T_FIELDS(T_RESET_FIELD, T_RESET_FIELD, T_RESET_FIELD)
#undef T_RESET_FIELD
}

CORVESSA_STATIC_RESET(T);
