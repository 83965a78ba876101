// The frame animator's clip rules: loops, stops, hand-overs to the next clip, SetClip, one frame per update,
// and resting off screen.
#include "AnimationFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/Components/Animations/SpriteAnimation.h"

namespace AnimationTests
{

// Runs one sprite animator on a scripted clock and compares the picture names it shows, update by
// update, with written-out lists. Animator builds the object and sets the clock so that one update
// equals one frame; Shown then steps the backend and reads the picture back from the same
// renderer. Names of finished clips gather in completed along the way. Animator has to run before
// Shown, since it sets renderer.
class FrameAnimator : public AnimationWorld
{
protected:
    Engine::SpriteRenderer* renderer = nullptr;
    std::vector<std::string> completed;

    static AnimationClip Clip(std::string name, std::vector<Engine::Sprite> frames, bool loop, bool next)
    {
        AnimationClip c;
        c.Name = std::move(name);
        c.Frames = std::move(frames);
        c.Loop = loop;
        c.AllowNextClip = next;
        return c;
    }

    SpriteAnimation* Animator(std::vector<AnimationClip> clips)
    {
        backend.SetFrameDelta(0.1f); // one frame of the animator per update at 10 per second
        Engine::GameObject* cave = world.CreateObject("Cave");
        renderer = cave->AddComponent<Engine::SpriteRenderer>();
        SpriteAnimation::Settings s;
        s.frameRate = 10.0f;
        s.clips = std::move(clips);
        auto* animator = cave->AddComponent<SpriteAnimation>(std::move(s));
        animator->OnComplete().Connect([this](const std::string& name) { completed.push_back(name); });
        return animator;
    }

    // The picture shown after each of n updates.
    std::vector<std::string> Shown(int n)
    {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i)
        {
            backend.Step();
            out.push_back(renderer->GetSprite().name);
        }
        return out;
    }
    using Names = std::vector<std::string>;
};

TEST_F(FrameAnimator, ClipRules)
{
    struct Case
    {
        const char* what;
        std::vector<AnimationClip> clips;
        Names shown;
        Names completed;
        bool playingAfter;
    };
    std::vector<Case> cases;
    // The update that finds the clip at its end shows no new picture, so the last frame stays for
    // two updates: a, b, b, then a again. A looping clip also reports no completion.
    cases.push_back({"a looping clip starts over after its last frame",
                     {Clip("idle", {"a", "b"}, true, false)},
                     {"a", "b", "b", "a", "b", "b", "a"},
                     {},
                     true});
    // The second clip shows that nothing is handed over: after b the picture stays, and "x" must
    // not appear although its clip follows in the list.
    cases.push_back({"a clip without loop or next stops on its last frame",
                     {Clip("open", {"a", "b"}, false, false), Clip("never", {"x"}, true, false)},
                     {"a", "b", "b", "b", "b"},
                     {"open"},
                     false});
    // Updates 2, 5 and 7 end a clip and repeat its last picture; the next clip's first frame comes
    // one update later. After "two" the order wraps to "one", which is why "one" completes twice
    // in eight updates.
    cases.push_back({"a clip that allows the next hands over, and the last wraps to the first",
                     {Clip("one", {"a"}, false, true), Clip("two", {"c", "d"}, false, true)},
                     {"a", "a", "c", "d", "d", "a", "a", "c"},
                     {"one", "two", "one"},
                     true});
    for (Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        completed.clear();
        SpriteAnimation* animator = Animator(std::move(c.clips));
        EXPECT_EQ(Shown(static_cast<int>(c.shown.size())), c.shown);
        EXPECT_EQ(completed, c.completed);
        EXPECT_EQ(animator->IsPlaying(), c.playingAfter);
        EXPECT_EQ(animator->Enabled(), c.playingAfter);
        world.Destroy(animator->GetGameObject());
        backend.Step();
    }
}

TEST_F(FrameAnimator, ClipEventFiresWithTheAnimatorEvent)
{
    std::vector<AnimationClip> clips;
    clips.push_back(Clip("open", {"a"}, false, false));
    int clipEvents = 0;
    // Connected before the clips are moved into the animator: the subscriber has to travel with
    // its clip.
    clips[0].OnComplete.Connect([&] { ++clipEvents; });
    Animator(std::move(clips));
    Shown(4);
    EXPECT_EQ(clipEvents, 1);
    EXPECT_EQ(completed, (Names{"open"}));
}

TEST_F(FrameAnimator, SetClipPlaysByNameFromTheFirstFrameAndStopsForAnUnknownName)
{
    SpriteAnimation* animator =
        Animator({Clip("idle", {"i1", "i2"}, true, false), Clip("ready", {"r1", "r2", "r3"}, true, false)});
    Shown(3);
    animator->SetClip("ready");
    EXPECT_EQ(Shown(3), (Names{"r1", "r2", "r3"}));
    EXPECT_EQ(animator->CurrentClip(), 1);

    // An unknown name stops the animator and switches it off, but the renderer keeps r3, the
    // picture it showed last.
    animator->SetClip("sleeping");
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_FALSE(animator->Enabled());
    EXPECT_EQ(Shown(3), (Names{"r3", "r3", "r3"}));

    // A stopped animator comes back with a known clip.
    animator->SetClip("idle");
    EXPECT_EQ(Shown(2), (Names{"i1", "i2"}));
}

TEST_F(FrameAnimator, ShowsAtMostOneFramePerUpdateAfterALongFrame)
{
    Animator({Clip("idle", {"a", "b", "c", "d"}, true, false)});
    backend.Step();
    EXPECT_EQ(renderer->GetSprite().name, "a");
    backend.Step(1.0f); // ten frames were due
    EXPECT_EQ(renderer->GetSprite().name, "b");
    // A step of 0.01 s is shorter than a frame's 0.1 s, so c can only come from time left over
    // from the long step.
    backend.Step(0.01f);
    EXPECT_EQ(renderer->GetSprite().name, "c"); // catching up, still one a frame
}

TEST_F(FrameAnimator, RestsOffScreenAndGoesOnWhenBack)
{
    Engine::Screen::SetSize(720, 1280);
    Engine::GameObject* cam = world.CreateObject("Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Engine::Camera>()->SetOrthographicSize(5.0f);
    SpriteAnimation* animator = Animator({Clip("idle", {"a", "b", "c"}, true, false)});
    renderer->SetSize({1, 1});
    EXPECT_EQ(Shown(1), (Names{"a"}));
    animator->GetTransform().SetPosition({0, 50}); // far above the view
    EXPECT_EQ(Shown(3), (Names{"a", "a", "a"}));
    // Resting differs from stopping: the clip still counts as playing, and back in view it goes on
    // with b instead of starting over.
    EXPECT_TRUE(animator->IsPlaying());
    animator->GetTransform().SetPosition({0, 0});
    EXPECT_EQ(Shown(2), (Names{"b", "c"}));
}

} // namespace AnimationTests
