/*
 * Builds a JSON snapshot of the running game by reading the session and farm models on each call;
 * it changes none of them. State writes what is known without a session, stops there if none is
 * loaded, then adds the user, the open windows, a block for each farm and the stored form of the
 * session. The farm blocks come from a helper that counts animals and territories by name and sums
 * what the repositories hold.
 */
#include "app/GameStateProvider.h"

#include "engine/core/World.h"
#include "game/Components/Session/Save/SaveJson.h"
#include "game/Components/Session/Save/SaveMapping.h"
#include "game/Components/Session/Save/SaveSession.h"
#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/GameSession.h"
#include "game/UI/Windows/WindowUtils.h"

#include <cctype>
#include <string>

namespace Orvelle::App
{

namespace
{
using Model::FarmType;
using Model::Data::TerritoriesType;

// These names become keys under territories, so renaming one changes what scripts read. The switch
// has no default, which lets a compiler warn when a new enum value is left out; such a value would
// be counted as Unknown.
const char* KindName(TerritoriesType type)
{
    switch (type)
    {
    case TerritoriesType::Closed:
        return "Closed";
    case TerritoriesType::NotPurchased:
        return "NotPurchased";
    case TerritoriesType::Grass:
        return "Grass";
    case TerritoriesType::Water:
        return "Water";
    case TerritoriesType::Merging:
        return "Merging";
    case TerritoriesType::Repository:
        return "Repository";
    case TerritoriesType::House:
        return "House";
    case TerritoriesType::Cave:
        return "Cave";
    case TerritoriesType::Factory:
        return "Factory";
    }
    return "Unknown";
}

std::string Lower(std::string_view s)
{
    // The cast to unsigned char matters because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Counts by name as it walks the models. With breeds 0 to 2 defined and sheep of breeds 0, 0 and
// 2, animals becomes count 3, Sheep_0 2, Sheep_1 0, Sheep_2 1.
nlohmann::json FarmState(const Model::Models::FarmModel& farm)
{
    // Breeds are named as the field names the animals' objects (Sheep_3); every breed the farm has is there,
    // at 0 when none of it lives on the farm.
    auto breedName = [&](int breed)
    { return std::string(Model::FarmTypeName(farm.Type)) + "_" + std::to_string(breed); };
    nlohmann::json animals = {{"count", farm.AnimalCount()}};
    // Stops at the first number without a definition, so breeds must be numbered from 0 without
    // gaps to be listed at zero.
    for (int breed = 0; Model::Definitions::DefsFacade::I().Animal(farm.Type, breed); ++breed)
        animals[breedName(breed)] = 0;
    for (const auto& animal : farm.Animals())
        animals[breedName(animal->Type())] = animals.value(breedName(animal->Type()), 0) + 1;
    nlohmann::json territories = nlohmann::json::object();
    int64_t volume = 0, money = 0, produce = 0;
    for (const auto& territory : farm.Territories())
    {
        const char* kind = KindName(territory->Type());
        // Unlike breeds, a kind with no cell on the farm gets no key, so a reader must take a
        // missing one as 0.
        territories[kind] = territories.value(kind, 0) + 1;
        // Counts resources on territories of all kinds, while volume and money below come from
        // repositories alone.
        produce += static_cast<int64_t>(territory->Resources().size());
        if (territory->Type() == TerritoriesType::Repository)
        {
            volume += territory->Volume.Value();
            money += territory->Money.Value();
        }
    }
    return {{"money", farm.Money.Value()},
            {"part", farm.Part.Value()},
            {"tutorial", farm.Tutorial.Value()},
            {"fair", farm.Fair.Value()},
            {"collector", farm.Collector.Value()},
            {"produce", produce},
            {"animals", std::move(animals)},
            {"territories", std::move(territories)},
            {"repository", {{"volume", volume}, {"money", money}}}};
}
} // namespace

nlohmann::json GameStateProvider::State() const
{
    nlohmann::json state = {{"scene", _world.ActiveScene()}};
    Model::GameSession* session = Model::GameSession::Find(_world);
    state["loaded"] = session && session->IsLoad();
    if (!session || !session->IsLoad())
        return state;
    // Lowercased in the same way as the farm keys below, so a script can use activeFarm to look up
    // the farm's block.
    state["activeFarm"] = Lower(Model::FarmTypeName(session->ActiveFarm()));
    const auto& user = session->User();
    state["user"] = {{"diamonds", user.Diamonds.Value()}, {"day", user.CurrentDay}, {"daily", user.Daily}};

    nlohmann::json open = nlohmann::json::array();
    for (Engine::GameObject* window : _world.FindGameObjectsWithTag(UI::Windows::WindowUtils::WindowTag))
        open.push_back(window->Name());
    // The last window the World returns for the tag is reported as top, so this relies on the
    // order of that list.
    state["windows"] = {
        {"count", open.size()}, {"top", open.empty() ? "" : open.back().get<std::string>()}, {"open", open}};

    // A farm the session has no model for is left out of the state.
    for (FarmType farm : {FarmType::Sheep, FarmType::Chicken, FarmType::Cow})
        if (const auto* model = session->Farm(farm))
            state[Lower(Model::FarmTypeName(farm))] = FarmState(*model);
    // Going through text and back gives a plain nlohmann::json value here, whatever JSON type
    // ToJson returns.
    state["session"] = nlohmann::json::parse(
        Components::Session::SaveJson::ToJson(Components::Session::ToRecord(*session)).dump());
    return state;
}

} // namespace Orvelle::App
