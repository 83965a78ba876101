// The stream reader: what it builds from a well-formed stream, and a clear error for each kind of damage.
#include <gtest/gtest.h>

#include "game/Components/Session/Save/BinaryFormat/NrbfReader.h"
#include "game/Components/Session/Save/BinaryFormat/NrbfWriter.h"
#include "game/Session/NrbfTestBytes.h"

namespace Orvelle::Components::Session::BinaryFormat
{
namespace
{

using Orvelle::Tests::HandBytes;

// A { int X; string S; B[] Items; E Kind } with two B { int N }, as the writer's golden test spells it.
const std::string Header = "00 01000000 FFFFFFFF 01000000 00000000 0C 02000000 01'L'";
// Class record with id 1 and four members. The names come first, then one type byte for each
// (primitive, string, class, class), then the details those types need: 08 for Int32, and a class
// name with library 2 for Items and for Kind. The last number is the library of Ns.A itself.
const std::string ClassA = "05 01000000 04'Ns.A' 04000000 01'X' 01'S' 05'Items' 04'Kind' 00 01 04 04"
                           " 08 06'Ns.B[]'02000000 04'Ns.E'02000000 02000000";
// Values follow in member order with no names: X is 7, S is a new string with id 3, and Items is a
// reference to object 4, which is defined only later. Kind is written in place as a whole class
// record with id -5 and value 1.
const std::string ValuesA = "07000000 06 03000000 02'hi' 09 04000000"
                            " 05 FBFFFFFF 04'Ns.E' 01000000 07'value__' 00 08 02000000 01000000";
// Array record with id 4: single-dimensional, rank 1, length 2, elements of class Ns.B from
// library 2. Its items are references to objects 7 and 8, which follow it.
const std::string ArrayB = "07 04000000 00 01000000 02000000 04 04'Ns.B' 02000000 09 07000000 09 08000000";
// The first B spells out its layout and holds 0A, which is 10. The second is a short record: id 8,
// the layout of object 7, and the value 14 hex, which is 20.
const std::string ObjectsB = "05 07000000 04'Ns.B' 01000000 01'N' 00 08 02000000 0A000000"
                             " 01 08000000 07000000 14000000";

// The order matters: the library comes before the classes that name it, and the first B before the
// one that borrows its layout. 0B ends the stream, and the damage table reports any bytes after it
// as an error.
std::string Good()
{
    return HandBytes(Header + ClassA + ValuesA + ArrayB + ObjectsB + "0B");
}

TEST(NrbfReader, ReadsTheGraphBackWithMembersByName)
{
    std::string error;
    auto document = NrbfReader::Read(Good(), &error);
    ASSERT_TRUE(document) << error;
    auto root = document->AsObject(document->Root());
    ASSERT_TRUE(root);
    EXPECT_EQ(root->TypeName, "Ns.A");
    EXPECT_EQ(root->Library, "L");
    EXPECT_EQ(std::get<NrbfPrimitive>(root->Find("X")->Value).AsInt32(), 7);
    EXPECT_EQ(*document->AsString(root->Find("S")->Value), "hi");
    auto kind = document->AsObject(root->Find("Kind")->Value);
    ASSERT_TRUE(kind);
    // Unlike Items, the enum sits inside its owner under a negative id, and it must come back
    // marked as a value type.
    EXPECT_TRUE(kind->ValueType);
    EXPECT_EQ(std::get<NrbfPrimitive>(kind->Find("value__")->Value).AsInt32(), 1);
    auto items = document->AsArray(root->Find("Items")->Value);
    ASSERT_TRUE(items);
    ASSERT_EQ(items->Items.size(), 2u);
    auto second = document->AsObject(items->Items[1]);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->TypeName, "Ns.B"); // layout taken from the first B
    EXPECT_EQ(std::get<NrbfPrimitive>(second->Find("N")->Value).AsInt32(), 20);
}

TEST(NrbfReader, WhatTheWriterWritesReadsBackIdentically)
{
    // The same pointer is stored twice, which the writer turns into one string and a reference.
    // The letters are not ASCII, so the length in bytes (10) differs from the number of characters
    // (5).
    auto shared = std::make_shared<const std::string>("общий");
    auto strings = std::make_shared<NrbfArray>(NrbfMemberType::String());
    strings->Items = {shared, std::monostate{}, shared};
    // The added items are nulls: 297 in a row after the three set above. That is more than a
    // one-byte run count can hold, so the longer run record is read back too.
    strings->Items.resize(300);
    auto root = std::make_shared<NrbfObject>("Root", "Lib, Version=1.0.0.0", false);
    root->Add("Strings", NrbfMemberType{BinaryType::StringArray, PrimitiveType::None, {}, {}}, strings);
    // All 64 bits are set, so any narrowing on the way would show. The -0.5 below is exact in
    // binary, which allows a plain equality check.
    root->Add("Big", NrbfMemberType::Of(PrimitiveType::UInt64), NrbfPrimitive::FromUInt64(~0ull));
    root->Add("F", NrbfMemberType::Of(PrimitiveType::Single), NrbfPrimitive::FromSingle(-0.5f));
    root->Add("Nothing", NrbfMemberType::String(), std::monostate{});
    const auto bytes = NrbfWriter::Write(root);
    std::string error;
    auto document = NrbfReader::Read(bytes, &error);
    ASSERT_TRUE(document) << error;
    auto back = document->AsObject(document->Root());
    EXPECT_EQ(std::get<NrbfPrimitive>(back->Find("Big")->Value).AsUInt64(), ~0ull);
    EXPECT_EQ(std::get<NrbfPrimitive>(back->Find("F")->Value).AsSingle(), -0.5f);
    EXPECT_TRUE(IsNull(back->Find("Nothing")->Value));
    auto array = document->AsArray(back->Find("Strings")->Value);
    ASSERT_EQ(array->Items.size(), 300u);
    EXPECT_EQ(*document->AsString(array->Items[2]), "общий");
    EXPECT_TRUE(IsNull(array->Items[1]));
    EXPECT_TRUE(IsNull(array->Items[299]));
}

struct Damage
{
    const char* name;
    std::string bytes;
    const char* message; // a piece of the expected error
};

// GoogleTest finds this function by argument type and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.name;
}

class NrbfDamage : public ::testing::TestWithParam<Damage>
{
};

TEST_P(NrbfDamage, EndsInAClearError)
{
    std::string error;
    NrbfReader::Limits limits;
    // Small limits let short streams reach them. TooManyItems claims 1001 items and fails on the
    // limit, while HugePrimitiveArray claims exactly 1000, passes it and fails because the data
    // runs out.
    limits.maxItems = 1000;
    limits.maxDepth = 4;
    EXPECT_FALSE(NrbfReader::Read(GetParam().bytes, &error, limits));
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
    // A reverse search that starts at position 0 can match only there, so this checks that the
    // message begins with the byte position.
    EXPECT_EQ(error.rfind("at byte ", 0), 0u) << error;
}

// Keeps the first bytes up to the given count and drops the rest. Cutting 7 bytes from the good
// stream removes the end record, the last value and half of the layout id before it.
std::string Without(std::string text, std::size_t from)
{
    return text.substr(0, from);
}

// A minimal root: class R with id 1 and one Int32 member holding 1. It names library 2, so it is
// valid only after a header that defines that library.
const std::string Root1 = "05 01000000 01'R' 01000000 01'x' 00 08 02000000 01000000";

// The table must stay below the strings it is built from, since they are initialised in order of
// definition. Many rows stop right at the damage with no end record, because the reader must
// report the damage before it misses the end. The same bytes can mean different numbers: FFFFFF7F
// is 2147483647 as a member count, but 268435455 as a string length packed seven bits to a byte.
// TooDeep nests six objects, ids 1 and -2 to -6, against a limit of 4.
const Damage Damages[] = {
    Damage{"Empty", "", "ends inside the stream header"},
    Damage{"NotAStream", HandBytes("'PK' 0304"), "not a binary object stream"},
    Damage{"ShortHeader", HandBytes("00 01000000 FFFF"), "ends inside the stream header"},
    Damage{"WrongVersion", HandBytes("00 01000000 FFFFFFFF 02000000 00000000 0B"), "version 2.0"},
    Damage{"RootIdZero", HandBytes("00 00000000 FFFFFFFF 01000000 00000000 0B"), "root id 0"},
    Damage{"NoEnd", HandBytes(Header + Root1), "ends inside a record"},
    Damage{"Truncated", Without(Good(), Good().size() - 7), "ends inside"},
    Damage{"TrailingBytes", Good() + "xyz", "3 bytes follow the end"},
    Damage{"UnknownRecord", HandBytes(Header + "42"), "unknown record type 0x42"},
    Damage{"RemotingRecord", HandBytes(Header + "15"), "not supported"},
    Damage{"UntypedClass", HandBytes(Header + "03 01000000"), "not supported"},
    Damage{"MissingRoot", HandBytes(Header + "06 05000000 01'a' 0B"), "root object 1 is missing"},
    Damage{"LibraryNotYetDefined", HandBytes("00 01000000 FFFFFFFF 01000000 00000000" + Root1 + "0B"),
           "library id 2 is used before"},
    Damage{"LibraryTwice", HandBytes(Header + "0C 02000000 01'M'"), "defined twice"},
    Damage{"IdZero", HandBytes(Header + "06 00000000 01'a'"), "not a valid id"},
    Damage{"DuplicateId", HandBytes(Header + Root1 + "06 01000000 01'a' 0B"), "object id 1 is used twice"},
    Damage{"DanglingReference",
           HandBytes(Header + "05 01000000 01'R' 01000000 01's' 01 02000000 09 09000000 0B"),
           "object 9, which the stream never defines"},
    Damage{"NegativeReference",
           HandBytes(Header + "05 01000000 01'R' 01000000 01's' 01 02000000 09 F9FFFFFF 0B"), "negative id"},
    Damage{"DuplicateMember",
           HandBytes(Header + "05 01000000 01'R' 02000000 01'x' 01'x' 00 00 08 08 02000000"), "twice"},
    Damage{"BadMemberType", HandBytes(Header + "05 01000000 01'R' 01000000 01'x' 09"), "member type 0x09"},
    Damage{"BadPrimitiveType", HandBytes(Header + "05 01000000 01'R' 01000000 01'x' 00 04"),
           "0x04 is not a primitive type"},
    Damage{"HugeMemberCount", HandBytes(Header + "05 01000000 01'R' FFFFFF7F"), "claims 2147483647 members"},
    Damage{"NegativeCount", HandBytes(Header + "05 01000000 01'R' FFFFFFFF"), "negative"},
    Damage{"StringLongerThanFile", HandBytes(Header + "06 05000000 FFFFFF7F 'ab'"), "only 2 remain"},
    Damage{"LengthTooWide", HandBytes(Header + "06 05000000 FFFFFFFF0F"), "does not fit in 31 bits"},
    Damage{"BadUtf8", HandBytes(Header + "06 05000000 02 C328"), "not valid UTF-8"},
    Damage{"Surrogate", HandBytes(Header + "06 05000000 03 EDA080"), "not valid UTF-8"},
    Damage{"UnknownLayout", HandBytes(Header + "01 01000000 07000000"), "layout 7 is used before"},
    Damage{
        "StringWhereClassExpected",
        HandBytes(Header + "05 01000000 01'R' 01000000 01'c' 04 01'C' 02000000 02000000 06 05000000 01'a'"),
        "not allowed where a class value is expected"},
    Damage{"ClassWhereStringExpected",
           HandBytes(Header + "05 01000000 01'R' 01000000 01's' 01 02000000" + Root1), "where a string"},
    Damage{"NullAtTopLevel", HandBytes(Header + "0A"), "not allowed at the top level"},
    Damage{"HugePrimitiveArray", HandBytes(Header + "0F 01000000 E8030000 08 00000000 0B"),
           "stream ends first"},
    Damage{"TooManyItems", HandBytes(Header + "10 01000000 E9030000"), "more than 1000 array items"},
    Damage{"NullRunPastEnd", HandBytes(Header + "11 01000000 02000000 0D 03"), "does not fit the 2 items"},
    Damage{"ZeroNullRun", HandBytes(Header + "11 01000000 02000000 0E 00000000"), "run of 0 nulls"},
    Damage{"OffsetArray", HandBytes(Header + "07 01000000 03"), "lower bounds are not supported"},
    Damage{"BadRank", HandBytes(Header + "07 01000000 00 02000000"), "rank 2 does not fit"},
    Damage{"TooDeep",
           HandBytes(Header + "05 01000000 01'R' 01000000 01'c' 04 01'R' 02000000 02000000" +
                     "05 FEFFFFFF 01'R' 01000000 01'c' 04 01'R' 02000000 02000000" +
                     "01 FDFFFFFF FEFFFFFF 01 FCFFFFFF FEFFFFFF 01 FBFFFFFF FEFFFFFF 01 FAFFFFFF FEFFFFFF"),
           "nested deeper than 4"},
};

// The case name becomes part of the test name, so each must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Table, NrbfDamage, ::testing::ValuesIn(Damages),
                         [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace Orvelle::Components::Session::BinaryFormat
