// Flying coins, bursts and the done mark: what they show, where they land, how many and when.
#include "AnimationFixture.h"

#include "game/Components/Animations/BurstAnimation.h"
#include "game/Components/Animations/DoneMarkAnimation.h"
#include "game/Components/Animations/MoneyAnimation.h"

namespace AnimationTests
{

// Runs the coin, burst and done mark components on simulated frames and checks two things: how
// many pieces are alive at a given moment, and the landing records that pieces leave when they are
// destroyed. Each test builds a component from the shared piece template, starts it, then advances
// time to points between the expected events. The landing list belongs to the fixture and keeps
// growing, so a test that starts several animations has to clear it before each one.
class CoinAnimations : public AnimationWorld
{
protected:
    Engine::GameObject* money = nullptr;
    Engine::GameObject* diamonds = nullptr;
    Engine::GameObject* start = nullptr;

    // Every call creates three new markers and a new component, and overwrites the fixture's
    // marker pointers. A test that loops therefore compares against the markers of its latest
    // call, while the earlier ones stay in the world under the same names.
    MoneyAnimation* Coins()
    {
        money = Marker("MoneyCounter", {-200, 600});
        diamonds = Marker("DiamondCounter", {250, 600});
        start = Marker("Start", {0, -100});
        MoneyAnimation::Settings s;
        s.targetPosition = money;
        s.diamondPosition = diamonds;
        s.startPosition = start;
        s.coinTemplate = "Piece";
        s.resources = Looks();
        return world.CreateObject("Coins")->AddComponent<MoneyAnimation>(s);
    }
    // Pieces are children of the component's object until they are destroyed, so the child count
    // is the number still in the air.
    int Flying(const Engine::Component* c) const { return c->GetTransform().ChildCount(); }
};

// The farm is the chicken one in every case, yet cow and sheep coins are expected: here the
// picture follows the requested type, not the farm.
TEST_F(CoinAnimations, EighteenCoinsInThreeBurstsLandOnTheCounterOfTheirKind)
{
    struct Case
    {
        FlyingType type;
        const char* picture;
        // Chooses the expected end point: the diamond marker at (250, 600) when true, the money
        // marker at (-200, 600) when false.
        bool onDiamonds;
    } cases[] = {
        {FlyingType::Diamond, "fx/diamond", true},
        {FlyingType::CowMoney, "fx/coin_cow", false},
        {FlyingType::SheepMoney, "fx/coin_sheep", false},
    };
    ShowFarm(Model::FarmType::Chicken);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.picture);
        // Without this, the second case would count 36 landings, its own 18 and those of the
        // first.
        landings.clear();
        MoneyAnimation* coins = Coins();
        int starts = 0;
        coins->OnStartAnimation().Connect([&] { ++starts; });
        backend.Step();
        coins->StartAnimation(c.type);
        // The event is raised inside StartAnimation, before any frame has run.
        EXPECT_EQ(starts, 1);

        // Bursts 0.2, 0.3 and 0.4 s after the start, six coins each.
        backend.RunSeconds(0.185);
        // The four counts are taken 0.185, 0.235, 0.335 and 0.435 s after the start, each between
        // two bursts. The first burst is not home until 1.1 s, so no coin has left by the last of
        // them.
        EXPECT_EQ(Flying(coins), 0);
        backend.RunSeconds(0.05);
        EXPECT_EQ(Flying(coins), 6);
        backend.RunSeconds(0.1);
        EXPECT_EQ(Flying(coins), 12);
        backend.RunSeconds(0.1);
        EXPECT_EQ(Flying(coins), 18);

        // Each coin spins 0.4 s and flies 0.5 s: the last burst is home 1.3 s after the start.
        backend.RunSeconds(1.0);
        EXPECT_EQ(Flying(coins), 0);
        ASSERT_EQ(landings.size(), 18u);
        const Engine::Vec2 home = (c.onDiamonds ? diamonds : money)->GetTransform().Position();
        for (const Landing& l : landings)
        {
            EXPECT_NEAR(l.position.x, home.x, 0.01f);
            EXPECT_NEAR(l.position.y, home.y, 0.01f);
            EXPECT_EQ(l.picture, c.picture);
        }
    }
}

TEST_F(CoinAnimations, CoinsSpreadWithinTheirRangeAndTakeTheLookScale)
{
    ShowFarm(Model::FarmType::Cow);
    MoneyAnimation* coins = Coins();
    backend.Step();
    coins->StartAnimation(FlyingType::CowMoney);
    backend.RunSeconds(0.2 + 0.3 + 0.02); // the first burst has spread, before it flies home
    // At 0.52 s the later bursts are out as well, so six is a lower bound. It guards the reads of
    // children 0 and 4 below.
    ASSERT_GE(Flying(coins), 6);
    // The first coin goes left and down by 40..119 on each axis.
    Engine::Transform* first = coins->GetTransform().GetChild(0);
    // Measured from the start marker at (0, -100), so the coin itself must be between -40 and -119
    // in x and between -140 and -219 in y.
    const Engine::Vec2 moved = first->Position() - start->GetTransform().Position();
    EXPECT_LE(moved.x, -40.0f);
    EXPECT_GE(moved.x, -119.0f);
    EXPECT_LE(moved.y, -40.0f);
    EXPECT_GE(moved.y, -119.0f);
    // The fifth coin only moves vertically.
    EXPECT_NEAR(coins->GetTransform().GetChild(4)->Position().x, 0.0f, 1e-3f);
}

// One component serves all five cases in order, which is what lets the last case show that earlier
// requests leave no trace.
TEST_F(CoinAnimations, BurstShowsTheFarmCoinUnlessAStarOrDiamondIsAsked)
{
    struct Case
    {
        FlyingType asked;
        const char* picture;
    } cases[] = {
        {FlyingType::SheepMoney, "fx/coin_cow"}, // on the cow farm the cow coin stays
        {FlyingType::ChickenMoney, "fx/coin_cow"},
        {FlyingType::Star, "fx/star"},
        {FlyingType::Diamond, "fx/diamond"},
        {FlyingType::SheepMoney, "fx/coin_cow"}, // a star before does not stick
    };
    ShowFarm(Model::FarmType::Cow);
    BurstAnimation::Settings s;
    s.pieceTemplate = "Piece";
    s.resources = Looks();
    auto* burst = world.CreateObject("Burst")->AddComponent<BurstAnimation>(s);
    backend.Step();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.picture);
        landings.clear();
        burst->StartAnimation(c.asked);
        // Six pieces exist as soon as the call returns and six more by 0.11 s. The empty check
        // comes at 0.56 s, when the second six have also finished.
        EXPECT_EQ(burst->GetTransform().ChildCount(), 6);
        backend.RunSeconds(0.11);
        EXPECT_EQ(burst->GetTransform().ChildCount(), 12);
        // Every piece is gone when its 0.4 s move ends.
        backend.RunSeconds(0.45);
        EXPECT_EQ(burst->GetTransform().ChildCount(), 0);
        ASSERT_EQ(landings.size(), 12u);
        for (const Landing& l : landings)
        {
            EXPECT_EQ(l.picture, c.picture);
            const float dx = std::abs(l.position.x), dy = std::abs(l.position.y);
            // The burst stands at the origin, so a landing position is also the distance
            // travelled. Zero is accepted in x for pieces that move straight up or down; y has no
            // such exception.
            EXPECT_TRUE(dx == 0.0f || (dx >= 60.0f && dx <= 199.0f)) << dx;
            EXPECT_GE(dy, 60.0f);
            EXPECT_LE(dy, 199.0f);
        }
    }
}

TEST_F(CoinAnimations, DoneMarkFliesToTheBoardAndIsGoneAfterItsLastShrink)
{
    Engine::GameObject* board = Marker("Board", {300, 500});
    DoneMarkAnimation::Settings s;
    s.markTemplate = "Piece";
    s.resources = Looks();
    s.doneMarkTarget = board;
    auto* marks = world.CreateObject("Marks")->AddComponent<DoneMarkAnimation>(s);
    backend.Step();
    Engine::GameObject* mark = marks->DoAnimation({-100, -100});
    ASSERT_NE(mark, nullptr);
    // The Ref turns false once the object is destroyed, which the raw pointer cannot show, so it
    // is tested before each later read through mark.
    Engine::Ref<Engine::GameObject> ref(mark);
    EXPECT_EQ(mark->GetComponent<Engine::SpriteRenderer>()->GetSprite().name, "fx/done_mark");
    EXPECT_EQ(mark->GetTransform().LocalScale(), (Engine::Vec2{0.7f, 0.7f}));

    backend.RunSeconds(1.02); // arrived, swelling
    ASSERT_TRUE(ref);
    EXPECT_NEAR(mark->GetTransform().Position().x, 300.0f, 0.01f);
    EXPECT_NEAR(mark->GetTransform().Position().y, 500.0f, 0.01f);
    backend.RunSeconds(0.4); // at its largest, then shrinking and fading
    ASSERT_TRUE(ref);
    // At 1.42 s the mark has grown from its look scale of 0.7 to more than 1.5, and 0.2 s later it
    // must be gone.
    EXPECT_GT(mark->GetTransform().LocalScale().x, 1.5f);
    backend.RunSeconds(0.2);
    EXPECT_FALSE(ref);
}

// The piece template is registered, but the only look supplied is a star. With no look for the
// done mark, the call returns null and leaves no child behind.
TEST_F(CoinAnimations, DoneMarkWithoutItsLookShowsNothing)
{
    DoneMarkAnimation::Settings s;
    s.markTemplate = "Piece";
    s.resources = {{"fx/star", FlyingType::Star}};
    auto* marks = world.CreateObject("Marks")->AddComponent<DoneMarkAnimation>(s);
    EXPECT_EQ(marks->DoAnimation({0, 0}), nullptr);
    EXPECT_EQ(marks->GetTransform().ChildCount(), 0);
}

} // namespace AnimationTests
