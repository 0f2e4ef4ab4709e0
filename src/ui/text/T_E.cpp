/*
 * Loads the English wording into the strings and lists inherited from T, in one straight run of
 * assignments with no branch or early return. The loader is static and T_E has no fields of its
 * own, so the values land in static members shared by all code that reads them. Texts come in
 * three shapes: whole phrases, fragments whose edge spaces let them be joined to a name or number,
 * and templates with numbered slots such as {0}. The lists at the end depend on position, and
 * several run parallel. The loader has to run before its wording can be read.
 */
#include "ui/text/T_E.h"

// Takes no object and returns nothing; its whole effect is to overwrite static fields. Strings and
// lists are assigned, not appended to, so a second call replaces what is there and leaves no
// doubled entries. No assignment reads a field set by another, so their order is free, except that
// forumLink has to exist before mHelp is built.
void T_E::loadT_E() {
    // Read once and used in a single place, the first entry of mHelp. The address becomes part of
    // that text, so a different address shows up only after another load.
    const std::string forumLink = forumAddress();

    username = "Account";
    password = "Password";
    del = "Delete";
    chat = "Chat";
    close = "Close";
    login = "Login";
    back = "Back";
    again = "Retry";
    // Inside T and its subclasses the bare names exit, remove and free mean these string fields
    // and hide the C library functions; calling such a function there needs a :: prefix.
    exit = "Exit";
    disconnect = "Connection fail. Please try again.";
    next = "Next";
    nextNVL = "Continue";
    miss = "Miss";
    Lv = "Lv";
    revice = "Revive";
    gohome = "Back to Village";
    hoiRevice = "Do you want to revive by?";
    hoiGoHome = "Do you want to go back to the village to revive?";
    getXp = "Receive XP";
    create = "Create";
    select = "Select";
    download = "Download";
    menu = "Menu";
    tabInven = "Inventory";
    cmdUse = "Use";
    // Pk holds the war flag caption, while the text PK sits in Dosat, so pick the field by its
    // value and not by its name.
    Pk = "War flag";
    Dosat = "PK";
    hoiDosat = "Do you want to turn on PK mode?";
    info = "Information";
    thaoco = "Remove flag";
    // Differs from tatdosat further down by one capital letter: this is the short caption PK off,
    // the other is the sentence PK mode is off. Swapping them still compiles.
    tatDosat = "PK off";
    cmdHotKey = "Set hotkey";
    keys = "Key";
    cmdSetPoint = "Assign points";
    tabInfo = "Information";
    price = "Price:";
    nhappoint = "Enter the number of points to add";
    congDiem = "Add points";
    pointAttribute = "Attribute points";
    tabSkill = "Skill";
    add1Point = "Add 1 point to this skill?";
    pointSkill = "Skill points";
    maxLvSkill = "This skill has reached its maximum level.";
    cmdBuy = "Buy";
    hoiMua = "How many items you want to buy?";
    pleaseWaiting = "Please wait.";
    sell = "Sell";
    remove = "Throw away";
    // Needs four values. With 5, Rope, 200 and Gold in {0} to {3} it asks whether to sell 5 Rope
    // with Price:, and 200 Gold? follows on a second line, because the line break is part of the
    // text.
    HoiSellENG = "Do you want to sell {0} {1} with Price:\n {2} {3}?";
    HoiRemoveENG = "Do you want to throw {0} {1} away?";
    quest = "Quest";
    // The space in front is part of main and sub, so they can go straight after a quest name: Lost
    // Map plus main gives Lost Map (main).
    main = " (main)";
    sub = " (sub)";
    tabEquip = "Equipment";
    nhanQuest = "Take";
    traQuest = "Hand in";
    Giaotiep = "Interact";
    doingQuest = "Quest in progress";
    thuthap = "Collect";
    haguc = "Defeat";
    cancel = "Cancel";
    show = "View";
    infoParty = "Party information";
    infoQuestPotion = "A quest item. It cannot be used, bought or sold.";
    party = "Group";
    inviteParty = " invite you to group?";
    chapnhan = "Accept";
    cmdloimoiParty = "Invite to party";
    leave = "Leave";
    kickParty = "Remove from party";
    addFriend = "Add friend";
    cmdChucNang = "Menu";
    TroChuyen = "Talk";
    tabBangHoi = "Crew";
    tabServer = "Inbox";
    tabBangChu = "Captain";
    thongbao = "Announcement";
    thistab = "This tab";
    change = "Change";
    nullChangeItem = "There is no suitable equipment in your inventory.";
    // register is a reserved word in C++, as is auto further down, so the bare word cannot name a
    // field; the underscore at the end makes it legal.
    register_ = "Register";
    checkRegister1 = "Name and password is required";
    checkCreate = "Character name is required";
    giatrihoi = "Recovery amount";
    thoigianhoi = "Recovery time";
    xong = "Done";
    auto_ = "Auto";
    setting = "Setting";
    uutien = "Priority";
    damage = "Damage";
    // The energy price of a skill. Not to be mixed up with manaLost, capital L, which holds the
    // message Not enough energy.
    manalost = "Energy cost";
    range = "Range";
    target = "Targets";
    rangeLan = "Splash range";
    delay = "Cool down";
    typeSkill = "Skill type";
    autoMPHP = "auto recovery";
    autoFire = "Auto attack";
    on = "On ";
    off = "Off ";
    yeucauketban = "wants to be your friend.";
    textrong = "Friends list is empty";
    friendList = "Friends list";
    blackList = "Black List";
    update = "Update";
    nextpage = "Next page";
    prepage = "Previous page";
    delFriend = "Unfriend";
    cmdEvent = "Events";
    eventAddFriend = "Friend request";
    eventParty = "Party invitation";
    view = "View";
    keypad = "Virtual keys";
    touch = "Touch control";
    cmdget = "Get";
    cmdset = "Store";
    hoiGetChest = "Take this item out of the chest?";
    Chest = "Chest";
    hoiSetChest = "Put this item into the chest?";
    checkVersion = "Checking Game Data. Please wait.";
    manaLost = "Not enough energy";
    fullInven = "Inventory full";
    autoGetItem = "auto pick-up";
    mucdoHoanthanh = "Processing";
    daHoanthanh = "Done";
    checkDataOk = "Game data is ready.";
    phanthuong = "Rewards:";
    traNvtai = "Return quest: ";
    eventFight = "Duel challenge";
    fight = "Challenge";
    // {0} is the challenger and {1} the stake. Nothing after {1} names a currency, so the value
    // put in has to carry it, as in 500 Gold. yeucauthachdauENG2 differs: ruby is written into its
    // text, so a bare number fits there.
    yeucauthachdauENG = "{0} challenge you a PvP match. Loser will lost {1} .";
    tacdung = "Effect on";
    learn = "Learn";
    gay = "chance to cause";
    trong = "for";
    connectfail = "Can not connect to the server. Please check your GPRS/3G/Wifi connection and start the game again";
    getdatafail = "Downloading data fail. Please try again";
    Area = "Area";
    goldcoin = "Gold";
    ruby = "Ruby";
    tfUserNull = "Username";
    tfPassNull = "Password";
    tfNameCharNull = "Character name";
    nhanduoc = "You received:";
    replay = " (repeat)";
    newquest = "New Quest";
    helpQuestENG = "Let's come and see {0} for a new quest.";
    helpQuest2 = "Open the quest tab to see your current quests.";
    questInfo = "Quest";
    dichchuyen = "Teleport";
    muonban = "Do you want to sell ";
    itemWhite = "(white)";
    noItemWhite = "You have no white items to sell.";
    itemWhiteGreen = "(white and green)";
    noItemWhiteGreen = "You have no white or green items to sell.";
    sellAll = "Quick sell";
    vatpham = "items";
    hoiThoatMapTrain = "Do you want to quit? Your character will keep training.";
    hoiThoat = "Do you want to quit the game?";
    hoiXoaChar = "Do you want to delete this character?";
    hoiXacNhanXoaChar = "The character will be deleted for good and cannot be restored. Are you sure?";
    day = "day";
    hour = "hour";
    minute = "minute";
    chatXoaChar = "this character will be deleted for good in";
    chatKhoaChar = "this character is locked, it unlocks in";
    delChar = "Delete character";
    huyCheDoDel = "Undo delete";
    nameUpdateImage = "Image update";
    dangtai = "Downloading ";
    dangcai = "Loading data.";
    logout = "Log out";
    playerSupport = "I help new pirates. Do you need a hand?";
    theo = "Follow ";
    free = "Free";
    camera = "Camera";
    startgame = "Start game";
    support = "Support";
    tabAttribute = "Attributes";
    nullPointAttribute = "You have no attribute points left.";
    doingLogin = "Logging in. Please wait.";
    WorldChanel = "World channel";
    nhapNoiDung = "Enter your message";
    Upgrade = "Upgrade";
    infoMaterialDefault = "A material used for crafting and upgrades.";
    layra = "Take out";
    bovao = "Put in";
    cuonghoa = "Upgrade";
    SplitItem = "Split item";
    split = "Split";
    joinItem = "Combine items";
    join = "Combine";
    nhapsoluongmuonghep = "Enter the amount to combine";
    chuyenkeypad = "Switched to virtual keys";
    chuyentouch = "Switched to touch control";
    tatdosat = "PK mode is off";
    batdosat = "PK mode is on";
    trade = "Trade";
    strlock = "Lock";
    tradeMoney = "Trade gold";
    strconfirm = "Confirm";
    nhapsotien = "Enter the amount of gold";
    eventTrade = "Trade invitation";
    yeucaugiaodich = "wants to trade with you.";
    nhapsoluongmuongiaodich = "Enter the amount to trade";
    strclan = "Pirate crew";
    memClan = "Crew members";
    playerShiper = "I carry cargo between the islands.";
    ship = "Transport";
    changeship = "Exchange";
    strclanMyInfo = "My info";
    clanLeave = "Leave crew";
    clanListMem = "Member list";
    cohieu = "Flag";
    kinhnghiem = "XP: ";
    upLvMem = "Promote";
    infoMemClan = "Member info";
    clanRemoveMem = "Expel from crew";
    chonhotro = "Choose a helper";
    toisegiup = "I will help you!";
    allMaterial = "All";
    // cantrong and o enclose a number, and their edge spaces supply the gaps: cantrong, 3 and o
    // give You need 3 free inventory slots.
    cantrong = "You need ";
    o = " free inventory slots";
    tabChest = "Chest";
    autoMaterial = "Auto store";
    hoiAutoMaterial = "What should go to the chest automatically when picked up?";
    trongthuong = "You cannot change mode while badly wounded";
    soluong = "Amount";
    khongdungduocmapnay = "This skill can only be used in battles at sea";
    HPFull = "HP is full";
    MpFull = "Energy is full";
    lowGraphic = "low setting";
    ghost = "Use the skills in the right order to wake your character";
    skillActive = "Active skills";
    skillActiveSea = "Sea skills";
    skillBuff = "Support skills";
    skillPassive = "Passive skills";
    skillJob = "Job skills";
    skillFruit = "Power-fruit skills";
    skillSpirit = "Power-spirit skills";
    // In these six names the last letter gives the kind: A for active, P for passive, B for
    // support.
    powerFruitA = "Active power-fruit";
    powerFruitP = "Passive power-fruit";
    powerFruitB = "Support power-fruit";
    fruitSpiritA = "Active power-spirit";
    fruitSpiritP = "Passive power-spirit";
    fruitSpiritB = "Support power-spirit";
    LvItem = "Item level";
    // quickPlayUnreadable quotes this caption word for word, so a new wording here has to be
    // repeated there.
    newGame = "New game";
    changeAcc = "Log in\nto account";
    registerOk = "Your account has been registered.";
    // The second entry of mHelp tells the player to click GUIDE or SKIP, the texts of textHelp and
    // boqua, so the three have to change together.
    textHelp = "GUIDE";
    start = "Start";
    chonco = "Select flag";
    delRMS = "Clear data";
    boqua = "SKIP";
    haitac = "Pirates";
    chucban = "Wishing you great adventures on the high seas!";
    gapGrap = "Not so fast, please wait a moment.";
    dasuhuu = "Owned";
    cancelQuest = "Cancel";
    daTrangBi = "Equipped";
    tabSetting = "Settings";
    detudong = "Leave on auto";
    skillnew = "New skill";
    mon = "items";
    nhaptiemnang = "How many points do you want to add to ";
    morong = "Extend";
    laytatca = "Take all material out";
    laytatcaDa = "Take all mosaic stones";
    cattatca = "Store all materials";
    cattatcaDa = "Store all mosaic stones";
    muonlayrabaonhieu = "How many do you want to take out: ";
    nhapsoluong = "Input amount";
    muoncatbaonhieu = "How many do you want to store: ";
    PvP = "PvP";
    // wantedClick names this caption when it says Press Find, so the two have to change together.
    find = "Find";
    ready = "Ready";
    findCancle = "Stop search";
    PvPOpen = "The arena is open. Now";
    PvPfind = "Looking for an opponent";
    PvPfindOk = "Opponent found! Confirm that you are ready.";
    PvPfindCancle = "The search was cancelled.";
    pointPvP = "PvP points: ";
    thangthua = "Won/Lost: ";
    PvPready = "You are ready. Waiting for your opponent...";
    PvPready2 = "Your opponent is ready. Confirm now!";
    PvPready3 = "Both sides are ready. The match is about to start!";
    nullItemUpgrade = "Put in the item to upgrade.";
    nullItemSplit = "Put in the item to split.";
    hoiMuaItem = "Do you want to buy ";
    fire = "Attack: ";
    buff = "Support: ";
    buffnull = "No support skill learned";
    Cri = "Critical";
    AttriParty = "Team Internal Points";
    lvUp = " Level up";
    hotro = "Help";
    home = "Home page";
    forum = "Forum";
    changePassword = "Change password";
    getPassword = "Forgot password";
    xinvaoParty = "Party join request";
    xinvao = "Join request";
    tabTestAdmin = "Admin Test";
    kham = "Socket";
    duclo = "Drill";
    nullItem = "Put an item in first.";
    nulldakham = "Put a socket stone in.";
    tabkhamda = "Enhance Item";
    tabdutlo = "Item socketing";
    laydara = "Remove stone";
    tablayda = "Take Stone";
    tabupgradeDa = "Combine Stone";
    openNext = "Open next";
    cmdghepda = "Combine stones";
    loadGame = "Continue";
    phi = "Fee: ";
    napthe = "Top up";
    dangnapthe = "Sending your top-up card. Please wait.";
    doitaikhoan = "Do you want to quit and return to the login screen?";
    khoagiaodich = "Trade locked";
    chuanhapsoluong = "You have not entered an amount.";
    gheptiep = "Combine again";
    amthanh = "Sound";
    nhacnen = "Theme song";
    hieuung = "Effect";
    thaora = "Remove";
    x2XP = "x2 XP";
    danhsach = "List";
    autoRevice = "Auto revive";
    dangbatauto = "Auto revive is on";
    helpAutoRevice = "Use a revive item when you die.";
    RampartFail = "Failed to pass the Rampart";
    RampartFinish = "You passed the Rampart";
    closeDelRMS = "Temporary data will be cleared. Please restart the game.";
    disconnectUpdateImage = "Cannot connect. Touch screen again to reconnect";
    Clan = "Crew";
    anhem = "Mates";
    // phuttruoc and gio start with a space, so 5 plus phuttruoc gives 5 min ago. ngaytruoc further
    // down has no such space, and a number in front of it needs a separator.
    phuttruoc = " min ago";
    gio = " h";
    thuyentruong = "Captain";
    thuyenpho = "First mate";
    hoatieu = "Navigator";
    thanhvien = "Member";
    tangqua = "Donate";
    nhiemvu = "Quests";
    capdo = "Level";
    kickClan = "Expel";
    strDonate = "Donate";
    phongchuc = "Appoint";
    leaveClan = "Leave crew";
    // Half a question, closed by a text that starts with "to": with khoibang it reads Do you want
    // to leave the crew?, and with roiSudo Do you want to leave the mentorship?
    banmuon = "Do you want ";
    khoibang = "to leave the crew?";
    chiso = "Stats";
    nhapcauthongbao = "Enter a notice for your crew";
    thongbaobang = "Crew notice";
    tuchoi = "Refuse";
    muonvaoClan = " wants to join the crew.";
    donggop = "Contributed";
    // The flag's name goes between banmuonchon and lamcohieu: Anchor gives Do you want to select
    // Anchor as your crew's flag?
    banmuonchon = "Do you want to select ";
    lamcohieu = " as your crew's flag?";
    moivaoclan = "Invite to crew";
    xinvaoclan = "Ask to join crew";
    eventMoiClan = "Crew invitation";
    muonmoivaoClan = " invites you to join the crew.";
    cmdChuyenHoa = "Transmute";
    tabChuyenHoa = "Transmute";
    tile = "Rate: ";
    textchuyenhoa = "Transmute for ";
    caidatauto = "Set up auto attack first";
    Qclan = " (Crew)";
    levelUp = "Level up crew";
    ngaytruoc = "days ago";
    hon1tuan = "Over a week ago";
    ban = "You";
    Khobang = "Crew storage";
    trungsinh = "Rebirth";
    captrungsinh = "Rebirths: ";
    tabThongBao = "Notices";
    haha = "Ha ha ha!";
    registerCaution = "Players under 18 can only play 180 minutes a day.";
    reward = "Claim";
    // Means Claimed, in contrast to daNhan with a capital N further down, which is Received.
    danhan = "Claimed";
    lastArchi = "Locked achievement";
    thapden = "Lighthouse";
    chuaban = "Not for sale";
    showname = "show names";
    page = "Page ";
    soluongnguoicho = " players are waiting.";
    showHat = "show hats";
    showWeaponF = "fashion weapons";
    selectPage = "Page";
    nullData = "No data";
    cmdGet = "Get";
    stopSell = "Stop selling";
    tabHat_Wea = "Weapon - Hat";
    tabAo_Quan = "Clothes";
    tabTranhsuc = "Jewelry";
    tabNguyenLieu = "Material";
    tabVatPham = "Item";
    tabFruitUpgrade = "Power-fruit";
    upgradeFruitSkill = "Power-fruit skill upgrade";
    shopDa = "Stone shop";
    openRebuild = "Open workshop";
    hientai = "window";
    tabPhobang = "Dungeon";
    max = "Max";
    maxLv = "Max level";
    vnd = "VND";
    lvFruit = "Power-fruit level: ";
    trangtri = "Decorate";
    doiqua = "Exchange gift";
    kiemtra = "Check";
    gift = "Gift";
    pointMaxLevel = "Max level bonus points";
    Maxlevel = "Maximum level reached.";
    plus12 = "For good health, please limit playing no more than 180 minutes a day.";
    gotoSkyFinish = "You climbed the waterfall to the sky";
    gotoSkyFail = "Failed to climb the waterfall";
    wantedWait = "Looking for a bounty target...";
    wantedReady = "Target found! Get ready to set off.";
    wantedClick = "Press Find to get a bounty target.";
    open = "Open";
    tabQuest = "Quest";
    wanted = "WANTED";
    noCritter = "There is no creature nearby to use it on.";
    strQuestDe = "1Come back when you reach level ";
    offBg = "background";
    server = "Server";
    changeEquip = "Swap gear";
    noneUniform = "You have not set up any equipment set for this yet.";
    changeEquipOk = " change complete.";
    settingEquipOk = " setup complete.";
    setUniform = "Quick set";
    cmdNguyenlieu = "Materials";
    cmdDaKham = "Socket stones";
    cmdCaHai = "Both";
    strnew = "New";
    quickChat = "Quick chat";
    hethong = "System";
    chathethong = "You lost the connection to the server and were logged back in automatically at: ";
    hoatdong = "Activity: ";
    thongthao = "Mastery";
    fanpage = "Fanpage";
    hoanmy = "Perfect";
    tabHoanMy = "Perfection";
    nullHaiThach = "Put a perfection stone in.";
    chetac = "Crafting: ";
    daHoanMy = "Perfected";
    kichAn = "Imprint";
    taKichAn = "Remove imprint";
    quaySo = "Lucky wheel";
    gru = "Grrr...";
    gaugau = "Woof woof!";
    dapCheTac = "Break crafting";
    tabCongCheTac = "Add Crafting";
    truCheTac = "Crafting loss: ";
    giaohuu = "Friendly";
    thachdau = "Ranked";
    yeucauthachdauENG2 = "{0} invites you to a ranked 1vs1 match. The loser pays {1} ruby.";
    taDaSieuCap = "Split super stone";
    daSieuCap = "Super stone";
    daNguyenLieu = "Material stone";
    thachDauClan = "Crew challenge";
    eventClanFight = "Crew war challenge";
    listMemClanFight = "Battle line-up";
    sapxep = "Arrange";
    viTri = "Position ";
    nullDaSieuCap = "Put a super stone in.";
    thachDauClanText = " challenges your crew to a war.";
    ghepDo = "Combine gear";
    tabGhepDo = "Combine Gear";
    showSkillBuff = "show buffs";
    taitho = "notch layout";
    danglam = "This feature is coming soon";
    goithongtinnap = "Send top-up";
    tilerot = "Drop: ";
    sieuCuonghoa = "Super upgrade";
    cuonghoaCOMPASS = "Dice upgrade";
    fullset = "Full set +";
    ZoomIos1 = "Choose a resolution";
    ZoomIos2 = "that suits your device";
    Thap = "Low";
    ratThap = "Very low";
    Cao = "High";
    thongtincoban = "Basic information";
    thongtinfullset = "Full set bonus";
    thongtinchiso = "Stats";
    thongtindakham = "Socket stones";
    sellGold = "Sell gold";
    nhapsoluongGold = "Enter the amount of gold to sell";
    // plus is the caption Compare, and huongdanss explains the compare button by that word, so a
    // new wording has to reach both.
    plus = "Compare";
    huongdanss = "Tap the compare button to see your worn item of the same kind with another upgrade level.";
    delUniorm = "Delete set";
    banPotion = "Receive items and materials to resell.";
    rate = "Rate";
    spamSetup = "Block invitations";
    dangbatspamchat = "You are blocking messages from strangers.";
    baotridinhky = "The server is under scheduled maintenance. Please come back later.";
    hoidoiqua = "Do you want to exchange {0} for {1}?";
    chuachonqua = "You have not chosen a gift.";
    bat = " Tier ";
    tabSieuBoss = "Super Boss";
    infotocvip = "A VIP hairstyle, for VIP members only.";
    tangRuby = "Give Ruby";
    ruongqua = "Gift chest";
    mo = "Open";
    chuan = " true damage";
    wantedBy = "Posted by";
    nameWantedList = "Wanted list";
    nameWantedListDaPhat = "Issued warrants";
    dialogFirstPage = "This is the first page.";
    dialogLastPage = "This is the last page.";
    daPhat = "Issued";
    daNhan = "Received";
    nhanThuong = "Get reward";
    danhSachTrong = "The list is empty";
    nameListNapThe = "Top-up rewards";
    phanThuongNap = "Top-up reward";
    tichLuyNap = "Total top-up";
    doi = "Exchange";
    nhan = "Received";
    tenVatPham = "Item name";
    dauGia = "Auction";
    giaChot = "Buy-out price";
    thoiGianCon = "Time left";
    // tenVP, gChot and tGian are shorter forms of texts above: gChot is Buy-out where giaChot is
    // Buy-out price, and tGian is Time where thoiGianCon is Time left.
    tenVP = "Item";
    dGia = "Bid";
    gChot = "Buy-out";
    tGian = "Time";
    chuaMo = "Not open";
    bocPhaAtt = "chance to burst for";
    showSkillPlayer = "player skills";
    showNhanVat = "characters";
    khoHuyHieu = "Badge Store";
    datCuoc = "Bet";
    tatTay = "All in";
    tai = "Over";
    xiu = "Under";
    daCuoc = "Your stake: ";
    cua = "Side: ";
    nhapSoTien = "Enter your stake";
    // Only wording: this method checks no stake, so the code that does has to agree with the
    // numbers written here. By this text 2,000 is accepted, while 2,500 is not a whole thousand.
    vuiLongNhapSoChan = "Please enter a stake in whole thousands, from 1,000 to 500,000.";
    lichSu = "History";
    votBanh = "Catch cakes";
    congHien = "Contribution";
    tichTieuRuby = "Total spent";
    diem = "points";
    huyHieuHanhTrinh = "Voyage Badge";
    cuongHoaSkin = "Costume upgrade";
    tichLuyCongDon = "Cumulative rewards";
    tabCanhan = "Personal";
    tabQheSudo = "Master & disciple";
    tabSudo = "Mentorship";
    chucDanh = "Title: ";
    suPhu = "Master";
    deTu = "Disciple";
    capDoSudo = "Mentorship level: ";
    diemSudoCanhan = "Personal mentorship points";
    player = "Character";
    baisu = "Become disciple";
    muonBaisu = " wants to become your disciple.";
    diemSudo = "Mentorship points";
    roiSudo = "to leave the mentorship?";
    leaveSudo = "Leave mentorship";
    khoPet = "Pet Collection";
    pet = "Pet";
    confirmYes = "Agree";
    cmdQuickOpen = "Quick open";
    // The 3 is typed into the sentence, not filled in, so a different slot limit means editing
    // this text.
    fullItemQuickOpen = "You need at least 3 free inventory slots to quick open.";
    materialSkin = "Costume material";
    // The name of the missing material goes in front, as with notEnoughItemUpgrade: materialSkin
    // gives Costume material ran out, the automatic costume upgrade has stopped.
    notEnoughItemUpgradeSkin = " ran out, the automatic costume upgrade has stopped.";
    stopUpgrade = "The automatic upgrade has stopped.";
    // Matched against the server's failure text, which keeps this wording in both languages.
    upgradeFail = "thất bại";
    notEnoughItemUpgrade = " ran out, the automatic upgrade has stopped.";
    superShield = "Super Shield";
    tortoiseshell = "Tortoiseshell";
    luckyStar = "Lucky Star";
    materialUpgrade = "Upgrade material";
    // Spaces on both sides let it join two names directly: superShield, andText and luckyStar give
    // Super Shield and Lucky Star.
    andText = " and ";
    notExistItem = "The item does not exist.";
    xuHanhTrinh = "Voyage coins";
    checkNumber = "You have not entered an amount";
    noXuHanhTrinh = "You have no voyage coins";
    notEnoughXuHanhTrinh = "You have run out of voyage coins";
    confirmChangeGraphicsPC = "Settings saved. Please restart the game";
    quickPlayUnreadable =
        "The quick-play account saved on this device cannot be read. Choose \"New game\" to create a new account.";
    napTheThieu = "Please enter both the card serial and the card code.";
    reconnecting = "Connection to the server lost. Reconnecting, please wait.";

    // From here on the fields are lists, and an entry is found by its position: Killer is 1 and
    // Pink is 10. An entry put in the middle moves those behind it, and code holding the old
    // numbers then gets the wrong text without any error. A translation has to keep both count and
    // order.
    mTypePk = {
        "PK", "Killer", "Arena", "Fight", "Red", "Green", "Lime", "Yellow", "Purple", "Orange", "Pink",
    };
    mKeyQty = {"Q", "W", "E", "R", "T", "Y"};
    mAttribute = {"Strength", "Defense", "Vitality", "Intelligence", "Agility"};
    // All takes position 0, so Fighter is 1 and Gunner is 5. mTalkChar and mHair use the same
    // numbers, so a class added here needs an entry at the same position in both.
    mClazz = {"All", "Fighter", "Swordman", "Chef", "Navigator", "Gunner"};
    mHead = {"Style 1", "Style 2"};
    mNameShortInfo = {"Att", "Magic", "Def", "Cri", "Cri.D", "Eva"};
    mTypeSkill = {"Empty", "Attack", "Support", "Aura", "Sea attack", "error_type=4"};
    // The rows of mHelpGetItem repeat the order item, potion, gold, so position 1 here goes with
    // row 1 there.
    mAutoGetItem = {"Item", "Potion", "Gold"};
    mTacdung = {"all", "Personal", "allies", "enemies"};
    mEffSpec = {
        "Empty", "Stun", "Bleeding", "Damage", "Defense", "Confused", "Shocked", "Burn", "Tangle", "Draining", "Poison",
    };
    // One self-introduction per class, at the class's position in mClazz: 3 is the Chef in both.
    // The entry at 0 stands for All and keeps the two lists in step; without it, 1 would give the
    // Swordman's line to the Fighter.
    mTalkChar = {
        "",
        "I am a Fighter. I fight up close with bare hands and take hits well.",
        "I am a Swordman. My sword strikes fast and true.",
        "I am a Chef. I cook well and I can fight with my axe too.",
        "I am a Navigator. I read the wind and steer a ship through any sea.",
        "I am a Gunner. I hit my target from far away.",
    };
    mMaterialInfo = {
        "Upgrade material",
        "Raw material stone",
        "Increases the upgrade success rate by 50% ",
        "Keeps the item from losing levels when an upgrade fails",
        "Set into a socket of an item",
    };
    // The first seven end in a colon and a space, ready for a value on the same line;
    // Announcement, at position 7, does not.
    mNameClan = {
        "Crew: ", "Captain: ", "Flag: ", "Level: ", "Members: ", "Ranking: ", "Ruby: ", "Announcement",
    };
    // Captain is 0 and Navigator is 2. A plain member has no entry, so 3 is out of range; that
    // word is in thanhvien.
    mlevelInClan = {"Captain", "Officer", "Navigator"};
    // PK stands at both 3 and 4, so an entry cannot be told by its text. Use the position, which
    // runs from 0 for List to 15 for Pet.
    mQuickMenu = {
        "List", "Enemies", "Auto", "PK",    "PK",     "Touch",   "Party",      "Chat",
        "Quit", "Channel", "Crew", "Topup", "Select", "Auction", "Master & D", "Pet",
    };
    // Holds 45 entries, 0 to 44; only the first is put together at run time, from the greeting and
    // forumLink. Some steps come as a pair, first for keys and then for touch: 12 says to press
    // the chat key, 13 to tap. Several entries quote wording kept elsewhere, such as Menu and
    // Events from menu and cmdEvent, or the five attributes of mAttribute in entry 39, and have to
    // follow when that wording changes.
    mHelp = {
        std::string("Welcome to the pirate world of Corvessa!\nLearn tips and tricks on our forum: ") + forumLink,
        "Please click GUIDE to open new player tutorial or SKIP to move on.",
        "This shows your HEALTH, ENERGY, LEVEL",
        "Your skills are here to use",
        "Press the keys 1, 3, 7, 9 to use the skills you have set.",
        "Tap a skill icon to use it on your target.",
        "Use the arrow keys or 2, 4, 6, 8 to move your character.",
        "Hold and drag this pad to move your character.",
        "Tap the place you want to go to move there, tap a monster to attack it.",
        "Press the target key to pick a monster or a player near you.",
        "Tap here to switch to the next target.",
        "Your current target is marked with an arrow above its head.",
        "Press the chat key to talk to everyone around you.",
        "Tap here to talk to everyone around you.",
        "This counts your new messages. Open the Menu and choose Events to read them.",
        "This counts your new messages. Tap it to open your inbox.",
        "Your inbox keeps friend, party, trade and duel requests.",
        "Press the switch key to change to your other row of skills.",
        "Tap here to change to your other row of skills.",
        "An item dropped! Walk up to it and press the middle key to pick it up.",
        "An item dropped! Tap it to pick it up.",
        "Press the left key to open the Menu with your inventory and more.",
        "Tap your portrait to open your inventory and more.",
        "This is your Inventory, where your items are kept.",
        "This is a potion. Use it to restore health or energy.",
        "This is your Equipment, the gear you are wearing.",
        "Choose an equipment slot to put on a new item from your inventory.",
        "Good gear makes you stronger. Upgrade it to raise its power.",
        "You have just received your first quest!",
        "Open the Menu to see the quests you are on.",
        "This is the Quest page, which tracks the progress of your quests.",
        "When a quest is done, go back to the quest giver for your reward.",
        "Every level up gives you attribute points and skill points.",
        "This is the Skill page, with the skills you have learned.",
        "Choose a skill to see its details and set it to a hotkey.",
        "Learn new skills once you reach the required level.",
        "This is the Information page, with your character's stats.",
        "Tap here to see your character's information.",
        "Tap here to see and add attribute points.",
        "Add attribute points to Strength, Defense, Vitality, Intelligence or Agility to suit your style of play.",
        "This is the Settings page for auto attack, auto recovery and auto pick-up.",
        "Tap here to open the quick menu with the most used features.",
        "Make friends and form parties to beat the hardest challenges together.",
        "Join a pirate crew to take part in battles between crews.",
        "Fair winds and following seas!",
    };
    // The first two end in a space for a threshold: 30 gives Use when HP below 30. The last two
    // are complete and take nothing more.
    mHelpAutoMPHP = {
        "Use when HP below ",
        "Use when MP below ",
        "Use smaller potion first",
        "Use bigger potion first",
    };
    mAutoFire = {"All Skills", "Only Basic Skills", "Turn off automatically"};
    // Positions 0 to 2 describe the modes of mAutoFire in the same order. Entries 1, 3 and 4 end
    // in a space, as more text has to follow; 0 and 2 stand alone.
    mHelpAutoFire = {
        "Attack with all skills", "Only attack with ", "No automatic attack", "Do not use ", "Automatically use ",
    };
    // A flat list of pairs, with a key at an even position and its caption right behind it: map at
    // 8 goes with Map at 9. Add or remove two entries at a time, or the later keys and captions
    // swap roles.
    mStringDownload = {
        "bg",  "Background", "big",   "Character", "eff",   "Effect",      "interface",   "Interface",
        "map", "Map",        "mfont", "Font",      "point", "Touchscreen", "hinhkhonglo", "Giant",
    };
    mbuygem = {"Serial No.", "PIN"};
    // Seven captions that match registerDefaul entry by entry: Address is 2 in both. Moving one
    // means moving the other.
    registerNew = {
        "Fullname",    "Birth (day.month.year)",      "Address",
        "Personal ID", "Issued date(day.month.year)", "Issued place",
        "Phone/Email",
    };
    // Sample values in the caption order of registerNew; the two dates keep the day.month.year
    // form those captions ask for.
    registerDefaul = {
        "Mira Tomas", "01.01.1990",   "123 Example Street, Sample Town", "000000000",
        "01.01.2010", "Example City", "mira.tomas@example.com",
    };
    registerNull = {"email/phone", "6-12 chars"};
    mtypeMarket = {"Waiting for trade", "Selling", "Sold out", "Expired ", "Bought"};
    mColorUniform = {"Yellow uniform", "Red uniform"};
    // Goes in groups of three: 0 to 2 defend the top, middle and bottom tower, and 3 to 5 attack
    // them in that order. Attacking is therefore defending plus 3: the middle tower is 1 and 4.
    // The last three name no tower.
    mChatInTower = {
        "Defend the top tower!", "Defend the middle tower!", "Defend the bottom tower!",
        "Attack the top tower!", "Attack the middle tower!", "Attack the bottom tower!",
        "Focus on one target!",  "Use your buffs!",          "I need help!",
    };
    mChatInGame = {
        "Anyone up for a dungeon?",       "Need people for a boss hunt!",
        "Our crew is recruiting!",        "Looking for a party to level up!",
        "Anyone want to trade?",          "Come and join my party!",
        "Anyone selling upgrade stones?", "Thanks a lot!",
    };
    mTiLeKichAn = {"22 -> 30", "20 -> 28", "18 -> 26", "16 -> 24", "14 -> 22", "1 -> 5", " "};
    // Six lines for five levels: for positions 0 to 4 the level is the position plus 11, so 3 is
    // +14. The last line carries on the bonus of +15, so 4 and 5 belong together; its four spaces
    // match the width of the dash and spaces above.
    mFullSet = {
        "  - Full set +11: 5% more attack",    "  - Full set +12: 5% more defense", "  - Full set +13: 10% more max HP",
        "  - Full set +14: 10% more critical", "  - Full set +15: 15% more damage", "    and 10% more evasion",
    };
    // Level number and position agree from 1 to 3, because an entry without a level comes first;
    // another such entry follows at 4.
    mTitleRoom = {"", "Level 1: 70%", "Level 2: 50%", "Level 3: 30%", ""};
    // Six greetings, each with two line breaks that split it into the place's name, what it offers
    // and a pointer to the tutorial board. No key names the village, so the order has to stay.
    mHuongdanVaoLang = {
        // clang-format off
        "Welcome to Pebble Landing!\nHere you can join a pirate crew and trade with other players.\nRead more on the tutorial board in the village.",
        "Welcome to Whelk Harbour!\nUpgrades and socket stones for your gear open here.\nRead more on the tutorial board in the village.",
        "Welcome to Saltgrass Island!\nThe PvP arena and party dungeons open here.\nRead more on the tutorial board in the village.",
        "Welcome to Low Reef Village!\nPower-fruit upgrades and transmutation open here.\nRead more on the tutorial board in the village.",
        "Welcome to Dun Stone Cape!\nThe wanted board and crew battlefields open here.\nRead more on the tutorial board in the village.",
        "Welcome to Still Wind Bay!\nAuctions and super boss hunts open here.\nRead more on the tutorial board in the village.",
        // clang-format on
    };
    // mSpam, mHelpSpam and mInfoSpamChat share positions 0 to 6: at 3 are Party invites, its help
    // text and the notice about a party invitation. A new option has to enter all three at the
    // same place.
    mSpam = {
        "Block all", "Messages", "Friend request", "Party invites", "Trade request", "Challenge request", "Show again",
    };
    // The senses differ: position 0 describes blocking, while for 1 to 5 it is taking the tick
    // away that restricts. Position 1 is milder than 2 to 5, as messages from friends still come
    // through.
    mHelpSpam = {
        "Block every message and invitation from other players.",
        "Untick to get private messages from friends only.",
        "Untick to refuse friend requests.",
        "Untick to refuse party invitations.",
        "Untick to refuse trade requests.",
        "Untick to refuse duel challenges.",
        "Show the blocked invitations again.",
    };
    // Positions 1 to 5 start with a space so the sender's name can go in front. 0 and 6 match
    // Block all and Show again, which are no kind of invitation.
    mInfoSpamChat = {
        "",
        " sent you a message ",
        " sent you a friend request ",
        " invited you to a party ",
        " wants to trade with you ",
        " challenged you ",
        "",
    };

    // The outer position is the class as in mClazz and the inner one the style, so mHair[3][1] is
    // Chef 2. Row 0 holds no styles, so check a row's size before reading from it.
    mHair = {
        {},
        {"Fighter 1", "Fighter 2"},
        {"Swordman 1", "Swordman 2"},
        {"Chef 1", "Chef 2"},
        {"Navigator 1", "Navigator 2"},
        {"Gunner 1", "Gunner 2"},
    };
    // Rows follow mAutoGetItem, and their choices run from taking everything to taking nothing.
    // Gold has two choices where the others have four, so No item is 3 but Don't collect gold is
    // 1; go by the row's own size.
    mHelpGetItem = {
        {"Pick all items", "Only purple items and above", "Only orange items and above", "No item"},
        {"Pick all potions", "Only healing potions", "Only nang_luong potions", "No potion"},
        {"Collect all gold", "Don't collect gold"},
    };
}
