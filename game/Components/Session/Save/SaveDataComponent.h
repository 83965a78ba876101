// When the game saves: an autosave every AutosaveSpeed seconds of the tick, a save on every pause and resume,
// saves on demand; the local save file (write, read, reset); and the names of every stored-settings key.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Components/Session/Save/SaveFile.h"
#include "game/Components/Session/Save/SaveSession.h"
#include "game/Model/FarmType.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Orvelle::Model
{
class GameSession;
} // namespace Orvelle::Model

namespace Orvelle::Components::Session
{

namespace Network
{
class NetworkComponent;
} // namespace Network

class SaveDataComponent : public Engine::Component
{
public:
    // Every key the game keeps in the stored settings.
    struct Keys
    {
        static constexpr const char* Hash = "hash";             // string: the player's play id
        static constexpr const char* ActiveFarm = "activeFarm"; // int: the farm shown at start-up
        static constexpr const char* DoneSuffix = " Done";      // int: "<farm name> Done"
        static constexpr const char* Music = "Music";           // int 0..10
        static constexpr const char* Sfx = "Sfx";               // int 0..10
        static constexpr const char* SheepFreeSoftTimer = "SheepFreeSoftTimer"; // int seconds
        static constexpr const char* ChickenFreeSoftTimer = "ChickenFreeSoftTimer";
        static constexpr const char* CowFreeSoftTimer = "CowFreeSoftTimer";
        static constexpr const char* Locale = "localization/current"; // string: locale key
    };
    static constexpr int DefaultVolume = 10;

    // "Sheep", "Chicken", "Cow"; nullptr for a value outside the three farms.
    static const char* FarmName(Model::FarmType farm);
    // "Sheep Done" and the like; empty for a value outside the three farms.
    static std::string DoneKey(Model::FarmType farm);
    // The free-money timer's key of a farm; nullptr for a value outside the three farms.
    static const char* FreeSoftTimerKey(Model::FarmType farm);

    // Data of the session object.
    void SetGameSession(Model::GameSession* gameSession) { _gameSession = gameSession; }
    void SetNetworkComponent(Network::NetworkComponent* network) { _networkComponent = network; }
    // The library the local file names for the game's types.
    void SetLibrary(std::string library) { _library = std::move(library); }
    const std::string& Library() const { return _library; }

    // One second of the autosave period (a handler of the one-second tick).
    void TrySaveGame();
    // Seconds counted since the last autosave.
    int AutosaveTime() const { return _autosaveTime; }
    // Sends the whole session to the server now.
    void SaveGame();

    // Writes the session, stamped with the current time, to the local file; false (logged) when it fails,
    // and the previous file stays as it was.
    bool SaveGameToFile();
    // The session in the local file; none when there is no file, or (with *error, logged once) when the
    // file cannot be read.
    std::optional<SaveSession> LoadGameFromFile(std::string* error = nullptr) const;
    // Deletes the local file if there is one, then quits the game.
    static void ResetSave();
    // The local file in the player's data folder.
    static std::filesystem::path LocalFilePath();

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

private:
    Engine::Ref<Model::GameSession> _gameSession;
    Network::NetworkComponent* _networkComponent = nullptr;
    std::string _library{SaveFile::DefaultLibrary};
    int _autosaveTime = 0;
};

} // namespace Orvelle::Components::Session
