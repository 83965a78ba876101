// The interface components that show localized texts and pictures and follow language changes.
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/store/StoredSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Model/Definitions/Localization/LocalizationManager.h"
#include "game/UI/Localization/LocalizeImage.h"
#include "game/UI/Localization/LocalizePreviousText.h"
#include "game/UI/Localization/LocalizeText.h"
#include "game/UI/Localization/LocalizeTextByFarm.h"
#include "game/Utils/TextCase.h"
#include "game/fixtures/GameFixtures.h"

#include <gtest/gtest.h>

using namespace Orvelle::UI::Localization;
using Orvelle::Engine::GameObject;
using Orvelle::Model::Definitions::Localization::LocalizationManager;

namespace
{

// Checks that label and picture components take their content from the current language when they
// are created and again when the manager announces a change. Build assembles an object whose
// components start working in World::EndBuild, and they reach the manager through its global
// instance. SetUp therefore has to install that instance before a test builds anything.
class LocalizeComponentsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Orvelle::Engine::StoredSettings::I().Reset();
        LocalizationManager::SetInstance(
            std::make_unique<LocalizationManager>(Orvelle::Tests::FixturesDir() / "Locales"));
    }
    void TearDown() override
    {
        // The world is a member and is destroyed after this call, so components still alive in it
        // go away with no manager installed.
        LocalizationManager::SetInstance(nullptr);
        Orvelle::Engine::StoredSettings::I().Reset();
    }

    // An object with the given text elements and a component built before its creation calls run.
    template <class T, class... Args> T* Build(GameObject*& object, bool plain, bool rich, Args&&... args)
    {
        world.BeginBuild();
        object = world.CreateObject("label");
        // The rich element is added first, so a component that just took the first text it found
        // would fail the test that expects the plain one.
        if (rich)
            object->AddComponent<Orvelle::Engine::Text>()->SetRichText(true);
        if (plain)
            object->AddComponent<Orvelle::Engine::Text>()->SetRichText(false);
        T* component = object->AddComponent<T>(std::forward<Args>(args)...);
        world.EndBuild();
        return component;
    }
    static std::string Shown(GameObject* object, bool rich)
    {
        for (auto* text : object->GetComponents<Orvelle::Engine::Text>())
            if (text->RichText() == rich)
                return text->GetText();
        return "<none>";
    }

    Orvelle::Engine::World world;
};

} // namespace

TEST_F(LocalizeComponentsTest, TextFollowsTheLanguageAndPrefersThePlainElement)
{
    GameObject* object = nullptr;
    // The last argument asks for capitals: "Улучшить" in the table is shown as "УЛУЧШИТЬ".
    Build<LocalizeText>(object, true, true, "improve", true);
    EXPECT_EQ(Shown(object, false), "УЛУЧШИТЬ");
    EXPECT_EQ(Shown(object, true), ""); // the rich element is left alone while a plain one exists
    // Nothing calls Localize here; the refresh comes from the manager's event alone.
    LocalizationManager::I().SetLocale("en");
    EXPECT_EQ(Shown(object, false), "IMPROVE");

    GameObject* richOnly = nullptr;
    // Built after the switch to English, so the first text it shows is already the English one,
    // behind the fixed prefix.
    Build<LocalizePreviousText>(richOnly, false, true, "> ", "improve");
    EXPECT_EQ(Shown(richOnly, true), "> Improve");

    GameObject* bare = nullptr;
    auto* component = Build<LocalizeText>(bare, false, false, "improve");
    component->Localize(); // nowhere to show it: nothing happens
    SUCCEED();
}

TEST_F(LocalizeComponentsTest, DestroyedComponentsStopListening)
{
    // Counted before building, so the checks measure only what this component adds and takes away.
    const size_t before = LocalizationManager::I().OnLocaleChanged.Count();
    GameObject* object = nullptr;
    Build<LocalizeText>(object, true, false, "improve");
    EXPECT_EQ(LocalizationManager::I().OnLocaleChanged.Count(), before + 1);
    world.Destroy(object);
    // The frame lets the world finish the destruction before the listeners are counted again.
    world.Frame(0.016f);
    EXPECT_EQ(LocalizationManager::I().OnLocaleChanged.Count(), before);
    LocalizationManager::I().SetLocale("en"); // nothing left to refresh
}

TEST_F(LocalizeComponentsTest, TextByFarmPicksTheActiveFarmsKey)
{
    auto farm = Orvelle::Model::FarmType::Cow;
    GameObject* object = nullptr;
    // Chicken picks the second key and Cow the third. The farm is asked for through the callback,
    // which refers to the local variable, so a later change is seen.
    auto* component = Build<LocalizeTextByFarm>(object, true, false, "shortWheek", "shortDays", "shortHours",
                                                [&] { return farm; });
    EXPECT_EQ(Shown(object, false), "ч");
    farm = Orvelle::Model::FarmType::Chicken;
    // A change of farm raises no language event, so the text has to be refreshed by hand.
    component->Localize();
    EXPECT_EQ(Shown(object, false), "д");
}

TEST_F(LocalizeComponentsTest, ImageShowsThePictureOfTheLanguageOrKeepsItsOwn)
{
    world.BeginBuild();
    GameObject* object = world.CreateObject("flag");
    auto* image = object->AddComponent<Orvelle::Engine::Image>();
    image->SetSprite(Orvelle::Engine::Sprite("flags/default"));
    // The list has a picture for "en" only. The test starts in "ru", so creation finds no match
    // and must leave the sprite set above.
    object->AddComponent<LocalizeImage>(std::vector<IconId>{{"en", Orvelle::Engine::Sprite("flags/en")}},
                                        image);
    world.EndBuild();
    EXPECT_EQ(image->GetSprite().name, "flags/default"); // no picture for "ru"
    LocalizationManager::I().SetLocale("en");
    EXPECT_EQ(image->GetSprite().name, "flags/en");
}

TEST(TextCase, CapitalsForLatinAndCyrillic)
{
    using Orvelle::Utils::TextCase;
    EXPECT_EQ(TextCase::ToUpper("abc xyz 123"), "ABC XYZ 123");
    // "ё" lies outside the а-я block and is further from its capital than the other letters
    // (U+0451 to U+0401, against a step of 0x20), so it needs its own case.
    EXPECT_EQ(TextCase::ToUpper("ёжик в тумане"), "ЁЖИК В ТУМАНЕ");
    EXPECT_EQ(TextCase::ToUpper("äöü é"), "ÄÖÜ É");
    // 0xC3 opens a two-byte UTF-8 sequence, but the string ends there; the conversion must not
    // read a second byte.
    EXPECT_EQ(TextCase::ToUpper("€ \xC3"), "€ \xC3"); // other signs and a cut sequence pass unchanged
}
