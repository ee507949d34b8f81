/*
 * Checks encode and decode against bytes spelled out by hand, so that an error shared by both
 * cannot hide in a round trip. One object in another writer's style covers references, a named
 * class and the less common kinds of value. The rest feeds decode with malformed, cut and randomly
 * altered input, which it has to refuse or turn into an object that can be encoded again.
 */
#include "Private/Classes/FileSystem/Amf3.h"

#include <gmock/gmock.h>

#include <random>

namespace voltara::amf3 {
namespace {

QByteArray hex(const char* digits)
{
    return QByteArray::fromHex(digits);
}

/// As another writer might put it: a named class, sealed members, references of all three kinds, every kind of value.
const QByteArray foreign = hex("0a 2b 0344 0361 0362"      // Class D, dynamic, with the sealed members a and b
                               "09 05 01 06 0378 06 06"    // a = ["x", "x"]
                               "0a 01 0a00 04 ffffffff 01" // b = D{a: the root, b: -1}
                               "0363 09 02"                // c = a
                               "0364 06 00"                // d = "D"
                               "0365 00"                   // e = undefined
                               "0366 09 1b 0367 02 01"     // f = [g: false, and thirteen more]
                               "01 03 05 3ff0000000000000 07 0378 08 01 0000000000000000 0b 0378 0c 05 0001"
                               "0d 03 00 00000001 0e 03 00 00000001 0f 03 00 3ff0000000000000"
                               "10 03 00 032a 01 11 03 00 06 02 01 0c 0e"
                               "01");

TEST(Amf3Test, WritesAnonymousDynamicObjects)
{
    EXPECT_EQ(encode({}), hex("0a 0b 01 01"));
    // A length is stored as twice its value plus one and counts UTF-8 bytes: Ü takes two, hence
    // 05. The last 01 is the empty name that ends the members.
    EXPECT_EQ(encode({{"a", "Ü"}, {"b", QStringList{"x", ""}}}),
              hex("0a 0b 01 0361 06 05 c39c 0362 09 05 01 06 0378 06 01 01"));
}

TEST(Amf3Test, LengthsSurviveEveryWidthOfInteger)
{
    // Twice the length plus one goes out in groups of seven bits: 64 gives 129, hence 81 01. A
    // fourth byte carries eight bits: 1048576 gives 2097153, hence 80 c0 80 01.
    const std::pair<int, const char*> cases[] = {{63, "7f"},       {64, "8101"},        {8191, "ff7f"},
                                                 {8192, "818001"}, {1048575, "ffff7f"}, {1048576, "80c08001"}};
    for (const auto& [length, head] : cases) {
        const Object object{{"a", QString(length, 'x')}};
        EXPECT_TRUE(encode(object).startsWith(hex("0a 0b 01 0361 06") + hex(head) + 'x')) << length;
        EXPECT_EQ(decode(encode(object)), object) << length;
    }
}

TEST(Amf3Test, ReadsWhatOtherWritersProduce)
{
    const QStringList texts{"x", "x"};
    EXPECT_EQ(decode(foreign),
              Object({{"a", texts}, {"b", Other()}, {"c", texts}, {"d", "D"}, {"e", Null()}, {"f", Other()}}));
}

TEST(Amf3Test, RefusesAnythingButOneWellFormedObject)
{
    const QByteArray member = hex("0a 0b 01 0361");
    // The cases 06 02 and 09 02 refer to entry 1 of tables that hold only entry 0. The last two
    // are well formed but too much: arrays nested 50,000 deep, and one array of a million nulls.
    const QByteArray cases[] = {
        hex("06 0378"),
        hex("0a 00"),
        hex("0a 01 01"),
        hex("0a 07 0344"),
        hex("0a fffffff3 01"),
        encode({}) + '\0',
        member + hex("12 01 01"),
        member + hex("06 02 01"),
        member + hex("09 02 01"),
        member + hex("06 03ff 01"),
        member + hex("06 03c3 01"),
        member + hex("06 ffffffff 01"),
        member + hex("09 ffffffff 01 01"),
        member + hex("0f ffffffff 00 01"),
        member + hex("09 03 01").repeated(50'000) + hex("01 01"),
        member + hex("09 fa8901 01") + QByteArray(1'000'000, 1) + hex("01"),
    };
    for (const QByteArray& bytes : cases)
        EXPECT_FALSE(decode(bytes)) << bytes.left(16).toHex().constData();
}

TEST(Amf3Test, SurvivesCutAndMutatedFiles)
{
    std::mt19937 random(1);
    for (const QByteArray& whole : {foreign, encode({{"directoryList", QStringList{"Übung 1", "R&D"}}})}) {
        for (qsizetype length = 0; length < whole.size(); ++length)
            EXPECT_FALSE(decode(whole.first(length))) << length;
        for (int round = 0; round < 10'000; ++round) {
            QByteArray bytes = whole;
            // One to four changes a round; each overwrites a byte or, with a length of 0, inserts
            // one and so shifts what follows.
            for (int i = 0; i <= round % 4; ++i)
                bytes.replace(qsizetype(random() % bytes.size()), random() % 2, QByteArray(1, char(random())));
            if (const auto object = decode(bytes))
                decode(encode(*object));
        }
    }
}

} // namespace
} // namespace voltara::amf3
