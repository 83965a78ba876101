// The generic fades, scales, moves and rotations, and the firework holder.
#include "AnimationFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Components/Animations/FadeInUIAnimation.h"
#include "game/Components/Animations/FadeOutAnimation.h"
#include "game/Components/Animations/FireworkChildrenComponent.h"
#include "game/Components/Animations/MoveAnimation.h"
#include "game/Components/Animations/PulseAnimation.h"
#include "game/Components/Animations/RotateAnimation.h"
#include "game/Components/Animations/ScaleAnimation.h"

namespace AnimationTests
{

using GenericAnimations = AnimationWorld;

// The label carries two graphics, an image and a text, and the event is raised for each of them,
// so one full run counts 2. A handler that must act once per run has to allow for this.
TEST_F(GenericAnimations, FadeInRaisesItsEventOncePerGraphicAndHidesWhenDisabled)
{
    Engine::GameObject* label = world.CreateObject("Label");
    auto* image = label->AddComponent<Engine::Image>();
    auto* text = label->AddComponent<Engine::Text>();
    text->SetText("12");
    FadeInUIAnimation::Settings s;
    s.startOnCreate = true;
    s.target = 0.9f;
    // With startOnCreate the fade needs no call to begin, so the handler is connected inside the
    // build block, before EndBuild.
    world.BeginBuild();
    auto* fade = label->AddComponent<FadeInUIAnimation>(s);
    int completions = 0;
    fade->OnComplete().Connect([&] { ++completions; });
    world.EndBuild();

    // Read before a single frame has run: both graphics are already hidden when the build ends, so
    // nothing shows at full strength first.
    EXPECT_EQ(image->GetColor().a, 0.0f);
    EXPECT_EQ(text->GetColor().a, 0.0f);
    backend.RunSeconds(0.32);
    EXPECT_EQ(completions, 2);
    EXPECT_NEAR(image->GetColor().a, 0.9f, 1e-4f);
    EXPECT_NEAR(text->GetColor().a, 0.9f, 1e-4f);

    // Disabled halfway through a second fade: hidden at once, and the fade does not bring it back.
    fade->SetEnabled(false);
    // Enabling it again is enough to begin the second fade; 0.1 s is well short of the 0.32 s
    // given to the first one.
    fade->SetEnabled(true);
    backend.RunSeconds(0.1);
    fade->SetEnabled(false);
    backend.RunSeconds(0.3);
    EXPECT_EQ(image->GetColor().a, 0.0f);
    EXPECT_EQ(text->GetColor().a, 0.0f);
    // Still the two from the first run: a fade cut off by disabling reports no completion.
    EXPECT_EQ(completions, 2);
}

TEST_F(GenericAnimations, FadeOutFadesTheSpriteToTransparent)
{
    Engine::GameObject* cloud = world.CreateObject("Cloud");
    auto* sprite = cloud->AddComponent<Engine::SpriteRenderer>();
    FadeOutAnimation::Settings s;
    s.duration = 0.5f;
    auto* fade = cloud->AddComponent<FadeOutAnimation>(s);
    int done = 0;
    fade->OnComplete().Connect([&] { ++done; });
    backend.RunSeconds(0.6);
    EXPECT_EQ(sprite->GetColor().a, 1.0f); // not asked to start
    fade->StartAnimation();
    backend.RunSeconds(0.25);
    // Half of 0.5 s leaves half the alpha. A frame of 0.01 s changes it by 0.02, so the tolerance
    // of 0.03 forgives being one frame off.
    EXPECT_NEAR(sprite->GetColor().a, 0.5f, 0.03f);
    backend.RunSeconds(0.3);
    EXPECT_EQ(sprite->GetColor().a, 0.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(GenericAnimations, ScaleLoopsTheAskedNumberOfTimesAndResetsToTheEnabledScale)
{
    Engine::GameObject* button = world.CreateObject("Button");
    button->GetTransform().SetLocalScale({2, 2});
    ScaleAnimation::Settings s;
    s.targetScale = 3.0f;
    s.duration = 0.2f;
    s.loopType = Engine::LoopType::Yoyo;
    auto* scale = button->AddComponent<ScaleAnimation>(s);
    int done = 0;
    scale->OnComplete().Connect([&] { ++done; });
    // One frame lets the component come alive at scale 2, the scale that ResetScale must later
    // find again.
    backend.Step();

    scale->PlayAnimation(3); // up, down, up
    // Three legs of 0.2 s end at 0.6 s. The checks stand on both sides of that, at 0.59 s and 0.62
    // s, and the event comes once for the whole run, not once per leg.
    backend.RunSeconds(0.59);
    EXPECT_EQ(done, 0);
    backend.RunSeconds(0.03);
    EXPECT_EQ(done, 1);
    // An odd number of yoyo legs ends on the target. The target is the scale itself, not a factor:
    // 3, not 2 x 3 = 6.
    EXPECT_NEAR(button->GetTransform().LocalScale().x, 3.0f, 1e-4f);

    scale->ResetScale(); // half the duration, back to where it was enabled
    backend.RunSeconds(0.11);
    EXPECT_EQ(button->GetTransform().LocalScale(), (Engine::Vec2{2, 2}));
}

TEST_F(GenericAnimations, RotateTurnsRelativeToTheCurrentAngleBeyondAFullTurn)
{
    Engine::GameObject* wheel = world.CreateObject("Wheel");
    wheel->GetTransform().SetLocalRotation(30.0f);
    RotateAnimation::Settings s; // 360 degrees over 0.2 s
    auto* rotate = wheel->AddComponent<RotateAnimation>(s);
    int done = 0;
    rotate->OnComplete().Connect([&] { ++done; });
    backend.Step();
    rotate->PlayAnimation(2);
    backend.RunSeconds(0.3);
    // 0.3 s at 0.2 s per turn is one and a half turns. Each restart begins again from 30 degrees,
    // so the angle reads 210 here, not 30 + 540.
    EXPECT_NEAR(wheel->GetTransform().LocalRotation(), 30.0f + 180.0f,
                0.5f); // restart: the second turn halfway
    backend.RunSeconds(0.12);
    EXPECT_EQ(done, 1);
    // The angle is kept as 390 and not wrapped to 30; the next run adds its turn to that number.
    EXPECT_NEAR(wheel->GetTransform().LocalRotation(), 30.0f + 360.0f, 0.01f);
    rotate->SetDuration(0.1f);
    rotate->PlayAnimation(1); // from where it stands now, past a full turn
    backend.RunSeconds(0.12);
    // 390 + 360 = 750. The shorter duration set above holds for this run, which is over within
    // 0.12 s.
    EXPECT_NEAR(wheel->GetTransform().LocalRotation(), 30.0f + 720.0f, 0.01f);
}

TEST_F(GenericAnimations, MoveGoesByItsOffsetAndReturnsHomeWhenDisabled)
{
    Engine::GameObject* arrow = world.CreateObject("Arrow");
    arrow->GetTransform().SetPosition({10, 20});
    MoveAnimation::Settings s;
    s.duration = 0.5f;
    s.incY = 30.0f;
    s.loop = true;
    s.loopType = Engine::LoopType::Yoyo;
    auto* move = arrow->AddComponent<MoveAnimation>(s); // starts when enabled
    backend.RunSeconds(0.5);
    EXPECT_NEAR(arrow->GetTransform().Position().y, 50.0f, 0.5f);
    backend.RunSeconds(0.25);
    // Halfway back from 50 to 20 is 35. The arrow covers 0.6 units in a frame, hence the wider
    // tolerance.
    EXPECT_NEAR(arrow->GetTransform().Position().y, 35.0f, 0.8f); // on its way back
    move->SetEnabled(false);
    // Checked without stepping a frame: disabling itself puts the arrow back, and the later check
    // shows that no leftover movement carries it off again.
    EXPECT_EQ(arrow->GetTransform().Position(), (Engine::Vec2{10, 20}));
    backend.RunSeconds(0.3);
    EXPECT_EQ(arrow->GetTransform().Position(), (Engine::Vec2{10, 20}));
}

TEST_F(GenericAnimations, PulseBreathesBetweenFullAndItsTarget)
{
    Engine::GameObject* glow = world.CreateObject("Glow");
    auto* image = glow->AddComponent<Engine::Image>();
    image->SetColor({1, 1, 1, 0.2f});
    glow->AddComponent<PulseAnimation>();
    backend.Step();
    // The alpha of 0.2 set above is not kept: the pulse starts from full, whatever the image had.
    EXPECT_NEAR(image->GetColor().a, 1.0f, 0.05f);
    backend.RunSeconds(0.3);
    // With the default settings one way takes 0.3 s: down to 0.6, then up to full again by 0.6 s.
    EXPECT_NEAR(image->GetColor().a, 0.6f, 0.02f);
    backend.RunSeconds(0.3);
    EXPECT_NEAR(image->GetColor().a, 1.0f, 0.02f);
}

TEST_F(GenericAnimations, FireworkRemovesItselfWhenItsPartsAreGone)
{
    Engine::GameObject* firework = world.CreateObject("Firework");
    firework->AddComponent<FireworkChildrenComponent>();
    Engine::GameObject* a = world.CreateObject("Spark", &firework->GetTransform());
    Engine::GameObject* b = world.CreateObject("Spark", &firework->GetTransform());
    // The reference turns false once its object is destroyed, so it can be asked safely where a
    // plain pointer would dangle.
    Engine::Ref<Engine::GameObject> ref(firework);
    backend.StepFrames(3);
    world.Destroy(a);
    backend.StepFrames(3);
    // One spark is left, so the holder must stay; only losing the last one removes it.
    EXPECT_TRUE(ref);
    world.Destroy(b);
    backend.StepFrames(2);
    EXPECT_FALSE(ref);
}

} // namespace AnimationTests

#include "game/Layouts/Animations/FxLayout.h"

namespace AnimationTests
{

TEST_F(GenericAnimations, AFireworkFromItsTemplateFliesOutAndClearsItselfAway)
{
    Layouts::Animations::FxLayout::Values values;
    Layouts::Animations::FxLayout::Register(world, values);
    Engine::GameObject* firework = world.Instantiate(Layouts::Animations::FxLayout::FireworkTemplate);
    ASSERT_NE(firework, nullptr);
    Engine::Ref<Engine::GameObject> ref(firework);
    ASSERT_EQ(firework->GetTransform().ChildCount(), values.sparks);
    backend.RunSeconds(values.sparkSeconds * 0.5);
    // Guards the next line, which goes through the plain pointer and needs the firework to be
    // still there.
    ASSERT_TRUE(ref);
    const Engine::Vec2 first = firework->GetTransform().GetChild(0)->Position();
    EXPECT_GT(first.x, 0.5f); // the first spark flies to the right
    // The second half of the flight plus 0.1 s, time for the sparks to go and for the holder to
    // notice that it is empty.
    backend.RunSeconds(values.sparkSeconds * 0.5 + 0.1);
    EXPECT_FALSE(ref);
}

} // namespace AnimationTests
