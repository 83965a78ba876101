// The stream writer against bytes worked out by hand from the format's rules.
#include <gtest/gtest.h>

#include "game/Components/Session/Save/BinaryFormat/NrbfArray.h"
#include "game/Components/Session/Save/BinaryFormat/NrbfWriter.h"
#include "game/Session/NrbfTestBytes.h"

namespace Orvelle::Components::Session::BinaryFormat
{
namespace
{

using Orvelle::Tests::HandBytes;

const NrbfMemberType Int32Type = NrbfMemberType::Of(PrimitiveType::Int32);

std::shared_ptr<NrbfObject> Enum(const std::string& name, int value)
{
    auto object = std::make_shared<NrbfObject>(name, "L", true);
    object->Add("value__", Int32Type, NrbfPrimitive::FromInt32(value));
    return object;
}

std::shared_ptr<NrbfObject> B(int n)
{
    auto object = std::make_shared<NrbfObject>("Ns.B", "L", false);
    object->Add("N", Int32Type, NrbfPrimitive::FromInt32(n));
    return object;
}

// class A { int X; string S; B[] Items; E Kind; V Pos; } with struct V { int a; int b; }.
std::shared_ptr<NrbfObject> SmallGraph(NrbfValue s)
{
    auto items = std::make_shared<NrbfArray>(NrbfMemberType::UserClass("Ns.B", "L"));
    items->Items = {B(10), B(20)};
    auto pos = std::make_shared<NrbfObject>("Ns.V", "L", true);
    pos->Add("a", Int32Type, NrbfPrimitive::FromInt32(3));
    pos->Add("b", Int32Type, NrbfPrimitive::FromInt32(4));
    auto a = std::make_shared<NrbfObject>("Ns.A", "L", false);
    a->Add("X", Int32Type, NrbfPrimitive::FromInt32(7));
    a->Add("S", NrbfMemberType::String(), std::move(s));
    a->Add("Items", NrbfMemberType::UserClass("Ns.B[]", "L"), items);
    a->Add("Kind", NrbfMemberType::UserClass("Ns.E", "L"), Enum("Ns.E", 1));
    a->Add("Pos", NrbfMemberType::UserClass("Ns.V", "L"), pos);
    return a;
}

TEST(NrbfWriter, SmallGraphMatchesHandWorkedBytes)
{
    const std::string expected =
        HandBytes("00 01000000 FFFFFFFF 01000000 00000000"    // header, root 1
                  "0C 02000000 01'L'"                         // library 2
                  "05 01000000 04'Ns.A' 05000000"             // A, id 1, five members
                  "   01'X' 01'S' 05'Items' 04'Kind' 03'Pos'" //
                  "   00 01 04 04 04"                         // Primitive String Class Class Class
                  "   08 06'Ns.B[]'02000000 04'Ns.E'02000000 04'Ns.V'02000000"
                  "   02000000"                                                       // library of A
                  "07000000"                                                          // X
                  "06 03000000 02'hi'"                                                // S: string id 3
                  "09 04000000"                                                       // Items: reference to 4
                  "05 FBFFFFFF 04'Ns.E' 01000000 07'value__' 00 08 02000000 01000000" // Kind, id -5
                  "05 FAFFFFFF 04'Ns.V' 02000000 01'a' 01'b' 00 00 08 08 02000000 03000000 04000000"
                  "07 04000000 00 01000000 02000000 04 04'Ns.B' 02000000" // Items: single array of Ns.B
                  "   09 07000000 09 08000000"
                  "05 07000000 04'Ns.B' 01000000 01'N' 00 08 02000000 0A000000" // first B, id 7
                  "01 08000000 07000000 14000000"                               // second B reuses layout 7
                  "0B");
    const auto written = NrbfWriter::Write(SmallGraph(std::make_shared<const std::string>("hi")));
    EXPECT_EQ(written, expected);
}

TEST(NrbfWriter, NullStringUsesNoIdSoLaterIdsMoveDown)
{
    const auto written = NrbfWriter::Write(SmallGraph(std::monostate{}));
    // S is 0A; Items becomes id 3 and Kind/Pos -4/-5, the B objects 6 and 7.
    EXPECT_NE(written.find(HandBytes("07000000 0A 09 03000000 05 FCFFFFFF")), std::string::npos);
    EXPECT_NE(written.find(HandBytes("09 06000000 09 07000000")), std::string::npos);
    EXPECT_NE(written.find(HandBytes("01 07000000 06000000 14000000 0B")), std::string::npos);
}

TEST(NrbfWriter, ArraysFoldNullRunsAndRepeatedStringsBecomeReferences)
{
    auto shared = std::make_shared<const std::string>("x");
    auto strings = std::make_shared<NrbfArray>(NrbfMemberType::String());
    strings->Items = {shared, std::monostate{}, shared};
    strings->Items.resize(strings->Items.size() + 2); // a run of 2
    strings->Items.push_back(shared);
    strings->Items.resize(strings->Items.size() + 256); // a run of 256
    auto numbers = std::make_shared<NrbfArray>(NrbfMemberType::Of(PrimitiveType::Int32));
    numbers->Items = {NrbfPrimitive::FromInt32(1), NrbfPrimitive::FromInt32(-1)};
    auto root = std::make_shared<NrbfObject>("Root", "L", false);
    root->Add("Strings", NrbfMemberType{BinaryType::StringArray, PrimitiveType::None, {}, {}}, strings);
    root->Add("Numbers", NrbfMemberType::ArrayOf(PrimitiveType::Int32), numbers);
    const auto written = NrbfWriter::Write(root);
    // Root 1, library 2, Strings 3, Numbers 4; "x" is 5 and its repeats are references to it.
    EXPECT_NE(written.find(HandBytes("09 03000000 09 04000000 11 03000000 06010000"
                                     "06 05000000 01'x' 0A 09 05000000 0D 02 09 05000000 0E 00010000"
                                     "0F 04000000 02000000 08 01000000 FFFFFFFF 0B")),
              std::string::npos);
}

} // namespace
} // namespace Orvelle::Components::Session::BinaryFormat
