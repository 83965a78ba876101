// The save records: built from the models and back, as JSON for the server and as the local save file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <unistd.h>

#include "engine/system/AtomicFile.h"
#include "game/Components/Session/Save/BinaryFormat/NrbfReader.h"
#include "game/Components/Session/Save/SaveFile.h"
#include "game/Components/Session/Save/SaveJson.h"
#include "game/Components/Session/Save/SaveLocalFile.h"
#include "game/Components/Session/Save/SaveMapping.h"
#include "game/Model/Data/AnimalData.h"
#include "game/Model/Data/ResourceData.h"
#include "game/Model/Data/TerritoryData.h"
#include "game/Model/Models/FarmModel.h"
#include "game/Model/Models/UserModel.h"

namespace Orvelle::Components::Session
{
namespace
{

using Model::Data::TerritoriesType;

// The argument order is id, X, Y, type, so a call reads in the same order as the piece's members
// in the JSON.
SaveResourceData Resource(std::string id, float x, float y, int type)
{
    SaveResourceData resource;
    resource.Id = std::move(id);
    resource.X = x;
    resource.Y = y;
    resource.Type = type;
    return resource;
}

SaveTaskData Task(std::string id, int progress, bool awardTaken, bool done)
{
    SaveTaskData task;
    task.Id = std::move(id);
    task.Progress = progress;
    task.AwardTaken = awardTaken;
    task.Done = done;
    return task;
}

SaveAnimalData Animal(std::string id, int type, int diamond, int volume)
{
    SaveAnimalData animal;
    animal.Id = std::move(id);
    animal.Type = type;
    animal.Diamond = diamond;
    animal.Volume = volume;
    return animal;
}

// Only the place and the number of pieces vary; the rest is fixed, and the JSON test spells these
// values out, so changing one here changes the text expected there. Type and BoughtType differ so
// that a mix-up of the two shows, and Money is negative to cover the sign.
SaveTerritoryData Pasture(int x, int y, int resources)
{
    SaveTerritoryData territory;
    territory.Position = {x, y};
    territory.Type = TerritoriesType::Grass;
    territory.BoughtType = TerritoriesType::Water;
    territory.Bought = true;
    territory.Volume = 640;
    territory.Money = -3;
    territory.Cooldown = 12;
    territory.Level = 2;
    for (int i = 0; i < resources; ++i)
    {
        // Each piece differs from its neighbours, so a lost or reordered one breaks equality: i =
        // 2 gives "r2" at X 0.2, Y -2.5, type 2. Most multiples of 0.1 have no exact float form,
        // which tests how the numbers are written as text.
        territory.Resources.push_back(
            Resource("r" + std::to_string(i), 0.1f * static_cast<float>(i), -2.5f, i % 5));
    }
    return territory;
}

// One session gathers the awkward values: number limits, empty strings, empty lists, non-ASCII
// text and a long list. Several tests share it and some depend on particular members, such as
// ActiveFarm being Cow (2) and User.Test being empty.
SaveSession Odd()
{
    SaveSession session;
    session.ActiveFarm = Model::FarmType::Cow;
    session.SaveTime = 1700000000;
    // 18446744073709551615 fits neither a signed 64-bit integer nor, exactly, a double, so money
    // has to stay an unsigned integer along the whole path.
    session.SheepFarm.Money = std::numeric_limits<std::uint64_t>::max();
    session.SheepFarm.Part = 3;
    session.SheepFarm.FeedBoostAd = true;
    session.SheepFarm.PartTasks = {Task("buy_sheep", 2, true, false), Task("", 0, false, true)};
    session.SheepFarm.Animals = {Animal("a1", 3, 1, 1000), Animal("", 0, 0, 0)};
    // The first territory has three pieces and the second none, so an empty list nested inside a
    // filled one is covered too.
    session.SheepFarm.Territories = {Pasture(0, 0, 3), Pasture(1, -1, 0)};
    for (int i = 0; i < 2000; ++i) // a large array
    {
        // Id and volume are unique to each cow, so the equality checks also prove that the order
        // of the list is kept.
        session.CowFarm.Animals.push_back(Animal("cow" + std::to_string(i), i % 7, 0, i));
    }
    session.User.Id = "42";
    session.User.Test = "";           // never set: null in the file, "" in JSON
    session.User.Hash = "хэш-игрока"; // Cyrillic
    session.User.Build = "ферма ✓";
    session.User.Diamonds = std::numeric_limits<int>::min();
    // Alternating flags make a swap of two neighbouring tutorials visible.
    session.User.Tutorials = {true, false, true, false};
    session.User.Newbie = true;
    return session;
}

// The text is compared with literal pieces, so a stray space, a moved member or an enumeration
// written by name fails the test. When a member is added to a record, these literals have to
// change with it.
TEST(SaveRecords, JsonIsCompactOrderedAndNumbersEnums)
{
    SaveSession session;
    session.SheepFarm.Territories = {Pasture(4, 5, 1)};
    session.User.Hash = "h";
    const auto text = SaveJson::Encode(session);
    // rfind with position 0 can match at the very start only, so this means "begins with" and does
    // not search the rest of the text.
    EXPECT_EQ(text.rfind("{\"ActiveFarm\":0,\"SheepFarm\":{\"Type\":0,\"Money\":0,\"Part\":0,", 0), 0u)
        << text;
    // Enumerations appear as their numbers, here Grass as 2 and Water as 3. A whole float keeps
    // its decimal point (0.0), while integers have none.
    EXPECT_NE(
        text.find(
            "\"Territories\":[{\"Position\":{\"X\":4,\"Y\":5},\"Type\":2,\"BoughtType\":3,\"Bought\":true,"
            "\"Volume\":640,\"Money\":-3,\"Cooldown\":12,\"Level\":2,"
            "\"Resources\":[{\"Id\":\"r0\",\"X\":0.0,\"Y\":-2.5,\"Type\":0}]}]}"),
        std::string::npos)
        << text;
    // Nothing set this farm's type: a fresh session already gives each slot its own farm, here 1
    // for the chickens.
    EXPECT_NE(text.find("\"ChickenFarm\":{\"Type\":1,"), std::string::npos);
    // Empty lists are written as [] rather than null or left out. SaveTime follows directly, so
    // this piece is the end of the last farm.
    EXPECT_NE(text.find("\"PartTasks\":[],\"Animals\":[],\"Territories\":[]},\"SaveTime\":0,"),
              std::string::npos);
    EXPECT_NE(
        text.find(
            "\"User\":{\"Id\":\"\",\"Test\":\"\",\"Diamonds\":0,\"Hash\":\"h\",\"TakeFreeDiamondTime\":0,"
            "\"Build\":\"\",\"Counter\":0,\"Tutorials\":{\"Balance\":false,\"Cave\":false,\"Boost\":false,"
            "\"Collector\":false},\"TakenFreeDiamonds\":false,\"Starterpack\":false,"
            "\"TakenDailyAward\":false,\"CurrentDay\":0,\"Newbie\":false}}"),
        std::string::npos)
        << text;
    // Widened to double, 0.1f is 0.10000000149011612. The text must be the short form that still
    // reads back to the same float, and the comma in the pattern makes sure no digits follow.
    session.SheepFarm.Territories[0].Resources = {Resource("x", 0.1f, 0.0f, 0)};
    EXPECT_NE(SaveJson::Encode(session).find("\"X\":0.1,"), std::string::npos);
}

// Both formats must give back a record equal to the one written, member by member. The default
// session goes through the file as well, since there the strings and lists are empty throughout.
TEST(SaveRecords, OddSessionsRoundTripThroughJsonAndTheFile)
{
    const auto session = Odd();
    std::string error;
    auto fromJson = SaveJson::Decode(SaveJson::Encode(session), &error);
    ASSERT_TRUE(fromJson) << error;
    EXPECT_EQ(*fromJson, session);
    auto fromFile = SaveFile::Decode(SaveFile::Encode(session), &error);
    ASSERT_TRUE(fromFile) << error;
    EXPECT_EQ(*fromFile, session);
    auto empty = SaveFile::Decode(SaveFile::Encode(SaveSession{}), &error);
    ASSERT_TRUE(empty) << error;
    EXPECT_EQ(*empty, SaveSession{});
}

TEST(SaveRecords, ReadingJsonMatchesByNameDefaultsAndNamesTheBadMember)
{
    std::string error;
    // Unknown members are skipped at the top level and inside User, a null SaveTime is accepted,
    // and farms that are absent altogether do no harm.
    auto session = SaveJson::Decode(R"({"Extra":[1,2],"User":{"Hash":"q","Unknown":{}},"SaveTime":null,
                                       "CowFarm":{"Money":18446744073709551615}})",
                                    &error);
    ASSERT_TRUE(session) << error;
    EXPECT_EQ(session->User.Hash, "q");
    EXPECT_EQ(session->CowFarm.Type, Model::FarmType::Cow); // missing: the slot's own farm
    EXPECT_EQ(session->CowFarm.Money, std::numeric_limits<std::uint64_t>::max());
    // Each row pairs a bad text with words its error must contain, mostly the path of the member,
    // with list indexes counted from 0. Two rows sit just past a limit: 3 is one above the last
    // farm (Cow, 2), and 2147483648 is one above the largest int.
    const std::pair<const char*, const char*> bad[] = {
        {R"({"SheepFarm":{"Money":-1}})", "SheepFarm.Money"},
        {R"({"SheepFarm":{"Territories":[{"Resources":[{"X":"1"}]}]}})",
         "SheepFarm.Territories[0].Resources[0].X"},
        {R"({"ActiveFarm":3})", "ActiveFarm is 3"},
        {R"({"User":{"Diamonds":2147483648}})", "User.Diamonds"},
        {R"({"User":[]})", "\"User\" must be an object"},
        {R"([1])", "JSON object"},
        {R"({"User":)", "not valid JSON"},
    };
    for (const auto& [text, message] : bad)
    {
        // The error string is reused from row to row, so Decode has to put the new message there;
        // the previous row's text would not match.
        EXPECT_FALSE(SaveJson::Decode(text, &error)) << text;
        EXPECT_NE(error.find(message), std::string::npos) << text << " -> " << error;
    }
}

// A file written by an earlier build, holding every kind of record: it reads back and is written again
// byte for byte, so players' saves survive any change to how the records are walked.
TEST(SaveRecords, AnEarlierFileReadsBackAndIsWrittenAgainByteForByte)
{
    // Binary mode keeps the bytes as they are on platforms that translate line ends. The folder
    // comes from a macro the build has to define.
    std::ifstream in(std::string(ORVELLE_NRBF_FIXTURES) + "/session.bin", std::ios::binary);
    ASSERT_TRUE(in);
    // The extra parentheses round the first iterator matter: without them the line would declare a
    // function instead of a string.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto session = SaveFile::Decode(bytes, &error);
    ASSERT_TRUE(session) << error;
    EXPECT_EQ(session->ActiveFarm, Model::FarmType::Chicken);
    // The sizes are asserted before the elements are indexed, so a short list ends the test with a
    // message instead of reading past its end.
    const auto& sheep = session->SheepFarm;
    EXPECT_EQ(sheep.Money, std::numeric_limits<std::uint64_t>::max());
    ASSERT_EQ(sheep.PartTasks.size(), 1u);
    EXPECT_EQ(sheep.PartTasks[0], Task("t1", 2, false, false));
    ASSERT_EQ(sheep.Animals.size(), 1u);
    EXPECT_EQ(sheep.Animals[0], Animal("a", 1, 0, 0));
    ASSERT_EQ(sheep.Territories.size(), 1u);
    EXPECT_EQ(sheep.Territories[0].Position, (Model::Data::TerritoryPosition{1, 2}));
    EXPECT_EQ(sheep.Territories[0].Type, TerritoriesType::Grass);
    ASSERT_EQ(sheep.Territories[0].Resources.size(), 1u);
    EXPECT_EQ(sheep.Territories[0].Resources[0], Resource("r", 0.5f, 1.25f, 3));
    EXPECT_EQ(session->CowFarm.Type, Model::FarmType::Cow);
    EXPECT_EQ(session->User.Id, "9");
    EXPECT_EQ(session->User.Hash, "хэш");
    // Comparing inside EXPECT_TRUE keeps the raw bytes out of the failure message, which EXPECT_EQ
    // would print.
    EXPECT_TRUE(SaveFile::Encode(*session) == bytes) << "the file is written differently";
}

TEST(SaveRecords, FileNamesTheGameTypesAndBoxesEnumerations)
{
    using namespace BinaryFormat;
    // The second argument is the library name stored in the file, and the user types refer to it
    // by that name. Left out, SaveFile::DefaultLibrary is used, as the last check of this test
    // relies on.
    const auto bytes = SaveFile::Encode(Odd(), "Orvelle.Game");
    std::string error;
    auto document = NrbfReader::Read(bytes, &error);
    ASSERT_TRUE(document) << error;
    EXPECT_EQ(document->Libraries.begin()->second, "Orvelle.Game");
    auto root = document->AsObject(document->Root());
    EXPECT_EQ(root->TypeName, "Orvelle.Components.Session.SaveSession");
    const auto* active = root->Find("ActiveFarm");
    // An enumeration member is declared with its own class type, not as Int32. Its value is
    // therefore a separate object with one member, value__, which holds the number: 2 for Cow.
    EXPECT_EQ(active->Type, NrbfMemberType::UserClass("Orvelle.Model.FarmType", "Orvelle.Game"));
    auto boxed = document->AsObject(active->Value);
    ASSERT_TRUE(boxed && boxed->ValueType);
    EXPECT_EQ(boxed->Members.size(), 1u);
    EXPECT_EQ(std::get<NrbfPrimitive>(boxed->Find("value__")->Value).AsInt32(), 2);
    auto user = document->AsObject(root->Find("User")->Value);
    EXPECT_TRUE(user->ValueType); // inline value record
    // Odd() sets Test to an empty string, and the file holds null for it. The round-trip test
    // shows that it reads back as empty.
    EXPECT_TRUE(IsNull(user->Find("Test")->Value));
    auto sheep = document->AsObject(root->Find("SheepFarm")->Value);
    EXPECT_FALSE(sheep->ValueType);
    EXPECT_EQ(sheep->Find("Territories")->Type.ClassName, "Orvelle.Model.Data.SaveTerritoryData[]");
    // header (17), library record type, id and length byte (6), then the name
    EXPECT_EQ(SaveFile::Encode(Odd()).find(SaveFile::DefaultLibrary), 23u);
}

TEST(SaveRecords, AFileOfTheWrongShapeIsRefusedWithItsPlace)
{
    using namespace BinaryFormat;
    // Writes Odd(), reads it into a document, lets the callback edit the root and then builds a
    // session from the result. Returns "accepted" or the error text, so each check below can
    // search one string.
    auto encode = [](const std::function<void(NrbfObject&)>& change)
    {
        std::string error;
        auto document = NrbfReader::Read(SaveFile::Encode(Odd()), &error);
        // The document hands its objects out as const; the cast lets the callback edit the root in
        // place before it is turned into records.
        change(const_cast<NrbfObject&>(*document->AsObject(document->Root())));
        return SaveFile::FromDocument(*document, &error) ? std::string("accepted") : error;
    };
    // Looks a member up by name for editing. The result of Find is dereferenced at once, so the
    // name must exist in the object.
    auto memberOf = [](NrbfObject& object, const char* name) -> NrbfMember&
    { return const_cast<NrbfMember&>(*object.Find(name)); };
    EXPECT_NE(encode([](NrbfObject& root) { root.TypeName = "Other"; }).find("the root is a Other"),
              std::string::npos);
    EXPECT_NE(
        encode([&](NrbfObject& root) { memberOf(root, "SaveTime").Value = NrbfPrimitive::FromBool(true); })
            .find("session.SaveTime must be Int32"),
        std::string::npos);
    // This replaces the boxed enumeration with a bare number. The error still quotes the 9, so the
    // refusal is about the range and not about the missing box.
    EXPECT_NE(
        encode([&](NrbfObject& root) { memberOf(root, "ActiveFarm").Value = NrbfPrimitive::FromInt32(9); })
            .find("ActiveFarm is 9"),
        std::string::npos);
    EXPECT_NE(encode([&](NrbfObject& root)
                     { memberOf(root, "User").Value = std::make_shared<const std::string>("x"); })
                  .find("session.User is not an object"),
              std::string::npos);
    // Members matched by name: dropping one leaves its default, reordering changes nothing.
    EXPECT_EQ(encode(
                  [](NrbfObject& root)
                  {
                      // The root's members are addressed by position here: the fifth is dropped,
                      // then the first two trade places.
                      root.Members.erase(root.Members.begin() + 4);
                      std::swap(root.Members[0], root.Members[1]);
                  }),
              "accepted");
}

// A small legal file may name one large list many times: 100,000 territory slots referring to one territory
// with 1,000 resources, and all three farms referring to one farm. Read back it would be 300 million records;
// it is refused with a clear error, quickly and without running out of memory.
TEST(SaveRecords, ListsSharedByReferenceCannotBlowUpTheRecordsReadBack)
{
    using namespace BinaryFormat;
    SaveSession session;
    SaveTerritoryData territory;
    // One territory with 1,000 default pieces is the unit that gets multiplied below, and also the
    // one the large session repeats.
    territory.Resources.resize(1000);
    session.SheepFarm.Territories.push_back(territory);
    std::string error;
    auto document = NrbfReader::Read(SaveFile::Encode(session), &error);
    ASSERT_TRUE(document) << error;
    auto root = document->AsObject(document->Root());
    auto sheep = document->AsObject(root->Find("SheepFarm")->Value);
    auto territories = document->AsArray(sheep->Find("Territories")->Value);
    ASSERT_EQ(territories->Items.size(), 1u);
    // This has to be a copy: assign must not be given a reference into the container it is
    // refilling. It also has to be a reference value, checked next, since repeating an inline
    // object would not test sharing.
    const NrbfValue shared = territories->Items[0];
    ASSERT_TRUE(std::holds_alternative<NrbfReference>(shared));
    const_cast<NrbfArray&>(*territories).Items.assign(100000, shared);
    const NrbfValue farm = root->Find("SheepFarm")->Value;
    // Pointing the other two farms at the sheep farm triples the count without adding any list to
    // the document.
    for (const char* other : {"ChickenFarm", "CowFarm"})
        const_cast<NrbfMember&>(*root->Find(other)).Value = farm;

    // The limit is on records built, not on objects in the document, which stays small. Reading
    // must stop at 262144 instead of finishing the 300 million and counting afterwards.
    EXPECT_FALSE(SaveFile::FromDocument(*document, &error));
    EXPECT_NE(error.find("more than 262144 records"), std::string::npos) << error;

    // A large but honest session still reads.
    SaveSession large;
    // 30 territories of 1,000 pieces make a little over 30,000 records, well under the limit. Here
    // the pieces are really written out, not shared.
    large.SheepFarm.Territories.assign(30, territory);
    EXPECT_TRUE(SaveFile::Decode(SaveFile::Encode(large), &error)) << error;
}

// The farm and user go from model to record to JSON and back to a model, and are then recorded a
// second time. The two records are compared, so a member lost in any step shows up as a
// difference.
TEST(SaveRecords, ModelToRecordToJsonToRecordToModel)
{
    Model::Models::FarmModel farm;
    farm.Type = Model::FarmType::Chicken;
    farm.Money.SetValue(std::numeric_limits<std::uint64_t>::max());
    farm.Fair.SetValue(4);
    farm.Collector.SetValue(90);
    farm.Tutorial.SetValue(10);
    auto territory = std::make_shared<Model::Data::TerritoryData>(Model::Data::TerritoryPosition{2, 3},
                                                                  TerritoriesType::Grass, 2, 500, 7, 30, true,
                                                                  TerritoriesType::Water);
    territory->AddResource(std::make_shared<Model::Data::ResourceData>(1.5f, -0.25f, 4));
    farm.AddTerritory(territory);
    farm.AddAnimal(std::make_shared<Model::Data::AnimalData>("an-1", 3, 800, 1));
    Model::Models::UserModel user;
    user.Id = "7";
    user.Hash = "хэш";
    user.Diamonds.SetValue(55);
    user.Tutorials.Cave = true;

    SaveSession session;
    session.ChickenFarm = SaveFarmModelData(farm);
    session.User = SaveUserData(user);
    EXPECT_TRUE(session.ChickenFarm.PartTasks.empty()); // a farm without tasks saves an empty array
    std::string error;
    auto back = SaveJson::Decode(SaveJson::Encode(session), &error);
    ASSERT_TRUE(back) << error;
    const auto loaded = ToModel(back->ChickenFarm);
    const auto loadedUser = ToModel(back->User);
    // Recording the loaded model again gives something that can be compared with the first record
    // by ==.
    SaveFarmModelData again(*loaded);
    ASSERT_EQ(again.Territories.size(), 1u);
    ASSERT_EQ(again.Territories[0].Resources.size(), 1u);
    const auto& before = session.ChickenFarm.Territories[0].Resources[0];
    const auto& after = again.Territories[0].Resources[0];
    EXPECT_NE(after.Id, before.Id); // a loaded piece draws a new id
    EXPECT_EQ(after.X, 1.5f);
    EXPECT_EQ(after.Y, -0.25f);
    EXPECT_EQ(after.Type, 4);
    // The two known differences, the piece's new id and FeedBoostAd, are evened out first so that
    // the whole-record comparison below can stay strict about the rest.
    again.Territories[0].Resources[0].Id = before.Id;
    again.FeedBoostAd = session.ChickenFarm.FeedBoostAd; // not restored by a load
    EXPECT_EQ(again, session.ChickenFarm);
    EXPECT_EQ(SaveUserData(*loadedUser), session.User);
}

TEST(SaveRecords, LocalFileIsWrittenWholeAndAMissingFileIsNotAnError)
{
    // The process id in the folder name keeps test runs going on at the same time from sharing a
    // save file.
    const auto folder =
        std::filesystem::temp_directory_path() / ("orvelle-save-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto path = SaveLocalFile::PathIn(folder);
    EXPECT_EQ(path.filename(), "data.dat");
    // A file that is not there is reported through Missing, which lets a caller tell a first start
    // from a damaged save.
    EXPECT_TRUE(SaveLocalFile::Read(path).Missing);
    std::string error;
    ASSERT_TRUE(SaveLocalFile::Write(path, Odd(), SaveFile::DefaultLibrary, &error)) << error;
    auto read = SaveLocalFile::Read(path);
    ASSERT_TRUE(read.Session) << read.Error;
    EXPECT_EQ(*read.Session, Odd());
    { // a damaged file names itself and the fault
        std::string bytes = SaveFile::Encode(Odd());
        // Half of the bytes leaves a valid beginning, so reading fails partway through and the
        // error can give a byte position.
        bytes.resize(bytes.size() / 2);
        ASSERT_TRUE(Engine::AtomicFile::Write(path, bytes));
        auto damaged = SaveLocalFile::Read(path);
        EXPECT_FALSE(damaged.Session);
        EXPECT_FALSE(damaged.Missing);
        EXPECT_NE(damaged.Error.find("data.dat: at byte "), std::string::npos) << damaged.Error;
    }
    EXPECT_TRUE(SaveLocalFile::Delete(path));
    EXPECT_TRUE(SaveLocalFile::Delete(path)); // nothing there is fine too
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace Orvelle::Components::Session
