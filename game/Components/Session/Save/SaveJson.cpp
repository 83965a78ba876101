// Writing and reading the save records as JSON trees.
#include "game/Components/Session/Save/SaveJson.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Orvelle::Components::Session
{

namespace
{

using Json = nlohmann::ordered_json;

Json Write(const SaveTerritoryData& territory);

// A float as the double with the float's shortest decimal text, so 0.1f is written as 0.1.
double Shortest(float value)
{
    if (!std::isfinite(value))
    {
        return 0.0;
    }
    char text[32];
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    double wide = 0.0;
    std::from_chars(text, end, wide);
    return wide;
}

Json Write(const SaveTaskData& task)
{
    return Json{
        {"Id", task.Id}, {"Progress", task.Progress}, {"AwardTaken", task.AwardTaken}, {"Done", task.Done}};
}

Json Write(const SaveResourceData& resource)
{
    return Json{{"Id", resource.Id},
                {"X", Shortest(resource.X)},
                {"Y", Shortest(resource.Y)},
                {"Type", resource.Type}};
}

Json Write(const SaveAnimalData& animal)
{
    return Json{
        {"Id", animal.Id}, {"Type", animal.Type}, {"Diamond", animal.Diamond}, {"Volume", animal.Volume}};
}

template <class Record> Json WriteArray(const std::vector<Record>& records)
{
    Json array = Json::array();
    for (const auto& record : records)
    {
        array.push_back(Write(record));
    }
    return array;
}

Json Write(const SaveTerritoryData& territory)
{
    Json json = Json::object();
    json["Position"] = Json{{"X", territory.Position.X}, {"Y", territory.Position.Y}};
    json["Type"] = static_cast<int>(territory.Type);
    json["BoughtType"] = static_cast<int>(territory.BoughtType);
    json["Bought"] = territory.Bought;
    json["Volume"] = territory.Volume;
    json["Money"] = territory.Money;
    json["Cooldown"] = territory.Cooldown;
    json["Level"] = territory.Level;
    json["Resources"] = WriteArray(territory.Resources);
    return json;
}

Json Write(const SaveFarmModelData& farm)
{
    Json json = Json::object();
    json["Type"] = static_cast<int>(farm.Type);
    json["Money"] = farm.Money;
    json["Part"] = farm.Part;
    json["Fair"] = farm.Fair;
    json["Collector"] = farm.Collector;
    json["CollectorLevel"] = farm.CollectorLevel;
    json["DiamondAnimalTime"] = farm.DiamondAnimalTime;
    json["DiamondAnimalAd"] = farm.DiamondAnimalAd;
    json["TakenPartAward"] = farm.TakenPartAward;
    json["DoubleCollectorTaken"] = farm.DoubleCollectorTaken;
    json["FeedBoostAd"] = farm.FeedBoostAd;
    json["FeedBoostMultiply"] = farm.FeedBoostMultiply;
    json["Tutorial"] = farm.Tutorial;
    json["PartTasks"] = WriteArray(farm.PartTasks);
    json["Animals"] = WriteArray(farm.Animals);
    json["Territories"] = WriteArray(farm.Territories);
    return json;
}

Json Write(const SaveUserData& user)
{
    Json json = Json::object();
    json["Id"] = user.Id;
    json["Test"] = user.Test;
    json["Diamonds"] = user.Diamonds;
    json["Hash"] = user.Hash;
    json["TakeFreeDiamondTime"] = user.TakeFreeDiamondTime;
    json["Build"] = user.Build;
    json["Counter"] = user.Counter;
    json["Tutorials"] = Json{{"Balance", user.Tutorials.Balance},
                             {"Cave", user.Tutorials.Cave},
                             {"Boost", user.Tutorials.Boost},
                             {"Collector", user.Tutorials.Collector}};
    json["TakenFreeDiamonds"] = user.TakenFreeDiamonds;
    json["Starterpack"] = user.Starterpack;
    json["TakenDailyAward"] = user.TakenDailyAward;
    json["CurrentDay"] = user.CurrentDay;
    json["Newbie"] = user.Newbie;
    return json;
}

struct BadMember
{
    std::string Message;
};

// Reads members of one JSON object; errors name the member by its path from the session.
class Reader
{
public:
    Reader(const Json& object, std::string path) : _object(object), _path(std::move(path)) {}

    void Take(const char* name, std::string& value) const
    {
        if (const auto* member = Find(name))
        {
            if (!member->is_string())
            {
                Wrong(name, "a string");
            }
            value = member->get<std::string>();
        }
    }
    void Take(const char* name, bool& value) const
    {
        if (const auto* member = Find(name))
        {
            if (!member->is_boolean())
            {
                Wrong(name, "true or false");
            }
            value = member->get<bool>();
        }
    }
    void Take(const char* name, int& value) const
    {
        if (const auto* member = Find(name))
        {
            if (member->is_number_integer() && !member->is_number_unsigned())
            {
                const auto wide = member->get<std::int64_t>();
                if (wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max())
                {
                    value = static_cast<int>(wide);
                    return;
                }
            }
            else if (member->is_number_unsigned() &&
                     member->get<std::uint64_t>() <=
                         static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            {
                value = static_cast<int>(member->get<std::uint64_t>());
                return;
            }
            Wrong(name, "a 32-bit integer");
        }
    }
    void Take(const char* name, std::uint64_t& value) const
    {
        if (const auto* member = Find(name))
        {
            if (member->is_number_unsigned())
            {
                value = member->get<std::uint64_t>();
                return;
            }
            if (member->is_number_integer() && member->get<std::int64_t>() >= 0)
            {
                value = static_cast<std::uint64_t>(member->get<std::int64_t>());
                return;
            }
            Wrong(name, "an unsigned 64-bit integer");
        }
    }
    void Take(const char* name, float& value) const
    {
        if (const auto* member = Find(name))
        {
            if (!member->is_number() || !std::isfinite(member->get<double>()))
            {
                Wrong(name, "a number");
            }
            value = member->get<float>();
        }
    }
    template <class Enum> void TakeEnum(const char* name, Enum& value, int last) const
    {
        int number = static_cast<int>(value);
        Take(name, number);
        if (number < 0 || number > last)
        {
            throw BadMember{Path(name) + " is " + std::to_string(number) + ", not a known kind (0 to " +
                            std::to_string(last) + ")"};
        }
        value = static_cast<Enum>(number);
    }
    // Calls read(Reader) for a nested object.
    template <class Read> void Object(const char* name, Read read) const
    {
        if (const auto* member = Find(name))
        {
            if (!member->is_object())
            {
                Wrong(name, "an object");
            }
            read(Reader(*member, Path(name)));
        }
    }
    template <class Record, class Read>
    void Array(const char* name, std::vector<Record>& records, Read read) const
    {
        if (const auto* member = Find(name))
        {
            if (!member->is_array())
            {
                Wrong(name, "an array");
            }
            records.clear();
            records.reserve(member->size());
            for (std::size_t i = 0; i < member->size(); ++i)
            {
                const auto& item = (*member)[i];
                const auto path = Path(name) + "[" + std::to_string(i) + "]";
                if (!item.is_object())
                {
                    throw BadMember{path + " must be an object"};
                }
                Record record;
                read(Reader(item, path), record);
                records.push_back(std::move(record));
            }
        }
    }

private:
    const Json& _object;
    std::string _path;

    const Json* Find(const char* name) const
    {
        auto it = _object.find(name);
        return it == _object.end() || it->is_null() ? nullptr : &*it;
    }
    std::string Path(const char* name) const { return _path.empty() ? name : _path + "." + name; }
    [[noreturn]] void Wrong(const char* name, const char* expected) const
    {
        throw BadMember{"member \"" + Path(name) + "\" must be " + expected};
    }
};

void Read(const Reader& in, SaveTaskData& task)
{
    in.Take("Id", task.Id);
    in.Take("Progress", task.Progress);
    in.Take("AwardTaken", task.AwardTaken);
    in.Take("Done", task.Done);
}

void Read(const Reader& in, SaveResourceData& resource)
{
    in.Take("Id", resource.Id);
    in.Take("X", resource.X);
    in.Take("Y", resource.Y);
    in.Take("Type", resource.Type);
}

void Read(const Reader& in, SaveAnimalData& animal)
{
    in.Take("Id", animal.Id);
    in.Take("Type", animal.Type);
    in.Take("Diamond", animal.Diamond);
    in.Take("Volume", animal.Volume);
}

void Read(const Reader& in, SaveTerritoryData& territory)
{
    in.Object("Position",
              [&](const Reader& position)
              {
                  position.Take("X", territory.Position.X);
                  position.Take("Y", territory.Position.Y);
              });
    in.TakeEnum("Type", territory.Type, 8);
    in.TakeEnum("BoughtType", territory.BoughtType, 8);
    in.Take("Bought", territory.Bought);
    in.Take("Volume", territory.Volume);
    in.Take("Money", territory.Money);
    in.Take("Cooldown", territory.Cooldown);
    in.Take("Level", territory.Level);
    in.Array("Resources", territory.Resources,
             [](const Reader& item, SaveResourceData& r) { Read(item, r); });
}

void Read(const Reader& in, SaveFarmModelData& farm)
{
    in.TakeEnum("Type", farm.Type, 2);
    in.Take("Money", farm.Money);
    in.Take("Part", farm.Part);
    in.Take("Fair", farm.Fair);
    in.Take("Collector", farm.Collector);
    in.Take("CollectorLevel", farm.CollectorLevel);
    in.Take("DiamondAnimalTime", farm.DiamondAnimalTime);
    in.Take("DiamondAnimalAd", farm.DiamondAnimalAd);
    in.Take("TakenPartAward", farm.TakenPartAward);
    in.Take("DoubleCollectorTaken", farm.DoubleCollectorTaken);
    in.Take("FeedBoostAd", farm.FeedBoostAd);
    in.Take("FeedBoostMultiply", farm.FeedBoostMultiply);
    in.Take("Tutorial", farm.Tutorial);
    in.Array("PartTasks", farm.PartTasks, [](const Reader& item, SaveTaskData& t) { Read(item, t); });
    in.Array("Animals", farm.Animals, [](const Reader& item, SaveAnimalData& a) { Read(item, a); });
    in.Array("Territories", farm.Territories,
             [](const Reader& item, SaveTerritoryData& t) { Read(item, t); });
}

void Read(const Reader& in, SaveUserData& user)
{
    in.Take("Id", user.Id);
    in.Take("Test", user.Test);
    in.Take("Diamonds", user.Diamonds);
    in.Take("Hash", user.Hash);
    in.Take("TakeFreeDiamondTime", user.TakeFreeDiamondTime);
    in.Take("Build", user.Build);
    in.Take("Counter", user.Counter);
    in.Object("Tutorials",
              [&](const Reader& tutorials)
              {
                  tutorials.Take("Balance", user.Tutorials.Balance);
                  tutorials.Take("Cave", user.Tutorials.Cave);
                  tutorials.Take("Boost", user.Tutorials.Boost);
                  tutorials.Take("Collector", user.Tutorials.Collector);
              });
    in.Take("TakenFreeDiamonds", user.TakenFreeDiamonds);
    in.Take("Starterpack", user.Starterpack);
    in.Take("TakenDailyAward", user.TakenDailyAward);
    in.Take("CurrentDay", user.CurrentDay);
    in.Take("Newbie", user.Newbie);
}

} // namespace

nlohmann::ordered_json SaveJson::ToJson(const SaveSession& session)
{
    Json json = Json::object();
    json["ActiveFarm"] = static_cast<int>(session.ActiveFarm);
    json["SheepFarm"] = Write(session.SheepFarm);
    json["ChickenFarm"] = Write(session.ChickenFarm);
    json["CowFarm"] = Write(session.CowFarm);
    json["SaveTime"] = session.SaveTime;
    json["User"] = Write(session.User);
    return json;
}

std::optional<SaveSession> SaveJson::FromJson(const nlohmann::ordered_json& json, std::string* error)
{
    if (!json.is_object())
    {
        if (error)
        {
            *error = "a session must be a JSON object";
        }
        return std::nullopt;
    }
    SaveSession session;
    try
    {
        Reader in(json, "");
        in.TakeEnum("ActiveFarm", session.ActiveFarm, 2);
        in.Object("SheepFarm", [&](const Reader& farm) { Read(farm, session.SheepFarm); });
        in.Object("ChickenFarm", [&](const Reader& farm) { Read(farm, session.ChickenFarm); });
        in.Object("CowFarm", [&](const Reader& farm) { Read(farm, session.CowFarm); });
        in.Take("SaveTime", session.SaveTime);
        in.Object("User", [&](const Reader& user) { Read(user, session.User); });
    }
    catch (const BadMember& bad)
    {
        if (error)
        {
            *error = bad.Message;
        }
        return std::nullopt;
    }
    return session;
}

std::optional<SaveSession> SaveJson::Decode(std::string_view text, std::string* error)
{
    if (text.size() > MaxTextBytes)
    {
        if (error)
        {
            *error = "the session text is larger than " + std::to_string(MaxTextBytes) + " bytes";
        }
        return std::nullopt;
    }
    auto json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded())
    {
        if (error)
        {
            *error = "the session text is not valid JSON";
        }
        return std::nullopt;
    }
    return FromJson(json, error);
}

} // namespace Orvelle::Components::Session
