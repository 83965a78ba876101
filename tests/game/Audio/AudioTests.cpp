// Effects source lookup and its stored volume, effect players, the farm's ambient sounds and the volume
// plate's steps.
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/store/StoredSettings.h"
#include "engine/ui/Image.h"
#include "game/Components/Audio/AudioUtils.h"
#include "game/Components/Audio/PlayFarmSfxComponent.h"
#include "game/Components/Audio/PlaySfxSound.h"
#include "game/Components/Audio/PlaySoundsComponent.h"
#include "game/Model/Data/AnimalData.h"
#include "game/Model/Models/FarmModel.h"
#include "game/UI/Windows/Widgets/AudioPlateWidget.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Orvelle;
using namespace Orvelle::Engine;
using Components::Audio::AudioType;
using Components::Audio::AudioUtils;

namespace
{

// Each test gets a world with one tagged effects source and a device that records what is played
// instead of sounding it. Stored settings and the current device are shared by the whole process,
// so they are set before each test and put back after it.
class AudioTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        StoredSettings::I().Reset();
        device = std::make_shared<RecordingAudioDevice>();
        // Installed before the source is created, so no sound can go to another device.
        IAudioDevice::SetCurrent(device);
        GameObject* sfx = world.CreateObject("Sfx");
        sfx->SetTag(AudioUtils::SfxSourceTag);
        source = sfx->AddComponent<AudioSource>();
    }
    void TearDown() override
    {
        IAudioDevice::SetCurrent(nullptr);
        StoredSettings::I().Reset();
    }

    World world;
    // Half a second per frame keeps the long ambient waits cheap: 31 s take 62 frames.
    HeadlessBackend backend{world, 0.5f};
    std::shared_ptr<RecordingAudioDevice> device;
    // Belongs to the world; the tests only look at it.
    AudioSource* source = nullptr;
};

} // namespace

TEST_F(AudioTest, TheFirstEffectStoresFullVolumeAndAStoredStepIsApplied)
{
    EXPECT_FALSE(StoredSettings::I().HasKey("Sfx"));
    EXPECT_EQ(AudioUtils::FindSfxSource(world), source);
    // The lookup has a side effect: finding no stored value, it writes 10, the full volume. Steps
    // run from 0 to 10 and the source gets a tenth of the step, so 4 becomes 0.4.
    EXPECT_EQ(StoredSettings::I().GetInt("Sfx"), 10);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    StoredSettings::I().SetInt("Sfx", 4);
    // Called only for that effect: the stored step reaches the source at the next lookup.
    AudioUtils::FindSfxSource(world);
    EXPECT_FLOAT_EQ(source->Volume(), 0.4f);
    StoredSettings::I().SetInt("Sfx", 99); // a hand-edited file
    // A value beyond the range is read as the nearest step, 10, and not as 9.9 times the volume.
    EXPECT_EQ(AudioUtils::StoredVolume(AudioType::Sfx), 10);
}

TEST_F(AudioTest, EffectPlayersPlayOverTheSourceAndUnknownIdsPlayNothing)
{
    world.BeginBuild();
    GameObject* o = world.CreateObject("Sounds");
    o->AddComponent<Components::Audio::PlaySfxSound>(AudioClip("game/click"), true);
    // Two entries share an id on purpose: the first one is played, so "coin" gives game/coin and
    // never game/merge.
    auto* table =
        o->AddComponent<Components::Audio::PlaySoundsComponent>(std::vector<Components::Audio::AudioData>{
            {"coin", AudioClip("game/coin")}, {"coin", AudioClip("game/merge")}});
    world.EndBuild();
    backend.StepFrames(1);
    table->Play("coin");
    table->Play("nothing");
    // The click was played by its own component, without a call here, and comes first; the unknown
    // id adds nothing.
    ASSERT_EQ(device->Played().size(), 2u);
    EXPECT_EQ(device->Played()[0].clip, "game/click");
    EXPECT_EQ(device->Played()[1].clip, "game/coin");
    EXPECT_EQ(device->Played()[1].channel, -1); // a one-shot, over what the source plays
}

TEST_F(AudioTest, AmbientSoundsWaitTheirDelayAndStaySilentOnAFarmWithoutAnimals)
{
    Model::Models::FarmModel farm;
    world.BeginBuild();
    auto* ambient = world.CreateObject("Ambient")->AddComponent<Components::Audio::PlayFarmSfxComponent>(
        std::vector<AudioClip>{AudioClip("game/sheep")}, 15.0f);
    // Only a pointer is handed over, so the farm has to outlive the component's use of it; the
    // ambient object is destroyed before this function ends.
    ambient->SetFarmModel(&farm);
    world.EndBuild();
    // Long enough for two waits of 15 s to end, at 15 s and 30 s, both on an empty farm.
    backend.RunSeconds(31);
    EXPECT_TRUE(device->Played().empty());

    farm.AddAnimal(std::make_shared<Model::Data::AnimalData>("a1", 1, 0, 0));
    // This brings the clock to 46 s, past the third wait's end at 45 s and short of a fourth.
    backend.RunSeconds(15);
    EXPECT_EQ(device->Played().size(), 1u);       // the third wait ended with an animal on the farm
    EXPECT_EQ(source->Clip().name, "game/sheep"); // it became the source's own sound
    EXPECT_EQ(device->Played().back().channel, source->Channel());
    world.Destroy(ambient->GetGameObject());
    // Two more waits would have ended in this time; with the object destroyed they play nothing.
    backend.RunSeconds(30);
    EXPECT_EQ(device->Played().size(), 1u);
}

TEST_F(AudioTest, ThePlateStepsBetweenZeroAndTen)
{
    world.BeginBuild();
    GameObject* o = world.CreateObject("Plate");
    std::vector<Image*> steps;
    // Ordered from the lowest step to the highest: the image at index i is lit when the volume is
    // above i.
    for (int i = 0; i < 10; ++i)
        steps.push_back(world.CreateObject("Step", &o->GetTransform())->AddComponent<Image>());
    auto* plate = o->AddComponent<UI::Windows::Widgets::AudioPlateWidget>(AudioType::Sfx);
    const Color on = Color::Hex(0x00ff00), off = Color::Hex(0x808080);
    plate->SetLayout(steps, on, off);
    world.EndBuild();
    backend.StepFrames(1);
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);

    plate->OnPlusClick(); // already at 10
    EXPECT_EQ(StoredSettings::I().GetInt("Sfx"), 10);
    for (int i = 0; i < 10; ++i)
        plate->OnMinusClick();
    EXPECT_EQ(StoredSettings::I().GetInt("Sfx"), 0);
    EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
    plate->OnMinusClick(); // an eleventh press changes nothing
    EXPECT_EQ(StoredSettings::I().GetInt("Sfx"), 0);
    plate->OnPlusClick();
    plate->OnPlusClick();
    plate->OnPlusClick();
    // Three presses up from zero give 3, which lights indexes 0 to 2 and leaves index 3 as the
    // first dark one.
    EXPECT_FLOAT_EQ(source->Volume(), 0.3f);
    EXPECT_EQ(steps[2]->GetColor(), on);
    EXPECT_EQ(steps[3]->GetColor(), off);
}
