// Start-up of the session root against the real game server running in this process.
#include "SessionHarness.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/Components/Session/Economy/IntervalComponent.h"
#include "game/Components/Session/Network/NetworkComponent.h"
#include "game/Components/Session/SessionStartComponent.h"
#include "game/Layouts/Session/SessionLayout.h"
#include "game/Model/Definitions/DefsFacade.h"
#include "game/Model/Definitions/Localization/LocalizationManager.h"
#include "game/Model/GameSession.h"
#include "game/UI/ErrorScreen/ErrorScreen.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace SessionTest
{
namespace
{

using Layouts::Session::SessionLayout;
using Model::GameSession;
using State = GameSession::StartState;

// Tells StepUntil when a start is over, whether it ended in Loaded or in Failed, so callers check
// State() afterwards. It relies on the state being Starting by the time Build or Retry returns.
// Were it still Created, or Failed from the earlier try, the wait would end at once without
// stepping a frame.
bool Started(GameSession* session)
{
    return session->State() != State::Starting;
}

// Number of territories the definitions give a farm that has none of its own. Tests compare with
// this rather than a fixed number, so a change in the definitions does not break them. A value
// that is neither Sheep nor Chicken is counted as Cow.
size_t BasicCount(Model::FarmType farm)
{
    const auto& basic = Model::Definitions::DefsFacade::I().BasicTerritories();
    return farm == Model::FarmType::Sheep     ? basic.SheepFarm.size()
           : farm == Model::FarmType::Chicken ? basic.ChickenFarm.size()
                                              : basic.CowFarm.size();
}

// Adds nothing to the fixture but a suite name. Each test gets the embedded server, an empty data
// folder, reset stored settings and a clock that stands still, and overrides only the settings it
// is about.
class SessionStart : public SessionFixture
{
};

TEST_F(SessionStart, NewPlayerGetsTheBasicTerritoriesAndIsSavedAtOnceThenReturnsWithItsProgress)
{
    // Declared outside the block because it must outlive the first game: the second one is the
    // same player only if its id matches.
    std::string id;
    {
        // The block ends the first world before the second is built. What carries over is the data
        // folder and the stored settings, as between two runs of the program.
        Game game;
        GameSession* session = SessionLayout::Build(game.world, settings);
        ASSERT_TRUE(game.StepUntil([&] { return Started(session); }));
        // Fatal on purpose: the farms and the user read below are meaningful only after a load.
        // The failure text is printed so that a failed start explains itself.
        ASSERT_EQ(session->State(), State::Loaded) << session->FailureText();
        EXPECT_TRUE(session->IsLoad());
        EXPECT_TRUE(Startup(session)->Interval()->IsRunning());
        EXPECT_FALSE(Startup(session)->ErrorScreen()->ActiveSelf());

        EXPECT_FALSE(session->User().Id.empty());
        EXPECT_FALSE(session->User().Hash.empty());
        // The play id has to reach the stored settings as well as the user record, since the
        // second start finds its player through it.
        EXPECT_FALSE(Engine::StoredSettings::I().GetString("hash").empty());
        // Only the sheep farm starts opened, at part 1. The other two stay at part 0, yet the loop
        // below expects them to have territories, fair and collector level already.
        EXPECT_EQ(session->SheepFarm().Part.Value(), 1);
        EXPECT_EQ(session->ChickenFarm().Part.Value(), 0);
        EXPECT_EQ(session->CowFarm().Part.Value(), 0);
        for (auto farm : {Model::FarmType::Sheep, Model::FarmType::Chicken, Model::FarmType::Cow})
        {
            EXPECT_EQ(session->Farm(farm)->Territories().size(), BasicCount(farm));
            EXPECT_EQ(session->Farm(farm)->Fair.Value(), 1);
            EXPECT_EQ(session->Farm(farm)->CollectorLevel.Value(), 1);
        }
        EXPECT_GE(session->User().Daily, 1);
        EXPECT_GT(session->TimeToNewDay.Value(), 0);
        // The -1 is returned if nothing was stored, so this passes only when the first start
        // itself wrote the default of 10.
        EXPECT_EQ(Engine::StoredSettings::I().GetInt("Music", -1), 10);
        EXPECT_TRUE(Engine::StoredSettings::I().HasKey("Sheep Done"));
        id = session->User().Id;

        // Progress of the first minutes reaches the server with the next save, with the free-money timer
        // kept beside it.
        ASSERT_TRUE(game.Settle());
        session->SheepFarm().IncrementMoney(777, Model::Models::SoftIncomePlace::hand_collect);
        // The clock is not moved between the two starts, so no time away is taken off and the
        // second start must find exactly 90 again.
        session->SheepFarm().FreeSoftTimer.SetValue(90);
        // Saves now instead of waiting for an autosave period. The Settle that follows lets the
        // request finish before the world goes away.
        Startup(session)->Network()->SaveData();
        ASSERT_TRUE(game.Settle());
        // Settle only shows that the requests were answered; this shows that none of them counted
        // as failed.
        EXPECT_EQ(Startup(session)->Network()->FailedCount(), 0);
        EXPECT_EQ(Engine::StoredSettings::I().GetInt("SheepFreeSoftTimer"), 90);
    }

    // Differs from the default of 10, so the second start shows both that a stored volume is not
    // overwritten and that it is applied: 3 on a scale of 10 gives the 0.3 checked at the end.
    Engine::StoredSettings::I().SetInt("Music", 3);
    Game game;
    GameSession* session = SessionLayout::Build(game.world, settings);
    ASSERT_TRUE(game.StepUntil([&] { return Started(session); }));
    ASSERT_EQ(session->State(), State::Loaded) << session->FailureText();
    EXPECT_EQ(session->User().Id, id);
    // At least, not exactly, 777: the increment was added to whatever balance the new player
    // already had.
    EXPECT_GE(session->SheepFarm().Money.Value(), 777u);
    EXPECT_EQ(session->SheepFarm().FreeSoftTimer.Value(), 90);
    EXPECT_EQ(session->SheepFarm().Territories().size(), BasicCount(Model::FarmType::Sheep));
    EXPECT_EQ(session->SheepFarm().Part.Value(), 1);
    // The music source sits on the session object itself, which is looked up by the name the
    // layout gives it.
    auto* music = game.world.Find(SessionLayout::ObjectName)->GetComponent<Engine::AudioSource>();
    EXPECT_FLOAT_EQ(music->Volume(), 0.3f);
}

TEST_F(SessionStart, UnreachableServerShowsTheErrorScreenAndStartsNoTick)
{
    // Nothing is expected to listen on port 1 of this machine, so the very first request,
    // checkUser, fails to connect.
    settings.server = "http://127.0.0.1:1";
    Game game;
    GameSession* session = SessionLayout::Build(game.world, settings);
    ASSERT_TRUE(game.StepUntil([&] { return Started(session); }));
    EXPECT_EQ(session->State(), State::Failed);
    // rfind with position 0 can match only at the start, which makes this a prefix test. The text
    // after the address is left open because it is the connection error's own wording.
    EXPECT_EQ(session->FailureText().rfind("http://127.0.0.1:1/checkUser ", 0), 0u) << session->FailureText();
    EXPECT_TRUE(Startup(session)->ErrorScreen()->ActiveSelf());
    EXPECT_FALSE(session->IsLoad());
    EXPECT_FALSE(Startup(session)->Interval()->IsRunning());
    // No scene is active, so a failed start has not gone on to open a farm.
    EXPECT_EQ(game.world.ActiveScene(), "");
    // The screen explains itself in the player's language.
    EXPECT_EQ(Startup(session)->ErrorText()->GetText(),
              Model::Definitions::Localization::LocalizationManager::I().Localize("error_screen_text"));
}

// The error screen says in plain words which of the failures it was, and Retry starts again: a server
// that answers now lets the farm load without restarting the program.
TEST_F(SessionStart, TheErrorScreenNamesWhatFailedAndRetryStartsAgain)
{
    using Reason = UI::ErrorScreen::Reason;
    const auto& texts = Model::Definitions::Localization::LocalizationManager::I();
    {
        // First half: no connection at all. The block ends this game before the second one is
        // built on the same settings.
        settings.server = "http://127.0.0.1:1";
        Game game;
        GameSession* session = SessionLayout::Build(game.world, settings);
        ASSERT_TRUE(game.StepUntil([&] { return Started(session); }));
        auto* screen = Startup(session)->ErrorScreen()->GetComponent<UI::ErrorScreen>();
        EXPECT_EQ(screen->CurrentReason(), Reason::NoConnection);
        EXPECT_EQ(screen->Title()->GetText(), texts.Localize(UI::ErrorScreen::TitleKey));
        EXPECT_EQ(screen->Detail()->GetText(), session->FailureText());
        EXPECT_EQ(screen->RetryCaption()->GetText(), texts.Localize(UI::ErrorScreen::RetryKey));
    }

    // Declared before the game, so it is destroyed after it and can answer for as long as the
    // client lives.
    ScriptedPeer peer;
    // A server that is reached but answers 500 must be told apart from one that cannot be reached:
    // BadAnswer here, NoConnection above.
    peer.Script("checkUser", 500, R"({"error":true})");
    settings.server = peer.Url();
    Game game;
    GameSession* session = SessionLayout::Build(game.world, settings);
    ASSERT_TRUE(game.StepUntil([&] { return Started(session); }));
    auto* screen = Startup(session)->ErrorScreen()->GetComponent<UI::ErrorScreen>();
    EXPECT_EQ(screen->CurrentReason(), Reason::BadAnswer);
    EXPECT_EQ(screen->Explanation()->GetText(), texts.Localize(UI::ErrorScreen::BadAnswerTextKey));
    // Guards the check before it: if both keys gave the same text, the screen could show the wrong
    // explanation and still pass.
    EXPECT_NE(texts.Localize(UI::ErrorScreen::BadAnswerTextKey), texts.Localize(UI::ErrorScreen::TextKey));

    // The same peer at the same address now answers properly, so the session can recover without
    // being rebuilt. Script takes the peer's lock, which allows changing answers while its thread
    // is serving.
    peer.Script("checkUser", 200, R"({"hash":"h9","error":false,"status":"old","expires":""})");
    peer.Script("loadDataKelso", 200,
                R"({"OfflineTime":0,"TimeToNewDay":5000,"Daily":1,"Session":{"ActiveFarm":0,)"
                R"("SheepFarm":{"Type":0,"Part":1,"Fair":1,"CollectorLevel":1},"ChickenFarm":{"Type":1},)"
                R"("CowFarm":{"Type":2},"SaveTime":0,"User":{"Id":"u9","Hash":"h9","Counter":2}}})");
    // Retry works on the existing session. It has to hide the screen and leave the Failed state
    // before it returns: the next check runs without a frame, and the wait after it would
    // otherwise end at once.
    screen->Retry();
    EXPECT_FALSE(Startup(session)->ErrorScreen()->ActiveSelf());
    ASSERT_TRUE(game.StepUntil([&] { return Started(session); }));
    EXPECT_EQ(session->State(), State::Loaded) << session->FailureText();
    EXPECT_EQ(session->User().Id, "u9");
    EXPECT_TRUE(::Orvelle::Components::Session::SessionStartComponent::Of(*session)->Interval()->IsRunning());
    EXPECT_FALSE(Startup(session)->ErrorScreen()->ActiveSelf());
}

// Damaged files on this computer never cost the player the farm: a damaged database of the game's own server
// is set aside (never deleted) and the backup made at the last start takes its place; a damaged settings file
// keeps the play id. Each time the player is told in a notice; with no sound backup at all the game starts
// afresh and says so.
TEST_F(SessionStart, DamagedLocalFilesAreSetAsideAndThePlayerIsKept)
{
    // Replaces the whole content with text that is neither a database nor JSON. The stream is a
    // temporary, so the file is written and closed when the statement ends.
    auto damage = [](const std::filesystem::path& path)
    { std::ofstream(path, std::ios::trunc) << "not a database at all"; };
    // One complete run of the program: build, start, settle, save the settings. It hands back the
    // player's id and the title of the notice, or an empty title when the screen is hidden or is
    // not showing a notice.
    auto startOnce = [&](std::string* id, std::string* notice)
    {
        Game game;
        GameSession* session = SessionLayout::Build(game.world, settings);
        EXPECT_TRUE(game.StepUntil([&] { return Started(session); }));
        EXPECT_EQ(session->State(), State::Loaded) << session->FailureText();
        *id = session->User().Id;
        auto* screen = Startup(session)->ErrorScreen()->GetComponent<UI::ErrorScreen>();
        *notice = screen->ShowingNotice() && Startup(session)->ErrorScreen()->ActiveSelf()
                      ? screen->Title()->GetText()
                      : "";
        // Lets the outstanding requests finish before the game and its server go away, so the next
        // run finds the files in a settled state.
        EXPECT_TRUE(game.Settle());
        // Writes the settings to disk, because later steps open the file again and must find this
        // run's values there.
        Engine::StoredSettings::I().Save();
    };
    const auto& texts = Model::Definitions::Localization::LocalizationManager::I();
    // Has to come before the first run: without a file behind the settings there would be nothing
    // on disk to damage later.
    Engine::StoredSettings::I().Open(folder / "settings.json"); // on disk, as the program keeps them
    std::string first, id, notice;
    startOnce(&first, &notice);
    EXPECT_EQ(notice, "");
    // Fatal because the next step depends on it: the restore needs the backup that this first run
    // left behind.
    ASSERT_TRUE(std::filesystem::exists(folder / "server.sqlite.backup"));

    damage(folder / "server.sqlite");
    startOnce(&id, &notice);
    // The same id means the database came back from the backup; a fresh one would have produced a
    // new player, as the last step of this test shows.
    EXPECT_EQ(id, first);
    EXPECT_EQ(notice, texts.Localize("notice_save_restored_title"));
    EXPECT_TRUE(std::filesystem::exists(folder / "server.sqlite.damaged"));

    // The settings file damaged: read again from disk as the program does at its start.
    damage(folder / "settings.json");
    Engine::StoredSettings::I().Open(folder / "settings.json");
    startOnce(&id, &notice);
    EXPECT_EQ(id, first);
    EXPECT_EQ(notice, texts.Localize("notice_settings_title"));

    // No sound copy anywhere: both damaged files are kept and the game starts afresh, saying so.
    damage(folder / "server.sqlite");
    damage(folder / "server.sqlite.backup");
    // The settings file is sound again, since the run before saved it. Only the database and its
    // backup are damaged now, so the notice must be about the save and not about the settings.
    Engine::StoredSettings::I().Open(folder / "settings.json");
    startOnce(&id, &notice);
    EXPECT_NE(id, first);
    EXPECT_EQ(notice, texts.Localize("notice_save_reset_title"));
    EXPECT_TRUE(std::filesystem::exists(folder / "server.sqlite.damaged"));
    // The plain .damaged name was taken by the first damage in this test. The second file gets a
    // number instead of overwriting that earlier copy.
    EXPECT_TRUE(std::filesystem::exists(folder / "server.sqlite.damaged.1"));
}

// The game's own server cannot start (its folder is taken by a file): the screen says so in plain words, not
// with the client's complaint about an empty address, and Retry starts the server again once it can.
TEST_F(SessionStart, WhenTheGamesOwnServerCannotStartRetryStartsItAgain)
{
    // A plain file stands at the path given as the server's data folder, so no database can be
    // created below it. Only dataDir points there; the fixture's own folder stays usable.
    const auto blocked = folder / "blocked";
    std::ofstream(blocked) << "a file where the server's folder should be";
    settings.dataDir = blocked.string();
    Game game;
    GameSession* session = SessionLayout::Build(game.world, settings);
    ASSERT_TRUE(game.StepUntil([&] { return Started(session); }));
    ASSERT_EQ(session->State(), State::Failed);
    auto* screen = Startup(session)->ErrorScreen()->GetComponent<UI::ErrorScreen>();
    EXPECT_EQ(screen->CurrentReason(), UI::ErrorScreen::Reason::LocalServer);
    // The detail must name the path that is in the way, and must not contain an address, which
    // would mean the client's error was shown instead of the server's.
    EXPECT_NE(screen->Detail()->GetText().find("blocked"), std::string::npos) << screen->Detail()->GetText();
    EXPECT_EQ(screen->Detail()->GetText().find("http"), std::string::npos) << screen->Detail()->GetText();

    // Clears the obstacle without creating the folder. The last check finds the database below
    // this path, so the retried server made the folder itself and did not move elsewhere.
    std::filesystem::remove(blocked);
    screen->Retry();
    ASSERT_TRUE(game.StepUntil([&] { return Started(session); }));
    EXPECT_EQ(session->State(), State::Loaded) << session->FailureText();
    EXPECT_TRUE(std::filesystem::exists(blocked / "server.sqlite"));
}

TEST_F(SessionStart, AnswersTheGameCannotUseEndInTheErrorScreen)
{
    // One pair of answers: the status that checkUser reports and the body that loadDataKelso
    // returns. The name appears in the trace of a failing case.
    struct Case
    {
        const char* name;
        std::string status;
        std::string loadBody;
    };
    // Three ways to be unusable, all with status 200: the Session part is absent, a field has the
    // wrong type (Counter is a string), or the body does not parse as JSON.
    const Case cases[] = {
        {"new player without a session", "new", R"({"OfflineTime":0,"TimeToNewDay":5,"Daily":1})"},
        {"damaged session", "old",
         R"({"OfflineTime":0,"TimeToNewDay":5,"Daily":1,"Session":{"User":{"Counter":"x"}}})"},
        {"not JSON", "old", "<html>"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ScriptedPeer peer;
        // The status is spliced between two raw strings. For the first case the body reads
        // {"hash":"h1","error":false,"status":"new","expires":""}.
        peer.Script("checkUser", 200,
                    R"({"hash":"h1","error":false,"status":")" + c.status + R"(","expires":""})");
        peer.Script("loadDataKelso", 200, c.loadBody);
        settings.server = peer.Url();
        Game game;
        GameSession* session = SessionLayout::Build(game.world, settings);
        ASSERT_TRUE(game.StepUntil([&] { return Started(session); }));
        EXPECT_EQ(session->State(), State::Failed);
        EXPECT_TRUE(Startup(session)->ErrorScreen()->ActiveSelf());
        EXPECT_FALSE(Startup(session)->Interval()->IsRunning());
        // The load was requested with the hash from checkUser, so the start got past the first
        // request and failed on the second answer, which is the one under test.
        EXPECT_EQ(peer.Body("loadDataKelso"), R"({"hash":"h1"})");
    }
}

TEST_F(SessionStart, AReturningPlayerGetsTheTimeAwayAppliedToTheOpenedFarmsOnly)
{
    // Ten minutes away: the sheep farm (first tutorial done) runs its timers and its collector down; the
    // chicken farm is not opened yet and keeps its values.
    ScriptedPeer peer;
    peer.Script("checkUser", 200, R"({"hash":"h3","error":false,"status":"old","expires":""})");
    peer.Script("loadDataKelso", 200,
                R"({"OfflineTime":600,"TimeToNewDay":5000,"Daily":2,"Session":{"ActiveFarm":0,)"
                R"("SheepFarm":{"Type":0,"Part":2,"Fair":1,"CollectorLevel":1,"Tutorial":101,)"
                R"("DiamondAnimalTime":1000,"Collector":500},)"
                R"("ChickenFarm":{"Type":1,"Part":0,"DiamondAnimalTime":1000},"CowFarm":{"Type":2},)"
                R"("SaveTime":0,"User":{"Id":"u3","Hash":"h3","Counter":2}}})");
    settings.server = peer.Url();
    Game game;
    GameSession* session = SessionLayout::Build(game.world, settings);
    ASSERT_TRUE(game.StepUntil([&] { return Started(session); }));
    ASSERT_EQ(session->State(), State::Loaded) << session->FailureText();
    // The 600 seconds away come off the timer: 1000 - 600 = 400.
    EXPECT_EQ(session->SheepFarm().DiamondAnimalTime.Value(), 400);
    // The collector had 500 seconds left, fewer than the 600 away. The check accepts a value
    // stopped at zero as well as one that went below it.
    EXPECT_LE(session->SheepFarm().Collector.Value(), 0);
    // Part 0 marks the farm as not opened, so the same starting value of 1000 is left alone.
    EXPECT_EQ(session->ChickenFarm().DiamondAnimalTime.Value(), 1000);
}

TEST_F(SessionStart, RefusalsKeepTheStoredPlayIdAndEndInTheErrorScreen)
{
    struct Case
    {
        const char* name;
        std::string checkBody;
        int loadStatus;
        std::string loadBody;
        const char* failure; // the start of the failure text after the base address
    };
    // A good checkUser answer for the stored player, used by the cases where the load is what goes
    // wrong.
    const std::string ok = R"({"hash":"kept","error":false,"status":"ok","expires":""})";
    // The first two cases fail at checkUser, the last two at the load. Those last two share the
    // body {"error":true}, so it is the 404 status that turns the message into an unknown player.
    const Case cases[] = {
        {"check-user refusal", R"({"error":true})", 200, "{}", "/checkUser "},
        {"check-user without a hash", R"({"error":false,"status":"ok"})", 200, "{}", "/checkUser "},
        {"unknown player", ok, 404, R"({"error":true})",
         "/loadDataKelso the server does not know this player"},
        {"load refusal", ok, 200, R"({"error":true})", "/loadDataKelso the server refused"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Set again for each case, so every start begins as the same known player whatever the
        // case before it did.
        Engine::StoredSettings::I().SetString("hash", "kept");
        ScriptedPeer peer;
        peer.Script("checkUser", 200, c.checkBody);
        peer.Script("loadDataKelso", c.loadStatus, c.loadBody);
        settings.server = peer.Url();
        Game game;
        GameSession* session = SessionLayout::Build(game.world, settings);
        ASSERT_TRUE(game.StepUntil([&] { return Started(session); }));
        EXPECT_EQ(session->State(), State::Failed);
        // The address is part of the expected text because each peer gets its own free port. Again
        // only the beginning is compared.
        EXPECT_EQ(session->FailureText().rfind(peer.Url() + c.failure, 0), 0u) << session->FailureText();
        EXPECT_TRUE(Startup(session)->ErrorScreen()->ActiveSelf());
        EXPECT_FALSE(session->IsLoad());
        EXPECT_FALSE(Startup(session)->Interval()->IsRunning());
        // The fallback "absent" tells a removed id from a kept one. Losing it on a refusal would
        // make the next start forget which player this is.
        EXPECT_EQ(Engine::StoredSettings::I().GetString("hash", "absent"), "kept");
        // Wrapped in a string to compare the text; two const char pointers would compare
        // addresses. Body returns an empty string for a request that never came, which is what is
        // expected after a failed checkUser.
        if (std::string(c.failure) == "/checkUser ")
        {
            EXPECT_EQ(peer.Body("loadDataKelso"), "")
                << "nothing is loaded for a player the server did not name";
        }
    }
}

TEST_F(SessionStart, ReturningPlayerWithoutTerritoriesGetsTheBasicOnes)
{
    // No farm in this answer has a Territories field. The load must fill in the basic ones and
    // still keep what the record does hold, such as part 3 and day 7.
    ScriptedPeer peer;
    peer.Script("checkUser", 200, R"({"hash":"h2","error":false,"status":"old","expires":""})");
    peer.Script(
        "loadDataKelso", 200,
        R"({"OfflineTime":0,"TimeToNewDay":0,"Daily":7,"Session":{"ActiveFarm":0,"SheepFarm":{"Type":0,"Part":3},)"
        R"("ChickenFarm":{"Type":1},"CowFarm":{"Type":2},"SaveTime":0,"User":{"Id":"u2","Hash":"h2","Counter":4}}})");
    settings.server = peer.Url();
    Game game;
    GameSession* session = SessionLayout::Build(game.world, settings);
    ASSERT_TRUE(game.StepUntil([&] { return Started(session); }));
    ASSERT_EQ(session->State(), State::Loaded) << session->FailureText();
    EXPECT_EQ(session->SheepFarm().Part.Value(), 3);
    EXPECT_EQ(session->User().Id, "u2");
    EXPECT_EQ(session->User().Daily, 7);
    for (auto farm : {Model::FarmType::Sheep, Model::FarmType::Chicken, Model::FarmType::Cow})
        EXPECT_EQ(session->Farm(farm)->Territories().size(), BasicCount(farm));
    // Nothing was stored before this start, so the value can only come from the checkUser answer.
    EXPECT_EQ(Engine::StoredSettings::I().GetString("hash"), "h2");
}

TEST_F(SessionStart, DuplicateSessionObjectDestroysItselfAndLeavesTheFirstUntouched)
{
    Game game;
    GameSession* first = SessionLayout::Build(game.world, settings);
    ASSERT_TRUE(game.StepUntil([&] { return Started(first); }));
    ASSERT_EQ(first->State(), State::Loaded) << first->FailureText();
    // The farm's address is remembered to show later that the first session's model was kept, not
    // rebuilt with equal values.
    auto* sheep = &first->SheepFarm();
    auto& localization = Model::Definitions::Localization::LocalizationManager::I();

    // The result is copied before setenv runs, because changing the variable may invalidate the
    // pointer that getenv returned.
    const char* previous = std::getenv("LC_ALL");
    std::string saved = previous ? previous : "";
    setenv("LC_ALL", "ru_RU.UTF-8", 1);
    // Set to a language other than the environment's, so that finding "ru" after the build proves
    // the second build chose the language anew, although its session object is a duplicate.
    localization.SetLocale("en");
    // Held through a Ref because the object is about to be destroyed: the Ref then tests false,
    // where a plain pointer would dangle.
    Engine::Ref<GameSession> second = SessionLayout::Build(game.world, settings);
    EXPECT_EQ(localization.LocaleKey(), "ru");
    // Restored before anything fatal can end the test, since the environment is shared by the
    // whole process. A variable that was unset is removed again and not left empty.
    if (previous)
        setenv("LC_ALL", saved.c_str(), 1);
    else
        unsetenv("LC_ALL");

    // One frame is enough for the duplicate to notice the first session and be gone.
    game.backend.Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(GameSession::Find(game.world), first);
    EXPECT_EQ(&first->SheepFarm(), sheep);
    EXPECT_TRUE(Startup(first)->Interval()->IsRunning());
    EXPECT_EQ(game.world.FindObjectsOfType<GameSession>().size(), 1u);

    // A farm scene that carries its own session object keeps the first one too.
    game.world.RegisterScene("SheepFarm", [this](Engine::World& w) { SessionLayout::Build(w, settings); });
    // Loading the scene builds another session while the first is alive. The first must survive
    // the change of scene as well as the newcomer.
    game.world.LoadScene("SheepFarm");
    game.backend.StepFrames(2);
    EXPECT_EQ(game.world.FindObjectsOfType<GameSession>().size(), 1u);
    // A count of one could also mean that the new object replaced the old; the pointer shows that
    // the first one stayed.
    EXPECT_EQ(GameSession::Find(game.world), first);
}

} // namespace
} // namespace SessionTest
