// A valley for each weather the client draws: green leaves, snow, petals, rain, the three
// blossoms, a thunderstorm and the dark of a chief's wrath. Each is a plain map whose change
// names its weather kind; nothing else stands on it, so the weather is all there is to see.
#include "worldserver/Showcase.h"
#include "worldserver/WorldModel.h"

namespace worldserver {

namespace showcase {

void addWeatherValleys(WorldContent& c) {
    struct Valley {
        int8_t kind;
        Said name;
    };
    // The weather kinds by number; 4 is the sea's own waves, not a weather.
    const Valley valleys[] = {
        {0, {"Thung Lá Xanh", "Green Leaf Vale"}},    {1, {"Thung Tuyết", "Snow Vale"}},
        {2, {"Thung Hoa Bay", "Drifting Petal Vale"}}, {3, {"Thung Mưa", "Rain Vale"}},
        {5, {"Thung Hoa Mai", "Apricot Blossom Vale"}}, {6, {"Thung Hoa Pháo", "Firecracker Blossom Vale"}},
        {7, {"Thung Hoa Đào", "Peach Blossom Vale"}},  {8, {"Thung Giông Bão", "Thunderstorm Vale"}},
        {9, {"Thung Bóng Tối", "Vale of Darkness"}},
    };
    for (const Valley& v : valleys) {
        MapDef m = groundMap(static_cast<int16_t>(kFirstValley + v.kind), v.name, static_cast<int8_t>(v.kind % 3), 20 + v.kind);
        m.weather = v.kind;
        m.weatherLevel = 2;
        c.maps.push_back(m);
    }
}

}  // namespace showcase

}  // namespace worldserver
