/*
 * Saves the game by two separate routes. The autosave counter and the application's pause event
 * both end in SaveGame, which hands the work to the network component. The local file has its own
 * pair of methods, which convert the session to a record and write it, or read a record back and
 * leave applying it to the caller. Awake finds the two components these routes rely on; if one is
 * absent, the save is skipped.
 */
#include "game/Components/Session/Save/SaveDataComponent.h"

#include "engine/core/GameObject.h"
#include "engine/system/Log.h"
#include "engine/system/System.h"
#include "game/Components/Session/Network/NetworkComponent.h"
#include "game/Components/Session/Save/SaveLocalFile.h"
#include "game/Components/Session/Save/SaveMapping.h"
#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/Definitions/Localization/LocalizationManager.h"
#include "game/Model/GameSession.h"
#include "game/Utils/Utility.h"

#include <string_view>

namespace Orvelle::Components::Session
{

// The parts of the game that keep a key of their own name it the same way.
static_assert(std::string_view(SaveDataComponent::Keys::Hash) == Network::NetworkComponent::HashKey);
static_assert(std::string_view(SaveDataComponent::Keys::Locale) ==
              Model::Definitions::Localization::LocalizationManager::StoredKey);

// Null for a value outside the three farms; DoneKey checks for it, since a std::string cannot be
// built from a null pointer, and returns an empty key.
const char* SaveDataComponent::FarmName(Model::FarmType farm)
{
    switch (farm)
    {
    case Model::FarmType::Sheep:
        return "Sheep";
    case Model::FarmType::Chicken:
        return "Chicken";
    case Model::FarmType::Cow:
        return "Cow";
    }
    return nullptr;
}

std::string SaveDataComponent::DoneKey(Model::FarmType farm)
{
    const char* name = FarmName(farm);
    return name ? std::string(name) + Keys::DoneSuffix : std::string();
}

const char* SaveDataComponent::FreeSoftTimerKey(Model::FarmType farm)
{
    switch (farm)
    {
    case Model::FarmType::Sheep:
        return Keys::SheepFreeSoftTimer;
    case Model::FarmType::Chicken:
        return Keys::ChickenFreeSoftTimer;
    case Model::FarmType::Cow:
        return Keys::CowFreeSoftTimer;
    }
    return nullptr;
}

void SaveDataComponent::Awake()
{
    // Only unset links are looked up, so one assigned earlier is kept.
    if (!_gameSession)
        _gameSession = GetComponent<Model::GameSession>();
    if (!_networkComponent)
        _networkComponent = GetComponent<Network::NetworkComponent>();
}

void SaveDataComponent::TrySaveGame()
{
    // Counts calls, not time: with an AutosaveSpeed of 30, 29 calls return early and the 30th
    // saves.
    _autosaveTime += 1;
    if (_autosaveTime < Model::Definitions::DefsFacade::I().GeneralSettings().AutosaveSpeed)
        return;
    // Reset first: a failing save is retried one full period later, not on every tick.
    _autosaveTime = 0;
    SaveGame();
}

// The flag is ignored, so a call for either state saves.
void SaveDataComponent::OnApplicationPause(bool /*paused*/)
{
    // Before the game has loaded the models are the blank defaults, not the player's: nothing to save.
    Model::GameSession* session = _gameSession.Get();
    if (!session || !session->IsLoad())
        return;
    SaveGame();
}

void SaveDataComponent::SaveGame()
{
    if (!_networkComponent)
    {
        Engine::Log::Once("save.no-client", "the session object has no server client; the game is not saved");
        return;
    }
    _networkComponent->SaveData();
}

std::filesystem::path SaveDataComponent::LocalFilePath()
{
    return SaveLocalFile::PathIn(Engine::System::DataFolder());
}

bool SaveDataComponent::SaveGameToFile()
{
    Model::GameSession* session = _gameSession.Get();
    if (!session)
    {
        Engine::Log::Once("save.file-no-session", "there is no session to write to the local save file");
        return false;
    }
    SaveSession data = ToRecord(*session);
    // The time is stamped on the record alone; the session is left as it was.
    data.SaveTime = Utils::Utility::GetUnixTime();
    std::string error;
    if (!SaveLocalFile::Write(LocalFilePath(), data, _library, &error))
    {
        Engine::Log::Once("save.file-write", "the local save file was not written: " + error);
        return false;
    }
    return true;
}

std::optional<SaveSession> SaveDataComponent::LoadGameFromFile(std::string* error) const
{
    SaveLocalFile::ReadResult result = SaveLocalFile::Read(LocalFilePath());
    // A missing file is not an error: the result is empty and error stays untouched. A caller who
    // clears error beforehand can thus tell no save from an unreadable one.
    if (!result.Session && !result.Missing)
    {
        Engine::Log::Once("save.file-read", "the local save file cannot be read: " + result.Error);
        if (error)
            *error = result.Error;
    }
    return std::move(result.Session);
}

// Quits even when the delete fails, and leaves the session in memory as it is.
void SaveDataComponent::ResetSave()
{
    const std::filesystem::path path = LocalFilePath();
    if (!SaveLocalFile::Delete(path))
        Engine::Log::Line("the local save file could not be deleted: " + path.string());
    Engine::System::Quit();
}

} // namespace Orvelle::Components::Session
