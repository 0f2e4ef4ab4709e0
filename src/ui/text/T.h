/*
 * Holds the client's display texts as one process-wide set of static strings and string lists,
 * which callers read without needing an object. One macro list generates the field declarations,
 * and expanding it again with other macros visits the same names in the same order. At start the
 * language byte is settled first, then that language's table is written over the fields, and from
 * then on callers simply read them. The order matters, because a read before the load finds empty
 * texts and lists, and a copy taken earlier keeps its old value. The fields are public and
 * mutable, so one write changes what later readers see.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Every fixed text the client shows, one static field each, in declaration order: 587 texts,
// 35 lists of texts and 2 lists of lists. Code refers to a text by its field (T::close); which
// language the fields hold is decided once at start (chooseLanguage). Texts keep their blanks at
// either end (fragments glued to other texts) and their {0}, {1}, ... placeholders.
//
// T_FIELDS(TEXT, LIST, LISTS) names every field once, in order; the class declares its fields from
// it and the tests walk it. "register" and "auto" are C++ keywords, so those two fields carry a
// trailing underscore.
// clang-format off
#define T_FIELDS(TEXT, LIST, LISTS) \
    TEXT(username) TEXT(password) TEXT(del) TEXT(chat) TEXT(close) TEXT(login) TEXT(back) TEXT(again) \
    TEXT(exit) TEXT(disconnect) TEXT(next) TEXT(nextNVL) TEXT(miss) TEXT(Lv) TEXT(revice) TEXT(gohome) \
    TEXT(hoiRevice) TEXT(hoiGoHome) TEXT(getXp) TEXT(create) TEXT(select) TEXT(download) TEXT(menu) \
    TEXT(tabInven) TEXT(cmdUse) TEXT(Pk) TEXT(Dosat) TEXT(hoiDosat) TEXT(info) TEXT(thaoco) \
    TEXT(tatDosat) TEXT(cmdHotKey) TEXT(keys) TEXT(cmdSetPoint) TEXT(tabInfo) TEXT(price) \
    TEXT(nhappoint) TEXT(congDiem) TEXT(pointAttribute) TEXT(tabSkill) TEXT(add1Point) TEXT(pointSkill) \
    TEXT(maxLvSkill) TEXT(cmdBuy) TEXT(hoiMua) TEXT(pleaseWaiting) TEXT(sell) TEXT(remove) \
    TEXT(HoiSellENG) TEXT(HoiRemoveENG) TEXT(quest) TEXT(main) TEXT(sub) TEXT(tabEquip) TEXT(nhanQuest) \
    TEXT(traQuest) TEXT(Giaotiep) TEXT(doingQuest) TEXT(thuthap) TEXT(haguc) TEXT(cancel) TEXT(show) \
    TEXT(infoParty) TEXT(infoQuestPotion) TEXT(party) TEXT(inviteParty) TEXT(chapnhan) \
    TEXT(cmdloimoiParty) TEXT(leave) TEXT(kickParty) TEXT(addFriend) TEXT(cmdChucNang) TEXT(TroChuyen) \
    TEXT(tabBangHoi) TEXT(tabServer) TEXT(tabBangChu) TEXT(thongbao) TEXT(thistab) TEXT(change) \
    TEXT(nullChangeItem) TEXT(register_) TEXT(checkRegister1) TEXT(checkCreate) TEXT(giatrihoi) \
    TEXT(thoigianhoi) TEXT(xong) TEXT(auto_) TEXT(setting) TEXT(uutien) TEXT(damage) TEXT(manalost) \
    TEXT(range) TEXT(target) TEXT(rangeLan) TEXT(delay) TEXT(typeSkill) TEXT(autoMPHP) TEXT(autoFire) \
    TEXT(on) TEXT(off) TEXT(yeucauketban) TEXT(textrong) TEXT(friendList) TEXT(blackList) TEXT(update) \
    TEXT(nextpage) TEXT(prepage) TEXT(delFriend) TEXT(cmdEvent) TEXT(eventAddFriend) TEXT(eventParty) \
    TEXT(view) TEXT(keypad) TEXT(touch) TEXT(cmdget) TEXT(cmdset) TEXT(hoiGetChest) TEXT(Chest) \
    TEXT(hoiSetChest) TEXT(checkVersion) TEXT(manaLost) TEXT(fullInven) TEXT(autoGetItem) \
    TEXT(mucdoHoanthanh) TEXT(daHoanthanh) TEXT(checkDataOk) TEXT(phanthuong) TEXT(traNvtai) \
    TEXT(eventFight) TEXT(fight) TEXT(yeucauthachdauENG) TEXT(tacdung) TEXT(learn) TEXT(gay) \
    TEXT(trong) TEXT(connectfail) TEXT(getdatafail) TEXT(Area) TEXT(goldcoin) TEXT(ruby) \
    TEXT(tfUserNull) TEXT(tfPassNull) TEXT(tfNameCharNull) TEXT(nhanduoc) TEXT(replay) TEXT(newquest) \
    TEXT(helpQuestENG) TEXT(helpQuest2) TEXT(questInfo) TEXT(dichchuyen) TEXT(muonban) TEXT(itemWhite) \
    TEXT(noItemWhite) TEXT(itemWhiteGreen) TEXT(noItemWhiteGreen) TEXT(sellAll) TEXT(vatpham) \
    TEXT(hoiThoatMapTrain) TEXT(hoiThoat) TEXT(hoiXoaChar) TEXT(hoiXacNhanXoaChar) TEXT(day) TEXT(hour) \
    TEXT(minute) TEXT(chatXoaChar) TEXT(chatKhoaChar) TEXT(delChar) TEXT(huyCheDoDel) \
    TEXT(nameUpdateImage) TEXT(dangtai) TEXT(dangcai) TEXT(logout) TEXT(playerSupport) TEXT(theo) \
    TEXT(free) TEXT(camera) TEXT(startgame) TEXT(support) TEXT(tabAttribute) TEXT(nullPointAttribute) \
    TEXT(doingLogin) TEXT(WorldChanel) TEXT(nhapNoiDung) TEXT(Upgrade) TEXT(infoMaterialDefault) \
    TEXT(layra) TEXT(bovao) TEXT(cuonghoa) TEXT(SplitItem) TEXT(split) TEXT(joinItem) TEXT(join) \
    TEXT(nhapsoluongmuonghep) TEXT(chuyenkeypad) TEXT(chuyentouch) TEXT(tatdosat) TEXT(batdosat) \
    TEXT(trade) TEXT(strlock) TEXT(tradeMoney) TEXT(strconfirm) TEXT(nhapsotien) TEXT(eventTrade) \
    TEXT(yeucaugiaodich) TEXT(nhapsoluongmuongiaodich) TEXT(strclan) TEXT(memClan) TEXT(playerShiper) \
    TEXT(ship) TEXT(changeship) TEXT(strclanMyInfo) TEXT(clanLeave) TEXT(clanListMem) TEXT(cohieu) \
    TEXT(kinhnghiem) TEXT(upLvMem) TEXT(infoMemClan) TEXT(clanRemoveMem) TEXT(chonhotro) \
    TEXT(toisegiup) TEXT(allMaterial) TEXT(cantrong) TEXT(o) TEXT(tabChest) TEXT(autoMaterial) \
    TEXT(hoiAutoMaterial) TEXT(trongthuong) TEXT(soluong) TEXT(khongdungduocmapnay) TEXT(HPFull) \
    TEXT(MpFull) TEXT(lowGraphic) TEXT(ghost) TEXT(skillActive) TEXT(skillActiveSea) TEXT(skillBuff) \
    TEXT(skillPassive) TEXT(skillJob) TEXT(skillFruit) TEXT(skillSpirit) TEXT(powerFruitA) \
    TEXT(powerFruitP) TEXT(powerFruitB) TEXT(fruitSpiritA) TEXT(fruitSpiritP) TEXT(fruitSpiritB) \
    TEXT(LvItem) TEXT(newGame) TEXT(changeAcc) TEXT(registerOk) TEXT(textHelp) TEXT(start) TEXT(chonco) \
    TEXT(delRMS) TEXT(boqua) TEXT(haitac) TEXT(chucban) TEXT(gapGrap) TEXT(dasuhuu) TEXT(cancelQuest) \
    TEXT(daTrangBi) TEXT(tabSetting) TEXT(detudong) TEXT(skillnew) TEXT(mon) TEXT(nhaptiemnang) \
    TEXT(morong) TEXT(laytatca) TEXT(laytatcaDa) TEXT(cattatca) TEXT(cattatcaDa) \
    TEXT(muonlayrabaonhieu) TEXT(nhapsoluong) TEXT(muoncatbaonhieu) TEXT(PvP) TEXT(find) TEXT(ready) \
    TEXT(findCancle) TEXT(PvPOpen) TEXT(PvPfind) TEXT(PvPfindOk) TEXT(PvPfindCancle) TEXT(pointPvP) \
    TEXT(thangthua) TEXT(PvPready) TEXT(PvPready2) TEXT(PvPready3) TEXT(nullItemUpgrade) \
    TEXT(nullItemSplit) TEXT(hoiMuaItem) TEXT(fire) TEXT(buff) TEXT(buffnull) TEXT(Cri) \
    TEXT(AttriParty) TEXT(lvUp) TEXT(hotro) TEXT(home) TEXT(forum) TEXT(changePassword) \
    TEXT(getPassword) TEXT(xinvaoParty) TEXT(xinvao) TEXT(tabTestAdmin) TEXT(kham) TEXT(duclo) \
    TEXT(nullItem) TEXT(nulldakham) TEXT(tabkhamda) TEXT(tabdutlo) TEXT(laydara) TEXT(tablayda) \
    TEXT(tabupgradeDa) TEXT(openNext) TEXT(cmdghepda) TEXT(loadGame) TEXT(phi) TEXT(napthe) \
    TEXT(dangnapthe) TEXT(doitaikhoan) TEXT(khoagiaodich) TEXT(chuanhapsoluong) TEXT(gheptiep) \
    TEXT(amthanh) TEXT(nhacnen) TEXT(hieuung) TEXT(thaora) TEXT(x2XP) TEXT(danhsach) TEXT(autoRevice) \
    TEXT(dangbatauto) TEXT(helpAutoRevice) TEXT(RampartFail) TEXT(RampartFinish) TEXT(closeDelRMS) \
    TEXT(disconnectUpdateImage) TEXT(Clan) TEXT(anhem) TEXT(phuttruoc) TEXT(gio) TEXT(thuyentruong) \
    TEXT(thuyenpho) TEXT(hoatieu) TEXT(thanhvien) TEXT(tangqua) TEXT(nhiemvu) TEXT(capdo) \
    TEXT(kickClan) TEXT(strDonate) TEXT(phongchuc) TEXT(leaveClan) TEXT(banmuon) TEXT(khoibang) \
    TEXT(chiso) TEXT(nhapcauthongbao) TEXT(thongbaobang) TEXT(tuchoi) TEXT(muonvaoClan) TEXT(donggop) \
    TEXT(banmuonchon) TEXT(lamcohieu) TEXT(moivaoclan) TEXT(xinvaoclan) TEXT(eventMoiClan) \
    TEXT(muonmoivaoClan) TEXT(cmdChuyenHoa) TEXT(tabChuyenHoa) TEXT(tile) TEXT(textchuyenhoa) \
    TEXT(caidatauto) TEXT(Qclan) TEXT(levelUp) TEXT(ngaytruoc) TEXT(hon1tuan) TEXT(ban) TEXT(Khobang) \
    TEXT(trungsinh) TEXT(captrungsinh) TEXT(tabThongBao) TEXT(haha) TEXT(registerCaution) TEXT(reward) \
    TEXT(danhan) TEXT(lastArchi) TEXT(thapden) TEXT(chuaban) TEXT(showname) TEXT(page) \
    TEXT(soluongnguoicho) TEXT(showHat) TEXT(showWeaponF) TEXT(selectPage) TEXT(nullData) TEXT(cmdGet) \
    TEXT(stopSell) TEXT(tabHat_Wea) TEXT(tabAo_Quan) TEXT(tabTranhsuc) TEXT(tabNguyenLieu) \
    TEXT(tabVatPham) TEXT(tabFruitUpgrade) TEXT(upgradeFruitSkill) TEXT(shopDa) TEXT(openRebuild) \
    TEXT(hientai) TEXT(tabPhobang) TEXT(max) TEXT(maxLv) TEXT(vnd) TEXT(lvFruit) TEXT(trangtri) \
    TEXT(doiqua) TEXT(kiemtra) TEXT(gift) TEXT(pointMaxLevel) TEXT(Maxlevel) TEXT(plus12) \
    TEXT(gotoSkyFinish) TEXT(gotoSkyFail) TEXT(wantedWait) TEXT(wantedReady) TEXT(wantedClick) \
    TEXT(open) TEXT(tabQuest) TEXT(wanted) TEXT(noCritter) TEXT(strQuestDe) TEXT(offBg) TEXT(server) \
    TEXT(changeEquip) TEXT(noneUniform) TEXT(changeEquipOk) TEXT(settingEquipOk) TEXT(setUniform) \
    TEXT(cmdNguyenlieu) TEXT(cmdDaKham) TEXT(cmdCaHai) TEXT(strnew) TEXT(quickChat) TEXT(hethong) \
    TEXT(chathethong) TEXT(hoatdong) TEXT(thongthao) TEXT(fanpage) TEXT(hoanmy) TEXT(tabHoanMy) \
    TEXT(nullHaiThach) TEXT(chetac) TEXT(daHoanMy) TEXT(kichAn) TEXT(taKichAn) TEXT(quaySo) TEXT(gru) \
    TEXT(gaugau) TEXT(dapCheTac) TEXT(tabCongCheTac) TEXT(truCheTac) TEXT(giaohuu) TEXT(thachdau) \
    TEXT(yeucauthachdauENG2) TEXT(taDaSieuCap) TEXT(daSieuCap) TEXT(daNguyenLieu) TEXT(thachDauClan) \
    TEXT(eventClanFight) TEXT(listMemClanFight) TEXT(sapxep) TEXT(viTri) TEXT(nullDaSieuCap) \
    TEXT(thachDauClanText) TEXT(ghepDo) TEXT(tabGhepDo) TEXT(showSkillBuff) TEXT(taitho) TEXT(danglam) \
    TEXT(goithongtinnap) TEXT(tilerot) TEXT(sieuCuonghoa) TEXT(cuonghoaCOMPASS) TEXT(fullset) \
    TEXT(ZoomIos1) TEXT(ZoomIos2) TEXT(Thap) TEXT(ratThap) TEXT(Cao) TEXT(thongtincoban) \
    TEXT(thongtinfullset) TEXT(thongtinchiso) TEXT(thongtindakham) TEXT(sellGold) TEXT(nhapsoluongGold) \
    TEXT(plus) TEXT(huongdanss) TEXT(delUniorm) TEXT(banPotion) TEXT(rate) TEXT(spamSetup) \
    TEXT(dangbatspamchat) TEXT(baotridinhky) TEXT(hoidoiqua) TEXT(chuachonqua) TEXT(bat) \
    TEXT(tabSieuBoss) TEXT(infotocvip) TEXT(tangRuby) TEXT(ruongqua) TEXT(mo) TEXT(chuan) \
    TEXT(wantedBy) TEXT(nameWantedList) TEXT(nameWantedListDaPhat) TEXT(dialogFirstPage) \
    TEXT(dialogLastPage) TEXT(daPhat) TEXT(daNhan) TEXT(nhanThuong) TEXT(danhSachTrong) \
    TEXT(nameListNapThe) TEXT(phanThuongNap) TEXT(tichLuyNap) TEXT(doi) TEXT(nhan) TEXT(tenVatPham) \
    TEXT(dauGia) TEXT(giaChot) TEXT(thoiGianCon) TEXT(tenVP) TEXT(dGia) TEXT(gChot) TEXT(tGian) \
    TEXT(chuaMo) TEXT(bocPhaAtt) TEXT(showSkillPlayer) TEXT(showNhanVat) TEXT(khoHuyHieu) TEXT(datCuoc) \
    TEXT(tatTay) TEXT(tai) TEXT(xiu) TEXT(daCuoc) TEXT(cua) TEXT(nhapSoTien) TEXT(vuiLongNhapSoChan) \
    TEXT(lichSu) TEXT(votBanh) TEXT(congHien) TEXT(tichTieuRuby) TEXT(diem) TEXT(huyHieuHanhTrinh) \
    TEXT(cuongHoaSkin) TEXT(tichLuyCongDon) TEXT(tabCanhan) TEXT(tabQheSudo) TEXT(tabSudo) \
    TEXT(chucDanh) TEXT(suPhu) TEXT(deTu) TEXT(capDoSudo) TEXT(diemSudoCanhan) TEXT(player) TEXT(baisu) \
    TEXT(muonBaisu) TEXT(diemSudo) TEXT(roiSudo) TEXT(leaveSudo) TEXT(khoPet) TEXT(pet) \
    TEXT(confirmYes) TEXT(cmdQuickOpen) TEXT(fullItemQuickOpen) TEXT(materialSkin) \
    TEXT(notEnoughItemUpgradeSkin) TEXT(stopUpgrade) TEXT(upgradeFail) TEXT(notEnoughItemUpgrade) \
    TEXT(superShield) TEXT(tortoiseshell) TEXT(luckyStar) TEXT(materialUpgrade) TEXT(andText) \
    TEXT(notExistItem) TEXT(xuHanhTrinh) TEXT(checkNumber) TEXT(noXuHanhTrinh) \
    TEXT(notEnoughXuHanhTrinh) TEXT(confirmChangeGraphicsPC) TEXT(quickPlayUnreadable) \
    TEXT(napTheThieu) TEXT(reconnecting) \
    LIST(mTypePk) LIST(mKeyQty) LIST(mAttribute) LIST(mClazz) LIST(mHead) LIST(mNameShortInfo) \
    LIST(mTypeSkill) LIST(mAutoGetItem) LIST(mTacdung) LIST(mEffSpec) LIST(mTalkChar) \
    LIST(mMaterialInfo) LIST(mNameClan) LIST(mlevelInClan) LIST(mQuickMenu) LIST(mHelp) \
    LIST(mHelpAutoMPHP) LIST(mAutoFire) LIST(mHelpAutoFire) LIST(mStringDownload) LIST(mbuygem) \
    LIST(registerNew) LIST(registerDefaul) LIST(registerNull) LIST(mtypeMarket) LIST(mColorUniform) \
    LIST(mChatInTower) LIST(mChatInGame) LIST(mTiLeKichAn) LIST(mFullSet) LIST(mTitleRoom) \
    LIST(mHuongdanVaoLang) LIST(mSpam) LIST(mHelpSpam) LIST(mInfoSpamChat) \
    LISTS(mHair) LISTS(mHelpGetItem)
// clang-format on

class T {
public:
    // An object of this class carries no state, because the data members declared here are all
    // static: constructing one loads nothing, and two objects see the same strings. Callers
    // therefore write T::close and need no instance. The fields are plain std::string and
    // std::vector values with no lock of their own, so a load or reset must not overlap a read on
    // another thread. The class sits at global scope under a very short name, so a template
    // parameter that is also called T hides it inside that template, and ::T is then needed to
    // reach these texts.
    T() = default;

// The semicolon has to be part of this macro, because T_FIELDS separates its entries with blanks
// only; without it, two neighbouring entries would run together into one broken declaration.
// TEXT(close) becomes "static std::string close;". The name is pasted in exactly as listed and C++
// is case-sensitive, so cmdget and cmdGet, manalost and manaLost, or nhapsotien and nhapSoTien are
// separate fields, and a slip in case at a call still compiles but shows another text. Inside
// T_FIELDS the word TEXT is a macro parameter and is replaced before rescanning, so a TEXT macro
// from the Windows headers does not take its place.
#define T_DECLARE_TEXT(name) static std::string name;
// LIST(mHelp) becomes "static std::vector<std::string> mHelp;". The type carries no length, so
// nothing here tells a caller how many entries a list has: an index must be checked against
// size(), above all before the load, when the list is empty and even index 0 is out of range.
// Filling a list again may replace its storage, so a reference, pointer or iterator to one entry
// must not be kept across a load or reset, while a reference to the vector itself stays valid.
// Moving a name from TEXT to LIST changes its type for every user of that field.
#define T_DECLARE_LIST(name) static std::vector<std::string> name;
// LISTS(mHair) becomes "static std::vector<std::vector<std::string>> mHair;", a list of rows in
// which each row has its own length. Both levels need a bound check: mHair[i][j] is valid only
// when i is below mHair.size() and j is below mHair[i].size(), so a column that exists in row 0
// may be absent in row 1. The preprocessor matches whole words, which is why the parameter LIST
// leaves LISTS entries alone and the two kinds can share one field list. An entry put under LIST
// by mistake would lose one level, and the second index would then pick a single character.
#define T_DECLARE_LISTS(name) static std::vector<std::vector<std::string>> name;
    // The three macro names are passed without parentheses, so they expand only after
    // substitution: TEXT(username) turns into T_DECLARE_TEXT(username), and the rescan turns that
    // into the declaration. They are matched by position, so their order must stay text, list,
    // list of lists. The expansion happens here, hence the helpers can be undefined right
    // afterwards, while T_FIELDS stays defined for other users. These are declarations only; each
    // field also needs exactly one definition in a source file, or its use fails at link time.
    // When adding a name, end every line but the last with a backslash, and put no // comment
    // inside, since it would swallow the remaining entries.
    T_FIELDS(T_DECLARE_TEXT, T_DECLARE_LIST, T_DECLARE_LISTS)
#undef T_DECLARE_TEXT
#undef T_DECLARE_LIST
#undef T_DECLARE_LISTS
    // Another name of the Close word, which some commands are captioned with.
    static const std::string& close_;

    // Fills every field with its Vietnamese text (a fresh value each).
    static void loadT();

    // The language byte of the record "Main_IPWORLD": its first byte when the record exists (0 when
    // it is empty), else the current MotherCanvas::language (on the canvas base); 0 when the value is negative or not
    // below the number of server groups.
    static int8_t storedLanguage();
    // Start-up choice, before any text is read: MotherCanvas::language (on the canvas base) := storedLanguage(), then the
    // English table for language 1 and the Vietnamese one for every other value.
    static void chooseLanguage();

protected:
    // The forum address of the welcome line: the client setting "forum_address", or the
    // built-in address when it is not set.
    static std::string forumAddress();

public:
    // Every text back to empty, as before the first load; the tests call it before each case.
    static void resetStatics();
};
