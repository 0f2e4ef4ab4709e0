/*
 * Assembles a data-effect package byte by byte and feeds it through the client's message handling,
 * which lets a test choose how many frames an effect lasts. `arrive` sends what `packageOf`
 * builds, then reads the sequence back.
 */
#include "DataEffPackage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "effects/DataSkillEff.h"
#include "net/Cmd_Message.h"
#include "net/RequestCapture.h"
#include "support/PngFile.h"

namespace skilltest {

sbyteArray packageOf(int id, int length) {
    std::vector<int8_t> d;
    auto b = [&d](int v) { d.push_back(static_cast<int8_t>(v)); };
    auto s = [&b](int v) {
        b(v >> 8);
        b(v);
    };
    // One cut, one frame with one part, then the sequence and the closing fields.
    b(1);
    b(0), b(0), b(0), b(8), b(8);
    s(1);
    b(1);
    s(-4), s(-40), b(0), b(0), b(0);
    // The length takes a single byte, followed by one 16-bit entry per frame.
    b(length);
    for (int i = 0; i < length; ++i) s(0x7700);
    for (int i = 0; i < 6; ++i) b(0);
    auto out = std::make_shared<std::vector<int8_t>>();
    const int n = static_cast<int>(d.size());
    // High byte first: id 16 with 12 frames gives 0, 16, 0, 47, since the data takes 23 + 2 x 12
    // bytes.
    for (int v : {id >> 8, id, n >> 8, n}) out->push_back(static_cast<int8_t>(v));
    out->insert(out->end(), d.begin(), d.end());
    const auto png = testsupport::pngArray(8, 8, 0xFF4060FF);
    out->insert(out->end(), png->begin(), png->end());
    return out;
}

void arrive(int id, int length) {
    // The client only takes a package it has asked for.
    const DataSkillEff ask(id, 0);
    const auto pkg = packageOf(id, length);
    std::vector<uint8_t> body{0};
    for (int8_t v : *pkg) body.push_back(static_cast<uint8_t>(v));
    requests::deliver(Cmd_Message::GET_BYTE_DATA_EFF, body);
    // A failed ASSERT leaves this function only; the calling test runs on.
    ASSERT_EQ(DataSkillEff(id, 0).sequence.size(), static_cast<size_t>(length)) << "package " << id;
}

}  // namespace skilltest
