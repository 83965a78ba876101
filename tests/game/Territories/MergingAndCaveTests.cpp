// The merging pen with real animals (admission under the fair, sides, failed merges) and the cave's
// chapters, clips and taps.
#include "FieldFixture.h"

#include "engine/render/TextLayout.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Text.h"
#include "game/Components/Animals/AnimalSpawner.h"
#include "game/Components/Animals/BrainComponent.h"
#include "game/Components/Animals/MergeComponent.h"
#include "game/Components/Animations/SpriteAnimation.h"
#include "game/Components/Territories/CaveTerritory.h"
#include "game/Components/Territories/MergingTerritory.h"
#include "game/Layouts/Farm/FarmLayout.h"
#include "game/Model/Definitions/Localization/LocalizationManager.h"

namespace Orvelle::Tests
{
namespace
{

using namespace Components::Territories;
using Components::Animals::MergePosition;
using Engine::GameObject;

// One row holds everything: the cave, the pen, and a pasture on which the test animals are
// spawned. The two pointers are looked up once, after the scene is built.
class PenAndCave : public FieldWorld
{
protected:
    void SetUp() override
    {
        // Must come first, since adding cells needs the farm that the base fixture prepares.
        FieldWorld::SetUp();
        Cell(0, 0, TerritoriesType::Cave, 0, 0);
        Cell(1, 0, TerritoriesType::Merging, 0, 0);
        Cell(2, 0, TerritoriesType::Grass);
        Build();
        pen = KindAt<MergingTerritory>(1, 0);
        cave = KindAt<CaveTerritory>(0, 0);
        ASSERT_NE(pen, nullptr);
        ASSERT_NE(cave, nullptr);
    }
    // Spawns the animal over the pasture at column 2, clear of the pen, and steps one frame so
    // that it has started before a test puts it in the pen.
    GameObject* Animal(int breed)
    {
        auto* animals = world.FindObjectOfType<Components::Animals::AnimalSpawner>();
        GameObject* animal = animals->Spawn(Engine::Vec2{2 * Layouts::Farm::FarmLayout::CellSize, 0}, breed);
        backend.StepFrames(1);
        return animal;
    }
    // The side is kept by the animal and not by the pen, so it can also be read after the animal
    // has left.
    static MergePosition Side(GameObject* animal)
    {
        return animal->GetComponent<Components::Animals::MergeComponent>()->Position();
    }
    // Returns the first text that is not empty, searching switched-off children too. An empty
    // result means that no hint has been shown, which lets a test check for silence.
    std::string Hint() const
    {
        auto* hint = world.Find("Hint");
        if (!hint)
            return {};
        for (auto* text : hint->GetComponentsInChildren<Engine::Text>(true))
            if (!text->GetText().empty())
                return text->GetText();
        return {};
    }
    // The expected hint goes through the same lookup as the shown one, so the tests do not depend
    // on the wording of the translation.
    static std::string Localized(const char* key)
    {
        return Model::Definitions::Localization::LocalizationManager::I().Localize(key);
    }
    std::string Clip() const
    {
        auto* animation = cave->GetGameObject()->GetComponent<Components::Animations::SpriteAnimation>();
        return animation->Clips()[static_cast<size_t>(animation->CurrentClip())].Name;
    }

    MergingTerritory* pen = nullptr;
    CaveTerritory* cave = nullptr;
};

// Each refusal is set up so that only one rule can cause it. The admitted animal at the end shows
// that the pen was able to take one all along.
TEST_F(PenAndCave, ThePenAdmitsBreedsUpToTheFairAndNeverDiamondAnimalsOrTheHighestBreed)
{
    pen->AddAnimal(Animal(0), MergePosition::Top);
    EXPECT_TRUE(pen->MergingAnimals().empty());
    EXPECT_EQ(Hint(), "") << "a diamond animal is ignored without a hint";

    // Breed 4 is one above the fair's level of 3, so the hint asks for a better fair.
    pen->AddAnimal(Animal(4), MergePosition::Top); // fair 3
    EXPECT_TRUE(pen->MergingAnimals().empty());
    EXPECT_EQ(Hint(), Localized("needImproveFair"));

    // The fair is raised to 12 so that it no longer stops breed 12. That breed is the last of the
    // thirteen, numbered from 0, and has no next one to merge into.
    farm->Fair.SetValue(12);
    pen->AddAnimal(Animal(12), MergePosition::Top);
    EXPECT_TRUE(pen->MergingAnimals().empty());
    EXPECT_EQ(Hint(), Localized("mergingMessageBreedMax"));

    GameObject* three = Animal(3);
    pen->AddAnimal(three, MergePosition::Top);
    ASSERT_EQ(pen->MergingAnimals().size(), 1u);
    EXPECT_EQ(Side(three), MergePosition::Top);
    pen->AddAnimal(three, MergePosition::Bottom);
    EXPECT_EQ(pen->MergingAnimals().size(), 1u) << "an animal already in the pen is not added twice";
    // Leaving the pen also clears the animal's side; otherwise a later drop would treat it as
    // still held.
    pen->RemoveAnimal(three);
    EXPECT_TRUE(pen->MergingAnimals().empty());
    EXPECT_EQ(Side(three), MergePosition::None);
}

TEST_F(PenAndCave, AHeldSideIsSwappedAndDifferentBreedsLeaveThePenWithAHint)
{
    GameObject* first = Animal(2);
    GameObject* second = Animal(3);
    // An animal still holding a side is placed opposite it when dropped on that side again.
    first->GetComponent<Components::Animals::MergeComponent>()->SetPosition(MergePosition::Top);
    // The animal is not in the pen yet but already holds the top, so dropping it there moves it to
    // the bottom. This leaves the top free for the second animal.
    pen->AddAnimal(first, MergePosition::Top);
    EXPECT_EQ(Side(first), MergePosition::Bottom);
    // The second animal completes the pair and the attempt runs inside this call. Breeds 2 and 3
    // differ, so it fails.
    pen->AddAnimal(second, MergePosition::Top);
    EXPECT_TRUE(pen->MergingAnimals().empty()) << "the pen is emptied after every attempt with two";
    EXPECT_EQ(Hint(), Localized("mergingMessageBreed"));
    // Both animals must be released from merging, and both are still on the farm: a failed attempt
    // costs nothing.
    EXPECT_FALSE(first->GetComponent<Components::Animals::BrainComponent>()->IsOnMerging());
    EXPECT_FALSE(second->GetComponent<Components::Animals::BrainComponent>()->IsOnMerging());
    EXPECT_EQ(farm->AnimalCount(), 2u);
}

TEST_F(PenAndCave, TwoOfTheSameBreedMergeIntoOneOfTheNext)
{
    pen->AddAnimal(Animal(2), MergePosition::Left);
    pen->AddAnimal(Animal(2), MergePosition::Right);
    // The count is read two frames after the second drop. Two animals of breed 2 have gone and one
    // of breed 3 has come, which leaves one.
    backend.StepFrames(2);
    ASSERT_EQ(farm->AnimalCount(), 1u);
    EXPECT_EQ(farm->Animals().front()->Type(), 3);
}

// No frame is stepped between a change and its check, so the cave must react to the value's
// notification itself and not to a later update.
TEST_F(PenAndCave, TheCaveOpensAtChapterThreeAndShowsItsTimer)
{
    EXPECT_FALSE(cave->Open());
    EXPECT_EQ(Clip(), CaveTerritory::DisableClip);
    farm->Part.SetValue(3);
    EXPECT_TRUE(cave->Open());
    EXPECT_EQ(Clip(), CaveTerritory::IdleClip);
    // A running countdown takes precedence over the open cave's idle clip, and the clip comes back
    // once the countdown is at 0.
    farm->DiamondAnimalTime.SetValue(90);
    EXPECT_EQ(Clip(), CaveTerritory::TakenClip);
    EXPECT_TRUE(cave->GetGameObject()->Find("Timer")->GetGameObject()->ActiveSelf());
    farm->DiamondAnimalTime.SetValue(0);
    EXPECT_EQ(Clip(), CaveTerritory::IdleClip);
    // The timer is switched off rather than removed, so it can still be found here by name.
    EXPECT_FALSE(cave->GetGameObject()->Find("Timer")->GetGameObject()->ActiveSelf());
}

// The countdown plate's clock takes its left third (the picture's clock ends at 81 of its 240 pixels): the
// timer, at its widest, starts a clear gap right of it (a few pixels on screen) and ends inside the plate.
TEST_F(PenAndCave, TheCaveTimerStaysRightOfThePlatesClock)
{
    namespace L = Layouts::Farm;
    farm->Part.SetValue(3);
    // Just under one hour and just under two hours, to measure the text with large values in it.
    for (int seconds : {3599, 7199})
    {
        farm->DiamondAnimalTime.SetValue(seconds);
        auto* timer = cave->GetGameObject()->Find("Timer");
        ASSERT_NE(timer, nullptr);
        Engine::WorldText* text = nullptr;
        // The text sits on a direct child of the timer, next to children without one, so each
        // child is tried.
        for (auto* child : timer->Children())
            if (auto* t = child->GetGameObject()->GetComponent<Engine::WorldText>())
                text = t;
        ASSERT_NE(text, nullptr);
        SCOPED_TRACE(text->Text());
        const float width =
            Engine::TextLayout::PreferredWidth(text->Text(), text->Style(), L::FarmLayout::TextMeasureScale);
        const float centre = text->GetTransform().LocalPosition().x;
        const float plate = L::FarmLayout::CountdownWidth;
        constexpr float gap = 0.025f;
        // The plate runs from -plate / 2 to plate / 2, and 81 / 240 is 0.3375 of its width. The
        // clock thus ends at -0.1625 of the plate's width, and the text's left edge must lie at
        // least the gap beyond that.
        EXPECT_GE(centre - width / 2.0f, -plate / 2.0f + plate * 81.0f / 240.0f + gap);
        EXPECT_LE(centre + width / 2.0f, plate / 2.0f);
    }
}

// The two conditions are tested apart: first the tutorial is done but the chapter is too early,
// then the chapter is right but the tutorial is missing.
TEST_F(PenAndCave, TappingTheCaveGivesTheFreeDiamondAnimalOnlyWhenOpenAndTaught)
{
    farm->Part.SetValue(2);
    session->User().Tutorials.Cave = true;
    cave->OnTap();
    EXPECT_EQ(farm->AnimalCount(), 0u) << "chapter 2";
    farm->Part.SetValue(3);
    session->User().Tutorials.Cave = false;
    cave->OnTap();
    EXPECT_EQ(farm->AnimalCount(), 0u) << "the cave tutorial is not done";

    session->User().Tutorials.Cave = true;
    cave->OnTap();
    ASSERT_EQ(farm->AnimalCount(), 1u);
    // Breed 0 is the diamond animal. The wait that starts with it, 3600, is the value from the
    // fixture's definitions.
    EXPECT_EQ(farm->Animals().front()->Type(), 0);
    EXPECT_EQ(farm->DiamondAnimalTime.Value(), 3600);

    farm->TakeAdDiamondAnimal();
    cave->OnTap();
    // The count stays at 1 across both calls, and the tap now answers with a message instead of an
    // animal.
    EXPECT_EQ(farm->AnimalCount(), 1u);
    EXPECT_EQ(Hint(), Localized("sheepCaveMessage"));
}

} // namespace
} // namespace Orvelle::Tests
