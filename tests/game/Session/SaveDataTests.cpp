// The save component on the session object: the autosave count and the pause and resume saves against the
// real game server in this process, the local save file written and read back, and the reset.
#include "tests/game/SessionStart/SessionHarness.h"

#include "engine/system/AtomicFile.h"
#include "game/Components/Session/Network/NetworkComponent.h"
#include "game/Components/Session/Save/SaveDataComponent.h"
#include "game/Components/Session/Save/SaveMapping.h"
#include "game/Layouts/Session/SessionLayout.h"
#include "game/Model/Data/ResourceData.h"
#include "game/Model/Data/TerritoryData.h"
#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/GameSession.h"

#include <limits>

namespace SessionTest
{
namespace
{

using Components::Session::SaveDataComponent;
using Layouts::Session::SessionLayout;
using Model::GameSession;
using Keys = SaveDataComponent::Keys;

int StoredSheepTimer()
{
    return Engine::StoredSettings::I().GetInt(Keys::SheepFreeSoftTimer, -1);
}

class SaveData : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        // The tests count the seconds themselves.
        settings.tickDelay = 1e6f;
    }

    // A new player started against the in-process server, with the first save answered.
    GameSession* Start(Game& game)
    {
        GameSession* session = SessionLayout::Build(game.world, settings);
        EXPECT_TRUE(game.StepUntil([&] { return session->State() != GameSession::StartState::Starting; }));
        EXPECT_EQ(session->State(), GameSession::StartState::Loaded) << session->FailureText();
        EXPECT_TRUE(game.Settle());
        return session;
    }
};

// Every save to the server writes the free-money timers to the stored settings as it builds the body, so a
// changed timer shows whether a save was sent.
TEST_F(SaveData, AutosaveSendsOnTheNthSecondOfThePeriodThenCountsAgain)
{
    const int period = Model::Definitions::DefsFacade::I().GeneralSettings().AutosaveSpeed;
    ASSERT_GT(period, 1);
    {
        Game game;
        GameSession* session = Start(game);
        SaveDataComponent* save = Startup(session)->SaveData();
        ASSERT_NE(save, nullptr);
        ASSERT_EQ(StoredSheepTimer(), 0); // the new player's save
        // The one-second tick may already have counted a few seconds while start-up waited for the server
        // (a busy machine): begin a fresh period.
        while (save->AutosaveTime() != 0)
            save->TrySaveGame();

        session->SheepFarm().FreeSoftTimer.SetValue(41);
        session->SheepFarm().IncrementMoney(500, Model::Models::SoftIncomePlace::hand_collect);
        for (int second = 1; second < period; ++second)
            save->TrySaveGame();
        EXPECT_EQ(StoredSheepTimer(), 0);
        EXPECT_EQ(save->AutosaveTime(), period - 1);
        save->TrySaveGame();
        EXPECT_EQ(StoredSheepTimer(), 41);
        EXPECT_EQ(save->AutosaveTime(), 0);

        session->SheepFarm().FreeSoftTimer.SetValue(42);
        for (int second = 1; second < period; ++second)
            save->TrySaveGame();
        EXPECT_EQ(StoredSheepTimer(), 41);
        save->TrySaveGame();
        EXPECT_EQ(StoredSheepTimer(), 42);
        ASSERT_TRUE(game.Settle());
        EXPECT_EQ(Startup(session)->Network()->FailedCount(), 0);
    }
    // The server kept what the autosave sent.
    Game game;
    GameSession* session = Start(game);
    EXPECT_GE(session->SheepFarm().Money.Value(), 500u);
    // The timer comes back as saved, less the whole wall-clock seconds the server counts between the save
    // and this load (a second or two on a busy machine).
    EXPECT_LE(session->SheepFarm().FreeSoftTimer.Value(), 42);
    EXPECT_GE(session->SheepFarm().FreeSoftTimer.Value(), 37);
}

TEST_F(SaveData, PauseAndResumeEachSaveAndLeaveTheAutosaveCountAlone)
{
    Game game;
    GameSession* session = Start(game);
    SaveDataComponent* save = Startup(session)->SaveData();
    for (int second = 0; second < 5; ++second)
        save->TrySaveGame();

    session->SheepFarm().FreeSoftTimer.SetValue(7);
    game.world.SetPaused(true);
    EXPECT_EQ(StoredSheepTimer(), 7);
    session->SheepFarm().FreeSoftTimer.SetValue(8);
    game.world.SetPaused(false);
    EXPECT_EQ(StoredSheepTimer(), 8);
    EXPECT_EQ(save->AutosaveTime(), 5);
    ASSERT_TRUE(game.Settle());
    EXPECT_EQ(Startup(session)->Network()->FailedCount(), 0);
}

TEST_F(SaveData, PauseBeforeTheGameHasLoadedSendsNothing)
{
    settings.server = "http://127.0.0.1:1";
    Game game;
    GameSession* session = SessionLayout::Build(game.world, settings);
    ASSERT_TRUE(game.StepUntil([&] { return session->State() == GameSession::StartState::Failed; }));
    game.world.SetPaused(true);
    game.world.SetPaused(false);
    ASSERT_TRUE(game.Settle());
    EXPECT_FALSE(Engine::StoredSettings::I().HasKey(Keys::SheepFreeSoftTimer));
    EXPECT_EQ(Startup(session)->Network()->FailedCount(), 0);
}

// A session object without a server: its start-up fails at once and leaves the default models to play with.
struct LocalSession
{
    Game game;
    GameSession* session = nullptr;
    SaveDataComponent* save = nullptr;

    LocalSession()
    {
        game.world.BeginBuild();
        auto* object = game.world.CreateObject("Session");
        session = object->AddComponent<GameSession>();
        save = object->AddComponent<SaveDataComponent>();
        save->SetGameSession(session);
        auto* start = object->AddComponent<Components::Session::SessionStartComponent>();
        start->SetSession(session);
        start->SetParts({nullptr, save});
        game.world.EndBuild();
    }
};

TEST_F(SaveData, LocalFileKeepsTheSessionStampedWithItsWriteTime)
{
    now = 1700000123;
    LocalSession local;
    GameSession& session = *local.session;
    session.SetActiveFarm(Model::FarmType::Cow);
    session.User().Id = "игрок-1";
    session.CowFarm().IncrementMoney(std::numeric_limits<uint64_t>::max(),
                                     Model::Models::SoftIncomePlace::hand_collect);
    auto cell = std::make_shared<Model::Data::TerritoryData>(Model::Data::TerritoryPosition{2, 3},
                                                             Model::Data::TerritoriesType::Grass, 1, 640, 0,
                                                             0, true, Model::Data::TerritoriesType::Grass);
    cell->AddResource(std::make_shared<Model::Data::ResourceData>(1.5f, -2.25f, 4));
    session.ChickenFarm().AddTerritory(cell);
    local.save->SetLibrary("Orvelle.Tests, Version=2.0.0.0, Culture=neutral, PublicKeyToken=null");

    EXPECT_EQ(local.save->LoadGameFromFile(), std::nullopt); // no file yet, and no complaint
    ASSERT_TRUE(local.save->SaveGameToFile());
    now += 3600;

    std::string bytes;
    ASSERT_TRUE(Engine::AtomicFile::Read(folder / "data.dat", bytes, nullptr));
    EXPECT_NE(bytes.find("Orvelle.Tests, Version=2.0.0.0"), std::string::npos);

    std::string error;
    auto loaded = local.save->LoadGameFromFile(&error);
    ASSERT_TRUE(loaded) << error;
    auto expected = Components::Session::ToRecord(session);
    expected.SaveTime = 1700000123;
    ASSERT_EQ(loaded->ChickenFarm.Territories.size(), 1u);
    ASSERT_EQ(loaded->ChickenFarm.Territories[0].Resources.size(), 1u);
    EXPECT_EQ(*loaded, expected);

    // A damaged file is an error that names the file, not a crash.
    ASSERT_TRUE(Engine::AtomicFile::Write(folder / "data.dat", bytes.substr(0, bytes.size() / 2), nullptr));
    EXPECT_EQ(local.save->LoadGameFromFile(&error), std::nullopt);
    EXPECT_NE(error.find("data.dat"), std::string::npos) << error;
}

TEST_F(SaveData, ResetDeletesTheLocalFileAndQuitsWithOrWithoutOne)
{
    LocalSession local;
    Engine::StoredSettings::I().SetString(Keys::Hash, "kept");
    ASSERT_TRUE(local.save->SaveGameToFile());
    ASSERT_TRUE(std::filesystem::exists(folder / "data.dat"));

    Engine::System::ClearQuit();
    SaveDataComponent::ResetSave();
    EXPECT_FALSE(std::filesystem::exists(folder / "data.dat"));
    EXPECT_TRUE(Engine::System::QuitRequested());

    Engine::System::ClearQuit();
    SaveDataComponent::ResetSave();
    EXPECT_TRUE(Engine::System::QuitRequested());
    Engine::System::ClearQuit();
    EXPECT_EQ(Engine::StoredSettings::I().GetString(Keys::Hash), "kept");
}

} // namespace
} // namespace SessionTest
