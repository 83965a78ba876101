// The daily and chapter windows on a headless sheep farm: the star track against the player's day (a star
// pays once however often the window shows it) and the chapter rows against the farm's chapter and award.
#include "tests/game/Territories/FieldFixture.h"

#include "engine/store/StoredSettings.h"
#include "engine/ui/Image.h"
#include "game/UI/Windows/Progress/DailyStarWidget.h"
#include "game/UI/Windows/Progress/DailyWindow.h"
#include "game/UI/Windows/Progress/FarmProgressWindow.h"
#include "game/UI/Windows/Progress/ProgressItemWidget.h"
#include "game/UI/Windows/Progress/ProgressItemsSpawner.h"
#include "game/Utils/Cameras/InterfaceState.h"

namespace Orvelle::Tests
{
namespace
{

using UI::Windows::Modals;
using UI::Windows::Progress::DailyStarWidget;
using UI::Windows::Progress::ProgressItemsSpawner;
using UI::Windows::Progress::ProgressItemWidget;

// The starting state (empty stored settings, no tutorial, farm chapter 4) is in place before
// Build. The modal controller is looked up after Build, and if it is missing the fatal assertion
// keeps the test body from running.
class ProgressWindows : public FieldWorld
{
protected:
    void SetUp() override
    {
        FieldWorld::SetUp();
        Engine::StoredSettings::I().Reset();
        Utils::Cameras::InterfaceState::Of(Engine::World::Current()).Tutorial = false;
        farm->Part.SetValue(4);
        Build();
        modals = world.FindObjectOfType<UI::Windows::ModalController>();
        ASSERT_NE(modals, nullptr);
    }

    UI::Windows::ModalController* modals = nullptr;
};

TEST_F(ProgressWindows, TheStarOfTheDayPaysOnceAndTheBarShowsTheTrack)
{
    session->User().CurrentDay = 14;
    session->User().Diamonds.SetValue(0);
    // Diamonds is zeroed once, ahead of the loop, so a second payment on the second opening would
    // give 30 where both passes expect 15.
    for (int open = 0; open < 2; ++open)
    {
        modals->OpenModal(Modals::DailyWindow);
        backend.RunSeconds(2);
        auto* window = world.FindObjectOfType<UI::Windows::Progress::DailyWindow>();
        ASSERT_NE(window, nullptr);
        for (auto* star : world.FindObjectsOfType<DailyStarWidget>())
        {
            SCOPED_TRACE(star->Day());
            // The current day counts as spent: by the time the two seconds have run, the star of
            // day 14 has been paid. Day 15 is the first one still ahead.
            EXPECT_EQ(star->Shown(),
                      star->Day() <= 14 ? DailyStarWidget::Look::Spent : DailyStarWidget::Look::Ahead);
        }
        const auto fill = window->GetGameObject()->GetComponentsInChildren<Engine::Image>(true);
        // Without this flag the test would pass unnoticed if the window had no filled image,
        // because the loop below would then compare nothing.
        bool found = false;
        for (auto* image : fill)
            if (image->GetType() == Engine::Image::Type::Filled)
            {
                // The bar shows the day as a share of a 30-day track, so day 14 fills about 0.467
                // of it.
                EXPECT_FLOAT_EQ(image->FillAmount(), 14.0f / 30.0f);
                found = true;
            }
        EXPECT_TRUE(found);
        EXPECT_EQ(session->User().Diamonds.Value(), 15) << "the day-14 star pays its 15 diamonds once";
        window->CloseWithoutAnimation();
        backend.StepFrames(2);
    }
}

TEST_F(ProgressWindows, ChapterRowsShowWhatIsDoneWhatIsNextAndTheAwardStillToTake)
{
    // The marks are independent of each other: the row of chapter 5 expects both the lock and the
    // award.
    struct Row
    {
        bool done, lock, avatar, award;
    };
    struct Case
    {
        const char* name;
        bool taken;
        std::vector<Row> rows; // chapters 1 to 5 of the definitions
    };
    // The two cases differ only in the award of the fourth row, so taking it must leave every
    // other mark as it was. Finished chapters show no award, while the locked chapter 5 already
    // shows its own.
    const Case cases[] = {
        {"the award of chapter 4 waits",
         false,
         {{true, false, false, false},
          {true, false, false, false},
          {true, false, false, false},
          {false, false, true, true},
          {false, true, false, true}}},
        {"the award of chapter 4 taken",
         true,
         {{true, false, false, false},
          {true, false, false, false},
          {true, false, false, false},
          {false, false, true, false},
          {false, true, false, true}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case enters chapter 4 through IncrementPart, which leaves an award to take. The
        // step back to 3 is needed because SetUp and the previous case both leave the farm at 4.
        farm->Part.SetValue(3);
        farm->IncrementPart(1);
        if (c.taken)
            farm->TakePartAward();
        modals->OpenModal(Modals::FarmProgressWindow);
        backend.StepFrames(2);
        auto* track = world.FindObjectOfType<ProgressItemsSpawner>();
        ASSERT_NE(track, nullptr);
        // This has to be fatal, because the loop indexes both lists with the same i. Index 3 is
        // chapter 4.
        ASSERT_EQ(track->Rows().size(), c.rows.size());
        for (size_t i = 0; i < c.rows.size(); ++i)
        {
            SCOPED_TRACE(i);
            ProgressItemWidget* row = track->Rows()[i].Get();
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->DoneShown(), c.rows[i].done);
            EXPECT_EQ(row->LockShown(), c.rows[i].lock);
            EXPECT_EQ(row->AvatarShown(), c.rows[i].avatar);
            EXPECT_EQ(row->AwardShown(), c.rows[i].award);
        }
        // The flag is expected only while the window is open with an award waiting; closing the
        // window must clear it in the first case.
        EXPECT_EQ(Utils::Cameras::InterfaceState::Of(Engine::World::Current()).ProgressAnimation, !c.taken);
        world.FindObjectOfType<UI::Windows::Progress::FarmProgressWindow>()->CloseWithoutAnimation();
        backend.StepFrames(2);
        EXPECT_FALSE(Utils::Cameras::InterfaceState::Of(Engine::World::Current()).ProgressAnimation);
    }
}

} // namespace
} // namespace Orvelle::Tests
