// Tweens: values over time with easing, delays, loops, relative moves, callbacks, kill, and a dying target.
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/World.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

using namespace Orvelle::Engine;

namespace
{
// Runs tweens on a headless world in 0.1 s steps and checks the values they write to a transform,
// a colour component or a plain float. A test creates a tween, chains its options before the first
// step, then advances the clock and compares the value and the completion flag. Values are read at
// chosen moments, such as the end of a delay or the middle of a loop, where linear easing makes
// them easy to work out. The easing curves are also evaluated directly, without a world.
class Tint : public Component, public IColored
{
public:
    Color color = Color::White();
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
};

struct TweenTest : ::testing::Test
{
    World world;
    HeadlessBackend backend{world, 0.1f};
    GameObject* object = world.CreateObject("o");
};
} // namespace

TEST_F(TweenTest, MoveReachesTheTargetAfterItsDelayAndCallsBackOnce)
{
    int completions = 0;
    Tweens::Move(object, {10, 0}, 1.0f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .OnComplete([&] { ++completions; });
    backend.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(object->GetTransform().Position().x, 0.0f);
    // 1.0 s in total is 0.5 s of delay and half of the 1 s move, hence 5 of 10.
    backend.RunSeconds(0.5);
    EXPECT_NEAR(object->GetTransform().Position().x, 5.0f, 1e-4);
    // Runs well past the end at 1.5 s, to show that the position stays on the target and the
    // callback is not repeated.
    backend.RunSeconds(1.0);
    EXPECT_FLOAT_EQ(object->GetTransform().Position().x, 10.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(world.Tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, LoopKindsEndWhereTheyShould)
{
    struct Case
    {
        LoopType type;
        int loops;
        float expected;
    };
    // With a target of 2, Restart ends at 2 however often it repeats. Yoyo ends at 0 after an even
    // count and at 2 after an odd one. Incremental goes on from where the last loop ended: 2, 4,
    // 6.
    for (Case c : {Case{LoopType::Restart, 3, 2.0f}, Case{LoopType::Yoyo, 2, 0.0f},
                   Case{LoopType::Yoyo, 3, 2.0f}, Case{LoopType::Incremental, 3, 6.0f}})
    {
        float value = 0.0f;
        bool done = false;
        Tweens::Float(
            nullptr, [&] { return value; }, [&](float v) { value = v; }, 2.0f, 1.0f)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnComplete([&] { done = true; });
        // The extra 0.2 s gives two steps of slack after the last loop.
        backend.RunSeconds(c.loops * 1.0 + 0.2);
        EXPECT_TRUE(done);
        EXPECT_NEAR(value, c.expected, 1e-4) << static_cast<int>(c.type) << " x" << c.loops;
    }
}

TEST_F(TweenTest, YoyoComesBackHalfWayThroughAndEndlessLoopsNeverComplete)
{
    float value = 0.0f;
    bool done = false;
    // A loop count of -1 means no end, so only Kill stops this tween.
    auto h = Tweens::Value(nullptr, 0.0f, 4.0f, 1.0f, [&](float v) { value = v; })
                 .SetEase(Ease::Linear)
                 .SetLoops(-1, LoopType::Yoyo)
                 .OnComplete([&] { done = true; });
    // One leg out takes 1 s, so at 1.5 s the value is half way back from 4 to 0.
    backend.RunSeconds(1.5);
    EXPECT_NEAR(value, 2.0f, 1e-4);
    backend.RunSeconds(100.0);
    EXPECT_FALSE(done);
    EXPECT_TRUE(h.IsActive());
    // Without the complete argument, Kill ends the tween where it is and does not run the
    // callback.
    h.Kill();
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(done);
}

TEST_F(TweenTest, RelativeMoveAddsToWhereTheObjectIsWhenItStarts)
{
    object->GetTransform().SetPosition({3, 4});
    Tweens::Move(object, {1, -1}, 0.5f).SetRelative().SetDelay(0.2f);
    object->GetTransform().SetPosition({5, 5}); // moved before the tween starts
    // The start is read when the delay ends, giving 5 + 1 and 5 - 1. A start taken at creation
    // would give 4 and 3.
    backend.RunSeconds(1.0);
    EXPECT_FLOAT_EQ(object->GetTransform().Position().x, 6.0f);
    EXPECT_FLOAT_EQ(object->GetTransform().Position().y, 4.0f);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd)
{
    bool done = false;
    auto h = Tweens::Scale(object, 3.0f, 10.0f).OnComplete([&] { done = true; });
    backend.Step();
    // Only 0.1 s of 10 s has passed, so the full scale must come from the kill itself, which also
    // runs the callback.
    h.Kill(true);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, 3.0f);
}

TEST_F(TweenTest, TweenDiesSilentlyWithItsTarget)
{
    bool done = false;
    auto* tint = object->AddComponent<Tint>();
    Tweens::Fade(tint, 0.0f, 1.0f).OnComplete([&] { done = true; });
    Tweens::Rotate(object, 90.0f, 1.0f).OnComplete([&] { done = true; });
    auto* other = world.CreateObject("other");
    Tweens::Delay(other, 0.5f, [&] { done = true; });
    // Short of the 0.5 s delay and the 1 s tweens, so all of them are still pending when their
    // targets die.
    backend.RunSeconds(0.3);
    EXPECT_LT(tint->color.a, 1.0f);
    // The component dies with its object, so tint must not be read from here on.
    world.Destroy(object);
    world.Destroy(other);
    backend.RunSeconds(2.0);
    EXPECT_FALSE(done);
    EXPECT_EQ(world.Tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, UnscaledTweensRunWhilePaused)
{
    auto* tint = object->AddComponent<Tint>();
    Tweens::Color(tint, Color{0, 0, 0, 1}, 0.5f).SetUnscaled();
    Tweens::Move(object, {9, 9}, 0.5f);
    world.SetPaused(true);
    backend.RunSeconds(1.0);
    // The unscaled tween took red from 1 to 0 during the pause, while the move on the game clock
    // has not left its start.
    EXPECT_FLOAT_EQ(tint->color.r, 0.0f);
    EXPECT_FLOAT_EQ(object->GetTransform().Position().x, 0.0f);
}

TEST(EasingTest, CurvesStartAndEndRightAndFlashesSwing)
{
    for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                   Ease::InOutCubic, Ease::InQuart, Ease::OutQuart, Ease::InOutQuart})
    {
        EXPECT_NEAR(Easing::Evaluate(e, 0.0f), 0.0f, 1e-6);
        EXPECT_NEAR(Easing::Evaluate(e, 1.0f), 1.0f, 1e-6);
    }
    // A higher power starts more slowly: at the half way point the fourth power gives 0.0625 and
    // the square 0.25.
    EXPECT_LT(Easing::Evaluate(Ease::InQuart, 0.5f), Easing::Evaluate(Ease::InQuad, 0.5f));
    EXPECT_NEAR(Easing::Evaluate(Ease::InOutQuad, 0.5f), 0.5f, 1e-6);
    // Four flashes: out, back, out, back; an even count ends where it began.
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.25f, 4), 1.0f, 1e-5);
    EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.5f, 4), 0.0f, 1e-5);
    EXPECT_NEAR(Easing::Evaluate(Ease::InOutFlash, 1.0f, 4), 0.0f, 1e-5);
    // An odd count ends on an outward swing: out, back, out.
    EXPECT_NEAR(Easing::Evaluate(Ease::InOutFlash, 1.0f, 3), 1.0f, 1e-5);
}
