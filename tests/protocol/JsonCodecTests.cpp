// The wire codec: compact text in declaration order, defaults for missing members, errors that name the
// member.
#include <gtest/gtest.h>

#include "protocol/BasicRequest.h"
#include "protocol/CheckUserRequest.h"
#include "protocol/JsonCodec.h"
#include "protocol/LoadDataResponse.h"

namespace Structures = Orvelle::Components::Session::Network::Structures;
using Structures::JsonCodec;
using Structures::Member;

namespace
{

// Checks how structs become JSON text and come back, using small local types beside real protocol
// messages. Each local type describes itself through Members(), which ties a JSON name to a field,
// and the codec is called with only the type. Decoding gives a value or nothing plus an error
// text, so tests check the result before reading through it. The last test works on plain JSON
// trees, where size and depth limits apply.
enum class Kind
{
    Grass = 0,
    Water = 1,
    Cave = 7
};

// Used both as a single member and as an array element in Cell, so error paths such as "Where.X"
// and "Path[1].Y" can be tested.
struct Position
{
    int X = 0;
    int Y = 0;
    // The order of this tuple is the order the expected texts show, and the quoted names are the
    // ones that appear in the JSON and in error messages.
    static constexpr auto Members()
    {
        return std::tuple{Member<Position, int>{"X", &Position::X}, Member<Position, int>{"Y", &Position::Y}};
    }
};

// Covers one field of each shape under test: nested object, enum, 64-bit integer, float, and
// arrays of strings and of objects.
struct Cell
{
    Position Where;
    Kind Type = Kind::Grass;
    std::uint64_t Money = 0;
    float Speed = 0;
    std::vector<std::string> Tags;
    std::vector<Position> Path;
    static constexpr auto Members()
    {
        return std::tuple{Member<Cell, Position>{"Where", &Cell::Where},
                          Member<Cell, Kind>{"Type", &Cell::Type},
                          Member<Cell, std::uint64_t>{"Money", &Cell::Money},
                          Member<Cell, float>{"Speed", &Cell::Speed},
                          Member<Cell, std::vector<std::string>>{"Tags", &Cell::Tags},
                          Member<Cell, std::vector<Position>>{"Path", &Cell::Path}};
    }
};

TEST(JsonCodecTest, EncodesCompactlyInDeclarationOrder)
{
    // Only two members are set, yet the expected text holds all five: values still at their
    // defaults are written too.
    Structures::CheckUserRequest request;
    request.platform = "android";
    request.pushToken = "0123456789";
    EXPECT_EQ(JsonCodec::Encode(request),
              R"({"platform":"android","data":"","auth":false,"pushToken":"0123456789","login":""})");

    Cell cell;
    cell.Where = {3, -2};
    // The enum travels as its number. Cave is 7 although it is listed third, so writing its
    // position would fail.
    cell.Type = Kind::Cave;
    // The largest 64-bit value. A double cannot hold it exactly, so a trip through floating point
    // would change the digits.
    cell.Money = 18'446'744'073'709'551'615ull;
    // Widened to double, 0.1f is about 0.10000000149, so the expected "0.1" requires the short
    // float form, which must also read back to the same float.
    cell.Speed = 0.1f;
    cell.Path = {{1, 2}};
    EXPECT_EQ(JsonCodec::Encode(cell), R"({"Where":{"X":3,"Y":-2},"Type":7,"Money":18446744073709551615,)"
                                       R"("Speed":0.1,"Tags":[],"Path":[{"X":1,"Y":2}]})");
    std::string error;
    auto back = JsonCodec::Decode<Cell>(JsonCodec::Encode(cell), &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->Money, cell.Money);
    EXPECT_EQ(back->Type, Kind::Cave);
    EXPECT_EQ(back->Speed, 0.1f);
    EXPECT_EQ(back->Path[0].Y, 2);
}

TEST(JsonCodecTest, MissingOrNullMembersKeepDefaultsAndExtraMembersAreIgnored)
{
    std::string error;
    // Here id is absent and hash is null, and both end as empty strings, while the unknown nested
    // member does not stop counter from being read.
    auto request = JsonCodec::Decode<Structures::BasicRequest>(
        R"({"hash":null,"extra":{"deep":[1]},"counter":4})", &error);
    ASSERT_TRUE(request) << error;
    EXPECT_EQ(request->id, "");
    EXPECT_EQ(request->hash, "");
    EXPECT_EQ(request->counter, 4);

    auto load =
        JsonCodec::Decode<Structures::LoadDataResponse>(R"({"OfflineTime":5,"Daily":3,"More":1})", &error);
    ASSERT_TRUE(load);
    EXPECT_FALSE(load->Session);
    load = JsonCodec::Decode<Structures::LoadDataResponse>(R"({"Session":{"User":{"Id":"a"}}})", &error);
    ASSERT_TRUE(load && load->Session);
    // Session is read as a JSON tree indexed by name, and it is empty when the text has no such
    // member, as in the first decode.
    EXPECT_EQ((*load->Session)["User"]["Id"], "a");
}

TEST(JsonCodecTest, WrongTypesAreErrorsNamingTheMember)
{
    struct Case
    {
        const char* text;
        const char* error;
    };
    // Paths join nested names with a dot and count array elements from zero, so the 2 in ["a",2]
    // is reported as "Tags[1]". Nothing is converted to fit: 1.5 is not rounded, and 3000000000 is
    // refused because a signed 32-bit integer ends at 2147483647. A wrong top-level value has no
    // member to name.
    for (const auto& c : std::vector<Case>{
             {R"({"Type":"1"})", R"(member "Type" must be an integer of 32 bits)"},
             {R"({"Money":-1})", R"(member "Money" must be an unsigned integer of 64 bits)"},
             {R"({"Where":{"X":1.5}})", R"(member "Where.X" must be an integer of 32 bits)"},
             {R"({"Where":[]})", R"(member "Where" must be an object)"},
             {R"({"Speed":true})", R"(member "Speed" must be a number)"},
             {R"({"Tags":["a",2]})", R"(member "Tags[1]" must be a string)"},
             {R"({"Path":[{"X":1},{"Y":"2"}]})", R"(member "Path[1].Y" must be an integer of 32 bits)"},
             {R"({"Path":{}})", R"(member "Path" must be an array)"},
             {R"([1])", "expected an object"},
             {R"({"Where":{"X":3000000000}})", R"(member "Where.X" must be an integer of 32 bits)"},
         })
    {
        // Declared inside the loop so that a message left from an earlier case cannot satisfy this
        // one.
        std::string error;
        EXPECT_FALSE(JsonCodec::Decode<Cell>(c.text, &error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(JsonCodecTest, ParseBoundsSizeAndDepth)
{
    std::string error;
    JsonCodec::Limits limits;
    limits.maxBytes = 16;
    limits.maxDepth = 3;
    // Three nested arrays just fit a depth of 3, so the number inside does not count as a level.
    // The next text has four arrays but only 9 bytes, so depth alone refuses it.
    EXPECT_TRUE(JsonCodec::Parse("[[[1]]]", &error, limits));
    EXPECT_FALSE(JsonCodec::Parse("[[[[1]]]]", &error, limits));
    EXPECT_EQ(error, "JSON nested deeper than 3 levels");
    // This text is 18 bytes long and one level deep, so only the size limit can refuse it.
    EXPECT_FALSE(JsonCodec::Parse(R"({"a":"0123456789"})", &error, limits));
    EXPECT_EQ(error, "JSON text larger than 16 bytes");
    EXPECT_FALSE(JsonCodec::Parse("{\"a\":", &error));
    // rfind with position 0 tests for a prefix, leaving the rest of the message free to change.
    EXPECT_EQ(error.rfind("invalid JSON", 0), 0u);
    // Invalid UTF-8 that reached a tree is replaced on output, never thrown on.
    JsonCodec::Json tree = JsonCodec::Json::object();
    // The byte 0xFF cannot occur in UTF-8. The expected output holds EF BF BD in its place, the
    // encoding of the replacement character U+FFFD.
    tree["s"] = std::string("a\xff");
    EXPECT_EQ(JsonCodec::Dump(tree), "{\"s\":\"a\xEF\xBF\xBD\"}");
}

} // namespace
