// Audio sources on the recording device: the current clip replaces itself, one-shots play over it, volume
// follows at once, and a destroyed source gives its channel back.
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioDevice.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

using namespace Orvelle::Engine;

TEST(AudioSource, MusicLoopsEffectsReplaceOrPlayOver)
{
    auto device = std::make_shared<RecordingAudioDevice>();
    IAudioDevice::SetCurrent(device);
    {
        World world;
        auto* music = world.CreateObject("Music")->AddComponent<AudioSource>();
        music->SetClip(AudioClip("music/farm"));
        music->SetLoop(true);
        music->Play();
        auto* sfx = world.CreateObject("Sfx")->AddComponent<AudioSource>();
        sfx->SetVolume(0.5f);
        sfx->SetClip(AudioClip("sheep/baa"));
        sfx->Play();
        sfx->SetClip(AudioClip("sheep/bleat"));
        sfx->Play(); // replaces the clip before on the source's own channel
        sfx->PlayOneShot(AudioClip("ui/click"));

        EXPECT_NE(music->Channel(), sfx->Channel());
        EXPECT_EQ(device->PlayingOn(music->Channel()), "music/farm");
        EXPECT_EQ(device->PlayingOn(sfx->Channel()), "sheep/bleat");
        ASSERT_EQ(device->Played().size(), 4u);
        EXPECT_TRUE(device->Played()[0].loop);
        EXPECT_EQ(device->Played()[3].channel, -1);
        EXPECT_FLOAT_EQ(device->Played()[3].volume, 0.5f);

        music->SetVolume(0.3f);
        EXPECT_FLOAT_EQ(device->VolumeOf(music->Channel()), 0.3f);
        music->SetVolume(4.0f);
        EXPECT_FLOAT_EQ(music->Volume(), 1.0f);
        music->Stop();
        EXPECT_FALSE(music->IsPlaying());
        EXPECT_TRUE(sfx->IsPlaying());
        int channel = sfx->Channel();
        world.Destroy(sfx->GetGameObject());
        world.Frame(0.016f);
        EXPECT_FALSE(device->IsPlaying(channel));
        // Nothing to play plays nothing.
        auto* empty = world.CreateObject("Empty")->AddComponent<AudioSource>();
        empty->Play();
        EXPECT_EQ(device->Played().size(), 4u);
    }
    IAudioDevice::SetCurrent(nullptr);
}
