/*
 * Throws two rounds of pieces outwards from a start point; each piece is destroyed by the end of
 * one of its own moves. StartAnimation starts a routine that calls Burst twice, and Burst works
 * out the look and the start position anew each time. The farm's coin is looked up only in Awake,
 * so that has to run before a burst can show it.
 */
#include "game/Components/Animations/BurstAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/system/Random.h"
#include "engine/tween/Tweens.h"
#include "game/Components/Animations/AnimationTargets.h"

namespace Orvelle::Components::Animations
{

namespace
{
// The six directions of a burst, one piece each.
constexpr Engine::Vec2 Directions[6] = {{-1, -1}, {+1, -1}, {+1, +1}, {-1, +1}, {0, -1}, {0, +1}};
} // namespace

BurstAnimation::BurstAnimation() : BurstAnimation(Settings{}) {}

BurstAnimation::BurstAnimation(Settings settings)
    : _startPosition(settings.startPosition), _pieceTemplate(std::move(settings.pieceTemplate)),
      _resources(std::move(settings.resources)), _randomMin(settings.randomMin),
      _randomMax(settings.randomMax), _duration(settings.duration), _type(settings.type)
{
}

void BurstAnimation::Awake()
{
    // Points into this component's own _resources, which nothing here changes after construction.
    _resource =
        FlyingResource::Find(_resources, AnimationTargets::ActiveFarmCoin(GetGameObject()->GetWorld()));
}

void BurstAnimation::StartAnimation(FlyingType type)
{
    // The kind is kept, so a later StartAnimation() without one uses it again.
    _type = type;
    StartAnimation();
}

void BurstAnimation::StartAnimation()
{
    StartRoutine(BurstRoutine());
    // Raised once the routine has been started, not when the pieces are gone.
    _onStartAnimation.Emit();
}

Engine::Routine BurstAnimation::BurstRoutine()
{
    Burst();
    co_await Engine::Wait(0.1);
    Burst();
}

void BurstAnimation::Burst()
{
    Engine::World& world = GetGameObject()->GetWorld();
    // Only stars and diamonds change the look; any money kind shows the coin of the farm on screen.
    const FlyingResource* resource = _resource;
    // A star or diamond without an entry in the list falls back to the coin's look.
    if (_type == FlyingType::Star || _type == FlyingType::Diamond)
        if (const FlyingResource* found = FlyingResource::Find(_resources, _type))
            resource = found;
    const Engine::Vec2 start =
        _startPosition ? _startPosition->GetTransform().Position() : GetTransform().Position();

    for (int i = 0; i < 6; ++i)
    {
        const Engine::Vec2 direction = Directions[i];
        Engine::GameObject* piece = world.Instantiate(_pieceTemplate, &GetTransform());
        if (!piece)
            return; // an unknown template is logged once by the world
        piece->GetTransform().SetPosition(start);
        // Without a look the piece keeps its template's scale, and the growth below is measured
        // from that.
        const float scaleX = resource ? resource->ScaleX() : piece->GetTransform().LocalScale().x;
        if (resource)
        {
            piece->GetTransform().SetLocalScale({resource->ScaleX(), resource->ScaleY()});
            AnimationTargets::SetPicture(*piece, resource->Picture());
        }

        auto destroy = [piece] { piece->GetWorld().Destroy(piece); };
        // Just one move carries the destroy call, so it runs once per piece. Pieces 4 and 5 have
        // no x move at all, so theirs has to be the y move.
        const bool endsOnX =
            i < 2; // the first two pieces end with their x move, the others with their y move
        if (direction.x != 0)
        {
            // With the default range a direction of -1 gives an offset from -60 to -199, added to
            // the start position by SetRelative.
            auto move = Engine::Tweens::MoveX(
                piece, direction.x * static_cast<float>(Engine::Random::Range(_randomMin, _randomMax)),
                _duration);
            move.SetRelative().SetEase(Engine::Ease::Linear);
            if (endsOnX)
                move.OnComplete(destroy);
        }
        auto moveY = Engine::Tweens::MoveY(
            piece, direction.y * static_cast<float>(Engine::Random::Range(_randomMin, _randomMax)),
            _duration);
        moveY.SetRelative().SetEase(Engine::Ease::Linear);
        if (!endsOnX)
            moveY.OnComplete(destroy);

        if (Engine::IColored* colored = AnimationTargets::Colored(*piece))
            Engine::Tweens::Fade(colored, 0.4f, _duration).SetEase(Engine::Ease::Linear);
        // The target is three times the piece's own scale: 0.5 grows to 1.5.
        Engine::Tweens::Scale(piece, 3.0f * scaleX, _duration)
            .SetLoops(2, Engine::LoopType::Yoyo)
            .SetEase(Engine::Ease::Linear);
    }
}

} // namespace Orvelle::Components::Animations
