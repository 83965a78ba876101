/*
 * Turns the JSON definitions into one DefsFacade and answers lookups on it by farm, chapter row
 * and breed. I() loads on first use: DefaultPath picks the file, LoadFromFile reads it whole,
 * LoadFromText parses it and DefsLoader walks the tree into the facade's records. The loader hands
 * a member path down along with each node, so a failure deep in an array can name its place. A
 * missing member leaves the record's default, while a bad value throws and the half-filled facade
 * is dropped. Lookups return references and pointers into the loaded set, not copies.
 */
#include "game/Model/Definitions/DefsFacade.h"

#include "game/Utils/AssetPaths.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

namespace Orvelle::Model::Definitions
{

using nlohmann::json;

// Reads the JSON tree into the records. Every failure names the origin and the member path.
struct DefsLoader
{
    std::string origin;

    // Gives texts such as "DefsFacade.json: BasicTerritories.CowFarm[0].Position.X: expected an
    // integer". Since it never returns, the readers can carry on after a failed check without an
    // else branch.
    [[noreturn]] void Fail(const std::string& path, const std::string& what) const
    {
        throw DefsError(origin + ": " + path + ": " + what);
    }

    static std::string Join(const std::string& path, const char* name)
    {
        // Root members come with an empty parent path, so "Tasks" gets no leading dot, while
        // "CowFarm[0]" and "Position" become "CowFarm[0].Position".
        return path.empty() ? std::string(name) : path + "." + name;
    }

    // The member, or nullptr when it is absent or null.
    static const json* Member(const json& object, const char* name)
    {
        auto it = object.find(name);
        // Null is treated like a missing name, so writing null in the file keeps the default. The
        // returned pointer leads into the JSON tree and is good only as long as that tree.
        if (it == object.end() || it->is_null())
            return nullptr;
        return &*it;
    }

    void ReadValue(const json& v, const std::string& path, int& out) const
    {
        // A literal such as 5.0 is held as floating point and is refused here, not rounded.
        if (!v.is_number_integer())
            Fail(path, "expected an integer");
        const auto n = v.get<int64_t>();
        // Reading a huge unsigned value as signed wraps it: 18446744073709551615 becomes -1 and
        // would pass the range test below. Unsigned values are therefore compared as unsigned
        // first.
        if (v.is_number_unsigned() &&
            v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max()))
            Fail(path, "integer out of range");
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max())
            Fail(path, "integer out of range");
        out = static_cast<int>(n);
    }
    void ReadValue(const json& v, const std::string& path, uint64_t& out) const
    {
        // The parser stores plain non-negative literals as unsigned, which keeps the full 64-bit
        // range. A literal too large for 64 bits has become floating point and ends in the failure
        // branch.
        if (v.is_number_unsigned())
            out = v.get<uint64_t>();
        else if (v.is_number_integer() && v.get<int64_t>() >= 0)
            out = static_cast<uint64_t>(v.get<int64_t>());
        else
            Fail(path, "expected a non-negative integer");
    }
    void ReadValue(const json& v, const std::string& path, float& out) const
    {
        // Whole numbers are accepted too, so 2 is read as 2.0f.
        if (!v.is_number())
            Fail(path, "expected a number");
        out = v.get<float>();
    }
    void ReadValue(const json& v, const std::string& path, bool& out) const
    {
        // The numbers 0 and 1 do not count as booleans.
        if (!v.is_boolean())
            Fail(path, "expected true or false");
        out = v.get<bool>();
    }
    void ReadValue(const json& v, const std::string& path, std::string& out) const
    {
        if (!v.is_string())
            Fail(path, "expected a string");
        out = v.get<std::string>();
    }
    void ReadValue(const json& v, const std::string& path, Data::TerritoriesType& out) const
    {
        ReadKind(v, path, out, Data::IsValidTerritoriesType, "territory kind");
    }
    void ReadValue(const json& v, const std::string& path, Tasks::TaskType& out) const
    {
        ReadKind(v, path, out, Tasks::IsValidTaskType, "task type");
    }
    void ReadValue(const json& v, const std::string& path, Tasks::AwardType& out) const
    {
        ReadKind(
            v, path, out, [](int n) { return n == 0 || n == 1; }, "award type");
    }
    void ReadValue(const json& v, const std::string& path, Data::TerritoryPosition& out) const
    {
        Object(v, path);
        Get(v, path, "X", out.X);
        Get(v, path, "Y", out.Y);
    }

    // An integer naming one of an enum's values: valid(n) says which, what names the enum when it is not.
    template <class Enum, class Valid>
    void ReadKind(const json& v, const std::string& path, Enum& out, Valid valid, const char* what) const
    {
        // The int reader runs first, so a wrong type is reported as such before the enum is
        // considered. The cast waits for valid(n), so out never receives a refused number: a
        // territory kind of 9 fails with "unknown territory kind 9".
        int n = 0;
        ReadValue(v, path, n);
        if (!valid(n))
            Fail(path, std::string("unknown ") + what + " " + std::to_string(n));
        out = static_cast<Enum>(n);
    }

    void Object(const json& v, const std::string& path) const
    {
        // Must run before members are looked up. On a node that is not an object, find simply
        // reports nothing, so a stray number in place of a record would otherwise load as a record
        // full of defaults.
        if (!v.is_object())
            Fail(path, "expected an object");
    }

    // An object member, read by fn(member, memberPath) when it is there.
    template <class Fn>
    void GetObject(const json& object, const std::string& path, const char* name, Fn fn) const
    {
        const json* v = Member(object, name);
        if (!v)
            return;
        const std::string at = Join(path, name);
        Object(*v, at);
        fn(*v, at);
    }

    template <class T> void Get(const json& object, const std::string& path, const char* name, T& out) const
    {
        // The type of out selects the ReadValue overload, so changing a field's type in a settings
        // record also changes what the file may hold there. When the member is missing, out is not
        // touched.
        if (const json* v = Member(object, name))
            ReadValue(*v, Join(path, name), out);
    }

    // An array member, each element read by fn(element, elementPath, out.emplace_back()).
    template <class T, class Fn>
    void GetArray(const json& object, const std::string& path, const char* name, std::vector<T>& out,
                  Fn fn) const
    {
        const json* v = Member(object, name);
        if (!v)
            return;
        const std::string at = Join(path, name);
        if (!v->is_array())
            Fail(at, "expected an array");
        // An array that is present replaces the default list as a whole, so [] empties it. A
        // missing or null member has already returned above and keeps the list.
        out.clear();
        out.reserve(v->size());
        // Each element is default-constructed in place and then filled, so its own missing members
        // keep their defaults. fn holds a reference into out and must not add to it. A null
        // element is not skipped like a null member: the element readers refuse it as no object.
        for (size_t i = 0; i < v->size(); ++i)
            fn((*v)[i], at + "[" + std::to_string(i) + "]", out.emplace_back());
    }

    // The three per-farm arrays of a record.
    template <class Record, class Fn>
    void GetFarms(const json& root, const char* name, Record& record, Fn fn) const
    {
        // Fits any record with these three vectors. The callers pass lambdas with an auto&
        // parameter, which takes the record's own element type.
        GetObject(root, "", name,
                  [&](const json& v, const std::string& at)
                  {
                      GetArray(v, at, "SheepFarm", record.SheepFarm, fn);
                      GetArray(v, at, "ChickenFarm", record.ChickenFarm, fn);
                      GetArray(v, at, "CowFarm", record.CowFarm, fn);
                  });
    }

    void ReadPart(const json& v, const std::string& path, Settings::FarmPartSettings& row) const
    {
        Object(v, path);
        // Collector and Territory are nested objects, and leaving one out keeps that whole group
        // at its defaults.
        GetObject(v, path, "Collector",
                  [&](const json& c, const std::string& at)
                  {
                      Get(c, at, "Time", row.Collector.Time);
                      Get(c, at, "Speed", row.Collector.Speed);
                      Get(c, at, "ImprovePrice", row.Collector.ImprovePrice);
                  });
        GetObject(v, path, "Territory",
                  [&](const json& t, const std::string& at)
                  {
                      auto& s = row.Territory;
                      Get(t, at, "ImproveRepositoryPrice", s.ImproveRepositoryPrice);
                      Get(t, at, "ImproveFairPrice", s.ImproveFairPrice);
                      Get(t, at, "ImproveTerritoryPrice", s.ImproveTerritoryPrice);
                      Get(t, at, "Regeneration", s.Regeneration);
                      Get(t, at, "MaxRepositoryVolume", s.MaxRepositoryVolume);
                      Get(t, at, "Cooldown", s.Cooldown);
                      Get(t, at, "MaxFairLevel", s.MaxFairLevel);
                  });
        Get(v, path, "Exchange", row.Exchange);
    }

    void ReadAnimal(const json& v, const std::string& path, Settings::AnimalSettings& a) const
    {
        Object(v, path);
        Get(v, path, "ResourcePrice", a.ResourcePrice);
        Get(v, path, "ResourceGrowth", a.ResourceGrowth);
        Get(v, path, "Eating", a.Eating);
        Get(v, path, "Drinking", a.Drinking);
    }

    void ReadUnlock(const json& v, const std::string& path, Settings::TerritoryUnlockSettings& u) const
    {
        Object(v, path);
        Get(v, path, "Position", u.Position);
        Get(v, path, "PartUnlock", u.PartUnlock);
        Get(v, path, "Type", u.Type);
    }

    void ReadTerritory(const json& v, const std::string& path,
                       std::shared_ptr<const Data::TerritoryData>& out) const
    {
        Object(v, path);
        // TerritoryData takes position, kind and pending order through its constructor, so the
        // values are gathered in locals first. Their starting values are the defaults for missing
        // members: an empty object gives a closed cell at column 0, row 0, with level 0.
        Data::TerritoryPosition position;
        auto type = Data::TerritoriesType::Closed;
        auto boughtType = Data::TerritoriesType::Closed;
        bool bought = false;
        int volume = 0, money = 0, cooldown = 0, level = 0;
        Get(v, path, "Position", position);
        Get(v, path, "Type", type);
        Get(v, path, "Bought", bought);
        Get(v, path, "BoughtType", boughtType);
        Get(v, path, "Volume", volume);
        Get(v, path, "Money", money);
        Get(v, path, "Cooldown", cooldown);
        Get(v, path, "Level", level);
        auto territory = std::make_shared<Data::TerritoryData>(position, type, level, volume, money, cooldown,
                                                               bought, boughtType);
        // GetArray default-constructs its elements, which ResourceData does not allow, so the
        // pieces are read as plain values and made into resources afterwards.
        struct Piece
        {
            float X = 0, Y = 0;
            int Type = 0;
        };
        std::vector<Piece> pieces;
        GetArray(v, path, "Resources", pieces,
                 [this](const json& r, const std::string& at, Piece& p)
                 {
                     Object(r, at);
                     Get(r, at, "X", p.X);
                     Get(r, at, "Y", p.Y);
                     Get(r, at, "Type", p.Type);
                 });
        // Just position and type come from the file. The id is drawn anew at each load.
        for (const auto& p : pieces)
            territory->AddResource(std::make_shared<Data::ResourceData>(p.X, p.Y, p.Type));
        // Resources can be added only while the cell is still mutable. From here it is shared as
        // const, so a farm that wants to change it needs a copy.
        out = std::move(territory);
    }

    void ReadTask(const json& v, const std::string& path, Tasks::Task& t) const
    {
        Object(v, path);
        Get(v, path, "Id", t.Id);
        Get(v, path, "Type", t.Type);
        Get(v, path, "State", t.State);
        Get(v, path, "Count", t.Count);
        // Progress, AwardTaken and Done are read as well, so the definitions can describe a task
        // that starts part-way or finished.
        Get(v, path, "Progress", t.Progress);
        Get(v, path, "Sort", t.Sort);
        Get(v, path, "Award", t.Award);
        Get(v, path, "AwardType", t.AwardType);
        Get(v, path, "AwardTaken", t.AwardTaken);
        Get(v, path, "Done", t.Done);
        Get(v, path, "Icon", t.Icon);
        Get(v, path, "Locale", t.Locale);
        Get(v, path, "UniqueId", t.UniqueId);
    }

    void ReadPartTask(const json& v, const std::string& path, Tasks::PartTask& part) const
    {
        Object(v, path);
        GetArray(v, path, "Tasks", part.Tasks,
                 [this](const json& t, const std::string& at, Tasks::Task& task) { ReadTask(t, at, task); });
    }

    void ReadPackage(const json& v, const std::string& path, Settings::ShopPackage& p) const
    {
        Object(v, path);
        Get(v, path, "Id", p.Id);
        Get(v, path, "Active", p.Active);
        Get(v, path, "Price", p.Price);
        Get(v, path, "Voices", p.Voices);
        Get(v, path, "Diamonds", p.Diamonds);
        Get(v, path, "Bonus", p.Bonus);
        Get(v, path, "Stock", p.Stock);
        Get(v, path, "Top", p.Top);
        Get(v, path, "Dollars", p.Dollars);
    }

    void ReadGeneral(const json& v, const std::string& path, Settings::GeneralSettings& g) const
    {
        // GetObject has already checked that v is an object, so there is no Object call here,
        // unlike in the readers of array elements.
        Get(v, path, "AutosaveSpeed", g.AutosaveSpeed);
        Get(v, path, "MaxMergingTime", g.MaxMergingTime);
        Get(v, path, "HerdBoostSpeedAnimal", g.HerdBoostSpeedAnimal);
        Get(v, path, "HerdBoostTime", g.HerdBoostTime);
        Get(v, path, "HerdBoostDelay", g.HerdBoostDelay);
        Get(v, path, "HerdBoostPrice", g.HerdBoostPrice);
        Get(v, path, "BuyBetterBreedAnimal", g.BuyBetterBreedAnimal);
        Get(v, path, "FeedBoostPrice", g.FeedBoostPrice);
        Get(v, path, "SheepBadPercent", g.SheepBadPercent);
        Get(v, path, "ChickenBadPercent", g.ChickenBadPercent);
        Get(v, path, "CowBadPercent", g.CowBadPercent);
        Get(v, path, "DiamondAnimalTime", g.DiamondAnimalTime);
        Get(v, path, "AnimalPrice", g.AnimalPrice);
        Get(v, path, "DoubleCollectorPrice", g.DoubleCollectorPrice);
        Get(v, path, "CollectorPrice4", g.CollectorPrice4);
        Get(v, path, "CollectorPrice12", g.CollectorPrice12);
        Get(v, path, "UnlockCollector4", g.UnlockCollector4);
        Get(v, path, "UnlockCollector12", g.UnlockCollector12);
    }

    void Load(const json& root, DefsFacade& defs) const
    {
        // "(root)" serves only this message; the sections below start from an empty path. Each
        // section may be missing, so an empty object loads as a complete set of defaults.
        Object(root, "(root)");
        GetFarms(root, "PartsSettings", defs._partsSettings,
                 [this](const json& v, const std::string& at, auto& row) { ReadPart(v, at, row); });
        GetObject(root, "", "Tasks",
                  [&](const json& tasks, const std::string& at)
                  {
                      // The task record names its lists SheepTasks, ChickenTasks and CowTasks, so
                      // it cannot go through GetFarms and repeats the three calls.
                      auto part = [this](const json& v, const std::string& where, Tasks::PartTask& p)
                      { ReadPartTask(v, where, p); };
                      GetArray(tasks, at, "SheepTasks", defs._tasks.SheepTasks, part);
                      GetArray(tasks, at, "ChickenTasks", defs._tasks.ChickenTasks, part);
                      GetArray(tasks, at, "CowTasks", defs._tasks.CowTasks, part);
                  });
        GetObject(root, "", "PackagesSettings",
                  [&](const json& packages, const std::string& at)
                  {
                      GetArray(packages, at, "Packages", defs._packagesSettings.Packages,
                               [this](const json& v, const std::string& where, auto& p)
                               { ReadPackage(v, where, p); });
                  });
        GetObject(root, "", "GeneralSettings",
                  [&](const json& general, const std::string& at)
                  { ReadGeneral(general, at, defs._generalSettings); });
        GetFarms(root, "AnimalsSettings", defs._animalsSettings,
                 [this](const json& v, const std::string& at, auto& a) { ReadAnimal(v, at, a); });
        GetFarms(root, "UnlockTerritoriesSettings", defs._unlockTerritoriesSettings,
                 [this](const json& v, const std::string& at, auto& u) { ReadUnlock(v, at, u); });
        GetFarms(root, "BasicTerritories", defs._basicTerritories,
                 [this](const json& v, const std::string& at, auto& t) { ReadTerritory(v, at, t); });
    }
};

namespace
{

std::unique_ptr<DefsFacade>& Instance()
{
    // Created on the first call, so the definitions can also be reached while other static objects
    // are being initialised. An empty pointer means that nothing is loaded yet.
    static std::unique_ptr<DefsFacade> instance;
    return instance;
}

int loadCount = 0;

template <class T>
const std::vector<T>& ByFarm(FarmType farm, const std::vector<T>& sheep, const std::vector<T>& chicken,
                             const std::vector<T>& cow)
{
    // Returned for a farm value outside the enum. It is static because callers receive a
    // reference, which a local vector would leave dangling.
    static const std::vector<T> none;
    switch (farm)
    {
    case FarmType::Sheep:
        return sheep;
    case FarmType::Chicken:
        return chicken;
    case FarmType::Cow:
        return cow;
    }
    return none;
}

} // namespace

const DefsFacade& DefsFacade::I()
{
    auto& instance = Instance();
    if (!instance)
    {
        // Counted before the load, so a failed attempt counts too. When loading throws, the
        // instance stays empty and the next call tries again.
        ++loadCount;
        instance = LoadFromFile(DefaultPath());
    }
    return *instance;
}

void DefsFacade::SetInstance(std::unique_ptr<DefsFacade> instance)
{
    // The previous set is destroyed here, so references and pointers obtained from it earlier must
    // no longer be used.
    Instance() = std::move(instance);
}

int DefsFacade::LoadCount()
{
    return loadCount;
}

std::filesystem::path DefsFacade::DefaultPath()
{
    // A variable that is set but empty counts as not set.
    if (const char* file = std::getenv("ORVELLE_DEFS"); file && *file)
        return file;
    return Utils::AssetPaths::DataDir() / "DefsFacade.json";
}

std::unique_ptr<DefsFacade> DefsFacade::LoadFromFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw DefsError(path.string() + ": the game definitions cannot be read (missing file?)");
    std::ostringstream text;
    // An empty file inserts nothing, and the parser then rejects the empty text, so it ends as a
    // DefsError like other damaged files.
    text << in.rdbuf();
    return LoadFromText(text.str(), path.string());
}

std::unique_ptr<DefsFacade> DefsFacade::LoadFromText(std::string_view text, const std::string& origin)
{
    json root;
    try
    {
        root = json::parse(text);
    }
    catch (const json::parse_error& e)
    {
        throw DefsError(origin + ": not valid JSON: " + e.what());
    }
    auto defs = std::make_unique<DefsFacade>();
    // If this throws, defs is freed on the way out, so no partly filled set reaches a caller.
    DefsLoader{origin}.Load(root, *defs);
    return defs;
}

const std::vector<Settings::FarmPartSettings>& DefsFacade::FarmParts(FarmType farm) const
{
    return ByFarm(farm, _partsSettings.SheepFarm, _partsSettings.ChickenFarm, _partsSettings.CowFarm);
}

const std::vector<Settings::AnimalSettings>& DefsFacade::FarmAnimals(FarmType farm) const
{
    return ByFarm(farm, _animalsSettings.SheepFarm, _animalsSettings.ChickenFarm, _animalsSettings.CowFarm);
}

const std::vector<Settings::TerritoryUnlockSettings>& DefsFacade::FarmUnlocks(FarmType farm) const
{
    return ByFarm(farm, _unlockTerritoriesSettings.SheepFarm, _unlockTerritoriesSettings.ChickenFarm,
                  _unlockTerritoriesSettings.CowFarm);
}

const std::vector<std::shared_ptr<const Data::TerritoryData>>&
DefsFacade::FarmBasicTerritories(FarmType farm) const
{
    return ByFarm(farm, _basicTerritories.SheepFarm, _basicTerritories.ChickenFarm,
                  _basicTerritories.CowFarm);
}

const std::vector<Tasks::PartTask>& DefsFacade::FarmTasks(FarmType farm) const
{
    return ByFarm(farm, _tasks.SheepTasks, _tasks.ChickenTasks, _tasks.CowTasks);
}

const Settings::FarmPartSettings* DefsFacade::PartRow(FarmType farm, int level) const
{
    const auto& rows = FarmParts(farm);
    // Levels count from 1: with 5 rows, level 1 gives row 0, level 5 gives row 4, and 0 or 6 gives
    // nullptr. Without the lower test, level 0 would pass and index before the first row.
    if (level < 1 || static_cast<size_t>(level) > rows.size())
        return nullptr;
    return &rows[static_cast<size_t>(level - 1)];
}

const Settings::AnimalSettings* DefsFacade::Animal(FarmType farm, int breed) const
{
    const auto& breeds = FarmAnimals(farm);
    // Breeds count from 0, unlike levels: with 3 breeds, 0 to 2 are found and 3 gives nullptr.
    if (breed < 0 || static_cast<size_t>(breed) >= breeds.size())
        return nullptr;
    return &breeds[static_cast<size_t>(breed)];
}

} // namespace Orvelle::Model::Definitions
