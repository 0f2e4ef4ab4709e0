// A valley for each weather the client draws: green leaves, snow, petals, rain, the three
// blossoms, a thunderstorm and the dark of a chief's wrath. Each is a plain map whose change
// names its weather kind; nothing else stands on it, so the weather is all there is to see.
// And a vale at night.
#include "worldserver/subsystems/Showcase.h"
#include "worldserver/engine/WorldModel.h"

namespace worldserver {

namespace showcase {

void addWeatherValleys(WorldContent& c) {
    struct Valley {
        int8_t kind;
        Said name;
    };
    // The weather kinds by number; 4 is the sea's own waves, not a weather.
    const Valley valleys[] = {
        {0, {"Thung Lá Xanh", "Green Leaf Vale"}},      {1, {"Thung Tuyết", "Snow Vale"}},
        {2, {"Thung Hoa Bay", "Drifting Petal Vale"}},  {3, {"Thung Mưa", "Rain Vale"}},
        {5, {"Thung Hoa Mai", "Apricot Blossom Vale"}}, {6, {"Thung Hoa Pháo", "Firecracker Blossom Vale"}},
        {7, {"Thung Hoa Đào", "Peach Blossom Vale"}},   {8, {"Thung Giông Bão", "Thunderstorm Vale"}},
        {9, {"Thung Bóng Tối", "Vale of Darkness"}},
    };
    for (const Valley& v : valleys) {
        MapDef m = groundMap(static_cast<int16_t>(kFirstValley + v.kind), v.name, static_cast<int8_t>(v.kind % 3),
                             20 + v.kind);
        m.weather = v.kind;
        m.weatherLevel = 2;
        c.maps.push_back(m);
    }
    // And the night: the cactus backdrop is a night scene, whose dark sky and clouds tint the map
    // and whose boats take their night colours.
    MapDef night = groundMap(kNightVale, {"Thung Đêm Xương Rồng", "Cactus Night Vale"}, 0, 30);
    night.idBack = kNightBackdrop;
    night.hBack = 150;
    // Open sky over the upper half, where the backdrop shows, and ground below it.
    night.height = 12;
    night.cells.assign(static_cast<size_t>(night.width * night.height), 0);
    for (int y = 6; y < night.height; ++y) {
        for (int x = 0; x < night.width; ++x)
            night.cells[static_cast<size_t>(y * night.width + x)] = static_cast<uint8_t>(y == 6 ? 4 : 1 + (x + y) % 2);
    }
    night.startY = 10 * 24;
    night.gates[0].y = static_cast<int16_t>(10 * 24 - 20);
    c.maps.push_back(night);
}

}  // namespace showcase

}  // namespace worldserver
