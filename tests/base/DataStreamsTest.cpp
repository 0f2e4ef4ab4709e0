/*
 * Pins down the byte format shared by the writer and reader classes: big-endian numbers, and
 * strings as a 16-bit byte count followed by UTF-8. Most tests are tables whose rows hold lambdas;
 * the loop below a table gives each row a fresh reader or writer, so no position carries over. The
 * failure tests fix which exception a bad read or write raises and where it leaves posRead or
 * posWrite. The stream classes are covered too: DataInputStream reads through a myReader, and
 * DataOutputStream writes through a myWriter and keeps the result in a ByteArrayOutputStream.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/ByteArrayInputStream.h"
#include "base/ByteArrayOutputStream.h"
#include "base/DataInputStream.h"
#include "base/DataOutputStream.h"
#include "base/myReader.h"
#include "base/myWriter.h"

namespace {

using Bytes = std::vector<int>;

// Takes ints so that tables can list bytes as 0 to 255; the cast stores 0xFF as -1.
sbyteArray arr(const Bytes& b) {
    auto a = newSbyteArray(b.size());
    for (size_t i = 0; i < b.size(); i++) (*a)[i] = static_cast<int8_t>(b[i]);
    return a;
}

// Goes back through uint8_t, so -1 reads as 255 again. A null array gives an empty list, so tests
// that care about null check the pointer itself.
Bytes bytesOf(const sbyteArray& a) {
    Bytes out;
    if (a)
        for (int8_t v : *a) out.push_back(static_cast<uint8_t>(v));
    return out;
}

// Expects fn to throw the reader's end-of-body error.
void expectEof(const std::function<void()>& fn) {
    // The order of checks matters little to the compiler but much to the test: out_of_range is a
    // logic_error, not a runtime_error, and is what the multi-byte reads throw, so it gets its own
    // message here.
    try {
        fn();
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& e) {
        ADD_FAILURE() << "out_of_range instead of eof: " << e.what();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), " loi doc sbyte eof ");
    }
}

// One row: what to write, the exact bytes expected, and a read that must consume them all.
struct RoundTrip {
    const char* name;
    std::function<void(myWriter&)> write;
    Bytes bytes;
    std::function<void(myReader&)> readBack;
};

TEST(DataStreamsTest, ValuesRoundTripByteForByte) {
    // Narrowing keeps the low bits: 0x1C8 becomes 0xC8, read back as 200 - 256 = -56, and 70000 is
    // 0x11170, which leaves 0x1170 = 4464. The same two bytes FF FE are -2 or 65534 depending on
    // the read used.
    const std::vector<RoundTrip> cases = {
        {"byte 5", [](myWriter& w) { w.writeByte(5); }, {0x05}, [](myReader& r) { EXPECT_EQ(r.readByte(), 5); }},
        {"byte low bits of int",
         [](myWriter& w) { w.writeByte(0x1C8); },
         {0xC8},
         [](myReader& r) { EXPECT_EQ(r.readByte(), -56); }},
        {"unsigned byte",
         [](myWriter& w) { w.write(static_cast<int8_t>(-1)); },
         {0xFF},
         [](myReader& r) { EXPECT_EQ(r.readUnsignedByte(), 255); }},
        // clang-format off
        {"flags", [](myWriter& w) { w.writeBoolean(true); w.writeBoolean(false); }, {0x01, 0x00},
         [](myReader& r) { EXPECT_TRUE(r.readBoolean()); EXPECT_FALSE(r.readBoolean()); }},
        {"short -2", [](myWriter& w) { w.writeShort(static_cast<int16_t>(-2)); }, {0xFF, 0xFE},
         // clang-format on
         [](myReader& r) { EXPECT_EQ(r.readShort(), -2); }},
        {"unsigned short",
         [](myWriter& w) { w.writeShort(static_cast<int16_t>(-2)); },
         {0xFF, 0xFE},
         [](myReader& r) { EXPECT_EQ(r.readUnsignedShort(), 65534); }},
        {"short low 16 bits of 70000",
         [](myWriter& w) { w.writeShort(70000); },
         {0x11, 0x70},
         [](myReader& r) { EXPECT_EQ(r.readShort(), 4464); }},
        {"int",
         [](myWriter& w) { w.writeInt(-123456789); },
         {0xF8, 0xA4, 0x32, 0xEB},
         [](myReader& r) { EXPECT_EQ(r.readInt(), -123456789); }},
        {"int extremes",
         [](myWriter& w) {
             w.writeInt(INT32_MIN);
             w.writeInt(INT32_MAX);
         },
         {0x80, 0, 0, 0, 0x7F, 0xFF, 0xFF, 0xFF},
         [](myReader& r) {
             EXPECT_EQ(r.readInt(), INT32_MIN);
             EXPECT_EQ(r.readInt(), INT32_MAX);
         }},
        {"long",
         [](myWriter& w) {
             // A long is eight bytes with the high half first, so two ints written in that order
             // form one.
             w.writeInt(-1);
             w.writeInt(-2);
         },
         {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE},
         [](myReader& r) { EXPECT_EQ(r.readLong(), -2); }},
        // clang-format off
        {"long big", [](myWriter& w) { w.writeInt(0x01020304); w.writeInt(0x05060708); },
         {1, 2, 3, 4, 5, 6, 7, 8}, [](myReader& r) { EXPECT_EQ(r.readLong(), 0x0102030405060708LL); }},
        {"empty string", [](myWriter& w) { w.writeUTF(""); }, {0x00, 0x00},
         // clang-format on
         [](myReader& r) { EXPECT_EQ(r.readUTF(), ""); }},
        {"string e-acute",
         [](myWriter& w) { w.writeUTF("\xC3\xA9"); },
         {0x00, 0x02, 0xC3, 0xA9},
         [](myReader& r) { EXPECT_EQ(r.readUTF(), "\xC3\xA9"); }},
        {"mixed fields",
         [](myWriter& w) {
             // The fields follow each other without padding or tags: 01, then 00 02 'A' 'b', then
             // 300 as 01 2C. The reader must therefore ask for them in the same order.
             w.writeByte(1);
             w.writeUTF("Ab");
             w.writeShort(static_cast<int16_t>(300));
         },
         {0x01, 0x00, 0x02, 'A', 'b', 0x01, 0x2C},
         [](myReader& r) {
             EXPECT_EQ(r.readByte(), 1);
             EXPECT_EQ(r.readUTF(), "Ab");
             EXPECT_EQ(r.readShort(), 300);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        myWriter w;
        c.write(w);
        auto data = w.getData();
        EXPECT_EQ(bytesOf(data), c.bytes);
        myReader r(data);
        c.readBack(r);
        // Nothing may be left over, which catches a read that consumes fewer bytes than the write
        // produced.
        EXPECT_EQ(r.available(), 0);
    }
}

TEST(DataStreamsTest, BlobIsTheRestOfTheBody) {
    myReader r(arr({7, 0xAA, 0xBB, 0xCC}));
    EXPECT_EQ(r.readByte(), 7);
    // available() counts from the current position, so after one read of four bytes it gives 3,
    // the size of the blob.
    auto blob = newSbyteArray(static_cast<size_t>(r.available()));
    EXPECT_EQ(r.read(blob), 3);
    EXPECT_EQ(bytesOf(blob), (Bytes{0xAA, 0xBB, 0xCC}));
    EXPECT_EQ(r.available(), 0);
    // A null or empty target asks for no bytes, so it returns 0 even at the end of the body
    // instead of raising the eof error.
    EXPECT_EQ(r.read(nullptr), 0);
    EXPECT_EQ(r.read(newSbyteArray(0)), 0);
}

TEST(DataStreamsTest, RestIsANewArrayEvenWhenNothingOrLessThanNothingIsLeft) {
    myReader r(arr({7, 0xAA, 0xBB}));
    r.readByte();
    EXPECT_EQ(bytesOf(r.readRest()), (Bytes{0xAA, 0xBB}));
    // With nothing left the result is an empty array, not null, so callers need no null check.
    auto none = r.readRest();
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
    // A short read past the end leaves a negative count of bytes left.
    myReader cut(arr({1}));
    // The position has moved past the single byte, so available() is negative. Used directly as an
    // array size that would turn into a huge number; readRest must treat it as zero.
    EXPECT_THROW(cut.readInt(), std::out_of_range);
    ASSERT_LT(cut.available(), 0);
    EXPECT_TRUE(cut.readRest()->empty());
}

// checkCount returns n when n items of the given size fit in the bytes left, and throws otherwise.
// 3 x 2 = 6 just fits and 4 x 2 = 8 does not. 0x7FFFFFFF x 4 would wrap to -4 in 32 bits and seem
// to fit, so the product must not be formed in an int.
TEST(DataStreamsTest, CountsMustFitTheRestOfTheBody) {
    struct Case {
        int n;
        int size;
        bool fits;
    };
    // Six bytes are left.
    for (const Case& c : {Case{0, 4, true}, Case{3, 2, true}, Case{6, 1, true}, Case{4, 2, false}, Case{-1, 1, false},
                          Case{0x7FFFFFFF, 4, false}}) {
        myReader r(arr({1, 2, 3, 4, 5, 6}));
        if (c.fits) {
            EXPECT_EQ(r.checkCount(c.n, c.size, "rows"), c.n) << c.n << " x " << c.size;
        } else {
            try {
                r.checkCount(c.n, c.size, "rows");
                ADD_FAILURE() << c.n << " x " << c.size << " accepted";
            } catch (const std::length_error& e) {
                EXPECT_EQ(std::string(e.what()), "bad count for rows: " + std::to_string(c.n));
            }
        }
        EXPECT_EQ(r.available(), 6) << "checking reads nothing";
    }
}

// The reader shares the array instead of copying it, so a caller who changes the array changes
// what is read next. The same holds through the two stream classes.
TEST(DataStreamsTest, ReaderUsesTheCallersArrayInPlace) {
    auto body = arr({1, 2});
    myReader r(body);
    EXPECT_EQ(r.buffer.get(), body.get());
    (*body)[0] = 9;
    EXPECT_EQ(r.readByte(), 9);

    ByteArrayInputStream bis(body);
    DataInputStream dis(bis);
    EXPECT_EQ(dis.r.buffer.get(), body.get());
}

// One row: a body, and the reads that must fail on it.
struct Fault {
    const char* name;
    Bytes body;
    std::function<void(myReader&)> check;
};

// Two kinds of failure are told apart. Single-byte reads, block reads and string contents that run
// out raise the eof runtime_error, while multi-byte numbers, including a string's length, raise
// out_of_range and leave posRead past the end.
TEST(DataStreamsTest, ReadsPastTheEndFailCleanly) {
    const std::vector<Fault> cases = {
        {"int over two bytes",
         {0x01, 0x02},
         [](myReader& r) {
             EXPECT_THROW(r.readInt(), std::out_of_range);
             EXPECT_EQ(r.posRead, 3);  // one past the missing byte
             EXPECT_LT(r.available(), 0);
             // The eof error also puts the position back at the end of the body: available() goes
             // from negative to 0.
             expectEof([&] { r.readByte(); });
             EXPECT_EQ(r.available(), 0);
             EXPECT_THROW(r.readShort(), std::out_of_range);
         }},
        {"last byte then one more",
         {0x2A},
         [](myReader& r) {
             EXPECT_EQ(r.readByte(), 42);
             EXPECT_EQ(r.available(), 0);
             // Failing at the end does not move the position, so asking again fails in the same
             // way.
             expectEof([&] { r.readByte(); });
             EXPECT_EQ(r.available(), 0);
             expectEof([&] { r.readUnsignedByte(); });
         }},
        // clang-format off
        {"short over one byte", {0x7F},
         [](myReader& r) { EXPECT_THROW(r.readShort(), std::out_of_range); }},
        {"unsigned short over empty body", {},
         [](myReader& r) { EXPECT_THROW(r.readUnsignedShort(), std::out_of_range); EXPECT_EQ(r.posRead, 1); }},
        {"long over seven bytes", {1, 2, 3, 4, 5, 6, 7},
         [](myReader& r) { EXPECT_THROW(r.readLong(), std::out_of_range); EXPECT_EQ(r.posRead, 8); }},
        {"negative string length", {0xFF, 0xFF, 'a', 'b'},
         [](myReader& r) {
             // The length is a signed 16-bit number, so FF FF is -1 and is rejected before any
             // contents are read.
             EXPECT_THROW(r.readUTF(), std::length_error);
             EXPECT_EQ(r.posRead, 2);  // nothing after the length
         }},
        {"most negative string length", {0x80, 0x00},
         [](myReader& r) { EXPECT_THROW(r.readUTF(), std::length_error); EXPECT_EQ(r.available(), 0); }},
        {"string cut short", {0x00, 0x05, 'a', 'b'},
         [](myReader& r) { expectEof([&] { r.readUTF(); }); EXPECT_EQ(r.posRead, 4); }},
        {"string length cut short", {0x00},
         [](myReader& r) { EXPECT_THROW(r.readUTF(), std::out_of_range); }},
        {"array longer than the rest", {0x01, 0x02},
         // clang-format on
         [](myReader& r) {
             auto a = newSbyteArray(4);
             expectEof([&] { r.read(a); });
             // The bytes that were there are copied before the error, so after a failed read the
             // target is partly filled.
             EXPECT_EQ(bytesOf(a), (Bytes{1, 2, 0, 0}));
             EXPECT_EQ(r.available(), 0);
         }},
        {"position moved before the start",
         {0x01, 0x02, 0x03},
         [](myReader& r) {
             r.posRead = -1;
             // A failed readByte leaves the position before the start. Had it stepped to 0, the
             // readShort below would return 0x0102 instead of throwing.
             EXPECT_THROW(r.readByte(), std::out_of_range);
             EXPECT_THROW(r.readShort(), std::out_of_range);
             // Set again before each remaining read, so that every one of them starts from -1.
             r.posRead = -1;
             EXPECT_THROW(r.readUTF(), std::out_of_range);
             r.posRead = -1;
             EXPECT_THROW(r.read(newSbyteArray(1)), std::out_of_range);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        myReader r(arr(c.body));
        c.check(r);
    }
}

TEST(DataStreamsTest, ClosedOrEmptyReaderThrowsOnEveryRead) {
    // Eight bytes are enough for the widest read, so a failure here comes from close() and not
    // from a short body.
    myReader closed(arr({1, 2, 3, 4, 5, 6, 7, 8}));
    closed.close();
    myReader none;
    myReader nullArray(nullptr);
    // Closed, built without an array and built on a null array must all behave alike, and even
    // available() throws.
    for (myReader* r : {&closed, &none, &nullArray}) {
        EXPECT_THROW(r->readByte(), std::logic_error);
        EXPECT_THROW(r->readUnsignedByte(), std::logic_error);
        EXPECT_THROW(r->readBoolean(), std::logic_error);
        EXPECT_THROW(r->readShort(), std::logic_error);
        EXPECT_THROW(r->readUnsignedShort(), std::logic_error);
        EXPECT_THROW(r->readInt(), std::logic_error);
        EXPECT_THROW(r->readLong(), std::logic_error);
        EXPECT_THROW(r->readUTF(), std::logic_error);
        EXPECT_THROW(r->read(newSbyteArray(1)), std::logic_error);
        EXPECT_THROW(r->available(), std::logic_error);
    }
    ByteArrayInputStream bis(arr({1}));
    DataInputStream dis(bis);
    dis.close();
    EXPECT_THROW(dis.readByte(), std::logic_error);
    EXPECT_NE(bis.data, nullptr);  // closing drops the reader's hold only
}

// in holds raw bytes; decoded is the text expected both after reading them and after writing them.
struct Utf8Case {
    const char* name;
    std::string in;
    std::string decoded;
};

// U+FFFD, the replacement character, which takes three bytes in UTF-8.
const std::string R = "\xEF\xBF\xBD";

TEST(DataStreamsTest, IllFormedUtf8BecomesReplacementOnReadAndWrite) {
    // A sequence that starts well but is cut off gives one replacement, as E2 82 does. Overlong
    // forms, surrogates and values above the range give one per byte, so ED A0 80 becomes three.
    // Some literals are split because a hex escape would otherwise swallow a following 'b' or 'A'.
    const std::vector<Utf8Case> cases = {
        {"ascii", "abc", "abc"},
        {"two-byte", "\xC3\xA9", "\xC3\xA9"},
        {"three-byte", "\xE2\x82\xAC", "\xE2\x82\xAC"},
        {"four-byte", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"lone continuation",
         "a\x80"
         "b",
         "a" + R + "b"},
        {"invalid lead", "\xFF", R},
        {"two-byte cut at end", "x\xC3", "x" + R},
        {"three-byte cut at end", "\xE2\x82", R},
        {"three-byte cut by ascii",
         "\xE2\x82"
         "A",
         R + "A"},
        {"overlong slash", "\xC0\xAF", R + R},
        {"overlong three-byte", "\xE0\x80\xAF", R + R + R},
        {"encoded surrogate", "\xED\xA0\x80", R + R + R},
        {"above U+10FFFF", "\xF4\x90\x80\x80", R + R + R + R},
        {"largest code point", "\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // As received: the bytes on the wire as they are.
        auto body = newSbyteArray(2 + c.in.size());
        (*body)[0] = 0;
        (*body)[1] = static_cast<int8_t>(c.in.size());
        // The contents follow the two length bytes. The high one is 0, which is enough because the
        // inputs are only a few bytes long.
        std::copy(c.in.begin(), c.in.end(), body->begin() + 2);
        myReader r(body);
        EXPECT_EQ(r.readUTF(), c.decoded);
        EXPECT_EQ(r.available(), 0);

        // As sent: the writer never puts ill-formed UTF-8 on the wire, and counts what it sends.
        myWriter w;
        w.writeUTF(c.in);
        myReader back(w.getData());
        // The count is that of the repaired text: a lone FF is one byte going in, but is sent as
        // length 3 and three bytes.
        EXPECT_EQ(back.readShort(), static_cast<int>(c.decoded.size()));
        EXPECT_EQ(back.posRead + static_cast<int>(c.decoded.size()), w.posWrite);
        // Rewinds over the length so that readUTF can read the whole string from its start.
        back.posRead = 0;
        EXPECT_EQ(back.readUTF(), c.decoded);
    }
}

// filled bytes are written first, then op; lenght and posWrite are the buffer size and the bytes
// used that must result.
struct Growth {
    const char* name;
    int filled;
    std::function<void(myWriter&)> op;
    int lenght;
    int posWrite;
};

TEST(DataStreamsTest, WriterGrowsOnlyWhenAValueDoesNotFit) {
    // When a value does not fit, the buffer grows by 1024 plus the size of that value: an int at
    // 2046 gives 2048 + 1024 + 4 = 3076. A string's length and its bytes are checked separately,
    // so "abc" at 2047 grows for the two length bytes (3074), but at 2046 for the three letters
    // (3075). In the last row the filling causes the first growth, to 3073, and the int the
    // second, to 3073 + 1024 + 4 = 4101.
    const std::vector<Growth> cases = {
        {"byte into full buffer", 2048, [](myWriter& w) { w.writeByte(1); }, 3073, 2049},
        {"int at 2046", 2046, [](myWriter& w) { w.writeInt(1); }, 3076, 2050},
        {"int that just fits", 2044, [](myWriter& w) { w.writeInt(1); }, 2048, 2048},
        {"short that just fits", 2046, [](myWriter& w) { w.writeShort(1); }, 2048, 2048},
        {"short one over", 2047, [](myWriter& w) { w.writeShort(1); }, 3074, 2049},
        {"string grows at its length", 2047, [](myWriter& w) { w.writeUTF("abc"); }, 3074, 2052},
        {"string grows at its bytes", 2046, [](myWriter& w) { w.writeUTF("abc"); }, 3075, 2051},
        {"flag into full buffer", 2048, [](myWriter& w) { w.writeBoolean(true); }, 3073, 2049},
        {"two growths", 3073, [](myWriter& w) { w.writeInt(7); }, 4101, 3077},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        myWriter w;
        EXPECT_EQ(w.lenght, 2048);
        EXPECT_EQ(w.posWrite, 0);
        for (int i = 0; i < c.filled; i++) w.writeByte(i);
        c.op(w);
        EXPECT_EQ(w.lenght, c.lenght);
        EXPECT_EQ(static_cast<int>(w.buffer->size()), c.lenght);
        EXPECT_EQ(w.posWrite, c.posWrite);
        auto data = w.getData();
        // The result is cut to the bytes written; the spare room of the buffer does not show.
        ASSERT_EQ(static_cast<int>(data->size()), c.posWrite);
        // Growing must carry over the earlier contents. The values repeat every 256 bytes because
        // writeByte keeps the low eight bits.
        for (int i = 0; i < c.filled; i++) ASSERT_EQ((*data)[static_cast<size_t>(i)], static_cast<int8_t>(i)) << i;
    }
}

TEST(DataStreamsTest, GetDataIsANewArrayOrNone) {
    myWriter w;
    // Before the first write there is no array at all, rather than an empty one.
    EXPECT_EQ(w.getData(), nullptr);
    w.writeByte(5);
    auto first = w.getData();
    EXPECT_EQ(bytesOf(first), (Bytes{5}));
    w.writeByte(6);
    // The later write must not show in the array handed out earlier.
    EXPECT_EQ(bytesOf(first), (Bytes{5}));
    EXPECT_EQ(bytesOf(w.getData()), (Bytes{5, 6}));
    // Both temporaries live until the end of the statement, so different addresses really mean two
    // arrays.
    EXPECT_NE(w.getData().get(), w.getData().get());
}

TEST(DataStreamsTest, OversizedOrAbsentStringIsRefusedAndWritesNothing) {
    struct Case {
        const char* name;
        std::string s;
        bool fits;
    };
    // The limit is 32767 bytes, the largest length a signed 16-bit count can hold. It applies to
    // bytes, not letters: 16383 x 2 + 1 = 32767 passes and 16384 x 2 = 32768 does not. It is also
    // checked after repair: 32766 letters and one bad byte are 32767 bytes, but become 32766 + 3 =
    // 32769.
    const std::vector<Case> cases = {
        {"32767 bytes", std::string(32767, 'q'), true},
        {"32768 bytes", std::string(32768, 'q'), false},
        {"16383 two-byte letters and one byte",
         [] {
             std::string s;
             for (int i = 0; i < 16383; i++) s += "\xC3\xA9";
             return s + "z";
         }(),
         true},
        {"16384 two-byte letters",
         [] {
             std::string s;
             for (int i = 0; i < 16384; i++) s += "\xC3\xA9";
             return s;
         }(),
         false},
        {"65536 bytes (count would wrap to 0)", std::string(65536, 'q'), false},
        {"one bad byte grows past the limit", std::string(32766, 'q') + "\xFF", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        myWriter w;
        w.writeByte(9);
        if (c.fits) {
            w.writeUTF(c.s);
            myReader r(w.getData());
            EXPECT_EQ(r.readByte(), 9);
            EXPECT_EQ(r.readUTF(), c.s);
            EXPECT_EQ(r.available(), 0);
        } else {
            EXPECT_THROW(w.writeUTF(c.s), std::length_error);
            // The refusal comes before the length is written, so the earlier byte stays the only
            // content and the writer remains usable.
            EXPECT_EQ(w.posWrite, 1);
            EXPECT_EQ(bytesOf(w.getData()), (Bytes{9}));
        }
    }
    myWriter w;
    EXPECT_THROW(w.writeUTF(static_cast<const char*>(nullptr)), std::invalid_argument);
    EXPECT_EQ(w.getData(), nullptr);
}

TEST(DataStreamsTest, ClosedWriterRefusesWrites) {
    myWriter w;
    w.writeByte(1);
    w.close();
    // Includes both overloads for byte and short, and an empty string, which still needs its two
    // length bytes and so must fail as well.
    const std::vector<std::function<void()>> writes = {
        // clang-format off
        [&] { w.writeByte(1); }, [&] { w.writeByte(static_cast<int8_t>(1)); }, [&] { w.write(1); },
        [&] { w.writeShort(1); }, [&] { w.writeShort(static_cast<int16_t>(1)); }, [&] { w.writeInt(1); },
        [&] { w.writeBoolean(true); }, [&] { w.writeUTF("x"); }, [&] { w.writeUTF(""); },
        // clang-format on
    };
    for (const auto& write : writes) EXPECT_THROW(write(), std::logic_error);
    // Closing discards what was written: the byte from before close() is gone too.
    EXPECT_EQ(w.getData(), nullptr);
}

// arr holds the whole record so far after every successful write, with no need to flush or close.
TEST(DataStreamsTest, RecordStreamsKeepTheWholeRecordInArr) {
    auto bos = std::make_shared<ByteArrayOutputStream>();
    DataOutputStream dos(bos);
    EXPECT_EQ(bos->arr, nullptr);
    const std::vector<std::function<void()>> writes = {
        [&] { dos.writeByte(static_cast<int8_t>(-56)); },
        [&] { dos.writeShort(static_cast<int16_t>(-2)); },
        [&] { dos.writeUTF("\xC3\xA9"); },
        [&] { dos.writeUTF(""); },
    };
    for (const auto& write : writes) {
        write();
        EXPECT_EQ(bytesOf(bos->arr), bytesOf(dos.w.getData()));
    }
    // Kept to compare pointers: a refused write and a close must leave the very same array in
    // place.
    auto before = bos->arr;
    EXPECT_THROW(dos.writeUTF(std::string(40000, 'x')), std::length_error);
    EXPECT_THROW(dos.writeUTF(static_cast<const char*>(nullptr)), std::invalid_argument);
    EXPECT_EQ(bos->arr, before);
    // One signed byte, one short, one string of two bytes and one empty string, in the order of
    // the writes.
    EXPECT_EQ(bytesOf(bos->arr), (Bytes{0xC8, 0xFF, 0xFE, 0x00, 0x02, 0xC3, 0xA9, 0x00, 0x00}));

    dos.close();
    EXPECT_THROW(dos.writeByte(1), std::logic_error);
    EXPECT_EQ(bos->arr, before);

    ByteArrayInputStream bis(bos->arr);
    DataInputStream dis(bis);
    EXPECT_EQ(dis.readUnsignedByte(), 200);
    EXPECT_EQ(dis.readShort(), -2);
    EXPECT_EQ(dis.readUTF(), "\xC3\xA9");
    // The two bytes left are the zero length of the empty string; reading it consumes them.
    EXPECT_EQ(dis.available(), 2);
    EXPECT_EQ(dis.readUTF(), "");
    EXPECT_EQ(dis.available(), 0);
    expectEof([&] { dis.readByte(); });

    // The output stream needs a target from the start, so null is rejected in the constructor
    // rather than at the first write.
    EXPECT_THROW(DataOutputStream(nullptr), std::invalid_argument);
}

}  // namespace
