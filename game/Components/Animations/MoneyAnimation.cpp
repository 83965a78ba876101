/*
 * Throws three rounds of six coins out of a start point and then flies each coin to its collecting
 * place. StartAnimation starts CoinRoutine, which calls Burst after about 0.2, 0.3 and 0.4 s.
 * Burst creates the coins and starts their spread, spin and swelling; the end of a coin's spin
 * calls FlyOut, which moves it home and destroys it. The rounds share _type and _resource, which
 * Burst reads as it runs.
 */
#include "game/Components/Animations/MoneyAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/system/Random.h"
#include "engine/tween/Tweens.h"
#include "game/Components/Animations/AnimationTargets.h"

namespace Orvelle::Components::Animations
{

namespace
{
// Where each of the six coins of a burst spreads to (sign per axis) and how long each axis takes.
struct CoinSpread
{
    float x, y;
    float xSeconds, ySeconds;
};
// The longest spread, 0.3 s, is shorter than the 0.4 s spin. Keep it so, or a coin would still be
// spreading when FlyOut starts its own move. The last two coins get no x move, so their xSeconds
// is unused.
constexpr CoinSpread Spreads[6] = {
    {-1, -1, 0.25f, 0.2f}, {+1, -1, 0.3f, 0.25f}, {+1, +1, 0.25f, 0.3f},
    {-1, +1, 0.2f, 0.3f},  {0, -1, 0.0f, 0.25f},  {0, +1, 0.0f, 0.25f},
};
} // namespace

MoneyAnimation::MoneyAnimation() : MoneyAnimation(Settings{}) {}

MoneyAnimation::MoneyAnimation(Settings settings)
    : _targetPosition(settings.targetPosition), _diamondPosition(settings.diamondPosition),
      _startPosition(settings.startPosition), _coinTemplate(std::move(settings.coinTemplate)),
      _resources(std::move(settings.resources)), _type(settings.type)
{
}

void MoneyAnimation::Awake()
{
    _resource =
        FlyingResource::Find(_resources, AnimationTargets::ActiveFarmCoin(GetGameObject()->GetWorld()));
}

void MoneyAnimation::StartAnimation(FlyingType type)
{
    _type = type;
    StartAnimation();
}

void MoneyAnimation::StartAnimation()
{
    StartRoutine(CoinRoutine());
    _onStartAnimation.Emit();
}

Engine::Routine MoneyAnimation::CoinRoutine()
{
    co_await Engine::Wait(0.2);
    Burst();
    co_await Engine::Wait(0.1);
    Burst();
    co_await Engine::Wait(0.1);
    Burst();
}

void MoneyAnimation::Burst()
{
    Engine::World& world = GetGameObject()->GetWorld();
    // A kind without an entry keeps the look held so far, at first the farm's coin from Awake.
    if (const FlyingResource* found = FlyingResource::Find(_resources, _type))
        _resource = found;
    // Handed on as a Ref, so that FlyOut can check again whether the target still exists.
    const Engine::Ref<Engine::GameObject> home =
        _type == FlyingType::Diamond ? _diamondPosition : _targetPosition;
    const Engine::Vec2 start =
        _startPosition ? _startPosition->GetTransform().Position() : GetTransform().Position();
    for (const CoinSpread& spread : Spreads)
    {
        Engine::GameObject* coin = world.Instantiate(_coinTemplate, &GetTransform());
        if (!coin)
            return; // an unknown template is logged once by the world
        coin->GetTransform().SetPosition(start);
        const float scaleX = _resource ? _resource->ScaleX() : coin->GetTransform().LocalScale().x;
        if (_resource)
        {
            coin->GetTransform().SetLocalScale({_resource->ScaleX(), _resource->ScaleY()});
            AnimationTargets::SetPicture(*coin, _resource->Picture());
        }

        if (spread.x != 0)
            Engine::Tweens::MoveX(coin, spread.x * static_cast<float>(Engine::Random::Range(40, 120)),
                                  spread.xSeconds)
                .SetRelative()
                .SetEase(Engine::Ease::Linear);
        Engine::Tweens::MoveY(coin, spread.y * static_cast<float>(Engine::Random::Range(40, 120)),
                              spread.ySeconds)
            .SetRelative()
            .SetEase(Engine::Ease::Linear);

        // Two turns of 0.2 s each; their end is the signal for the flight home.
        Engine::Tweens::Rotate(coin, 360.0f, 0.2f)
            .SetRelative()
            .SetLoops(2, Engine::LoopType::Restart)
            .SetEase(Engine::Ease::Linear)
            .OnComplete([coin, scaleX, home] { FlyOut(coin, scaleX, home); });
        // Swells and returns within the same 0.4 s, so FlyOut grows the coin from its normal size:
        // a scale of 0.5 goes to 1.0, back to 0.5, then to 0.75.
        Engine::Tweens::Scale(coin, 2.0f * scaleX, 0.2f)
            .SetLoops(2, Engine::LoopType::Yoyo)
            .SetEase(Engine::Ease::Linear);
        if (Engine::IColored* colored = AnimationTargets::Colored(*coin))
            Engine::Tweens::Fade(colored, 0.8f, 0.4f).SetEase(Engine::Ease::Linear);
    }
}

void MoneyAnimation::FlyOut(Engine::GameObject* coin, float scaleX,
                            const Engine::Ref<Engine::GameObject>& home)
{
    // Called from the coin's own tween, which dies with it: the coin is alive here.
    Engine::Tweens::Scale(coin, 1.5f * scaleX, 0.4f).SetEase(Engine::Ease::Linear);
    if (Engine::IColored* colored = AnimationTargets::Colored(*coin))
        Engine::Tweens::Fade(colored, 1.0f, 0.2f).SetEase(Engine::Ease::Linear);
    // Without a target the coin stays where it is, but the move still runs because its completion
    // destroys the coin.
    const Engine::Vec2 to = home ? home->GetTransform().Position() : coin->GetTransform().Position();
    // The longest of the three tweens here, so the scale and fade are finished before the coin
    // goes.
    Engine::Tweens::Move(coin, to, 0.5f)
        .SetEase(Engine::Ease::InCubic)
        .OnComplete([coin] { coin->GetWorld().Destroy(coin); });
}

} // namespace Orvelle::Components::Animations
