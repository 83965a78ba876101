/*
 * Turns the moving, facing and drag flags into what the animal shows on each Update. The walk
 * frame comes from a clock that runs while it moves; facing and drag are applied when they differ
 * from what was last drawn.
 */
#include "game/Components/Animals/AnimalAnimationComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace Orvelle::Components::Animals
{

bool AnimalAnimationComponent::GetBool(const std::string& key) const
{
    // A flag that was never set reads as false and is not added to the map.
    auto it = _flags.find(key);
    return it != _flags.end() && it->second;
}

void AnimalAnimationComponent::Update()
{
    const bool moving = GetBool(MovingKey);
    const bool left = GetBool(LeftSideKey);
    const bool drag = GetBool(DragKey);
    int frame = 0;
    if (moving && _settings.walkFrames.size() > 1)
    {
        _clock += GetGameObject()->GetWorld().DeltaTime();
        // At 6 frames per second with two pictures, 0.5 seconds gives 3, so frame 1.
        frame = static_cast<int>(_clock * _settings.framesPerSecond) %
                static_cast<int>(_settings.walkFrames.size());
    }
    else
    {
        // The next walk starts again from the first picture.
        _clock = 0.0f;
    }
    if (auto* body = _settings.body.Get(); body && static_cast<size_t>(frame) < _settings.walkFrames.size())
        if (const auto& picture = _settings.walkFrames[static_cast<size_t>(frame)];
            !(body->GetSprite() == picture))
            body->SetSprite(picture);
    _frame = frame;
    if (left != _drawnLeft)
    {
        // The pictures are drawn facing right.
        for (const auto& renderer : _settings.mirrored)
            if (auto* r = renderer.Get())
                r->SetFlipX(left);
        if (auto* visual = _settings.visual.Get())
            for (Engine::Transform* child : visual->GetTransform().Children())
            {
                const Engine::Vec2 p = child->LocalPosition();
                // Negating works once per change of side; repeated every frame, it would throw the
                // children back and forth.
                child->SetLocalPosition({-p.x, p.y});
            }
        _drawnLeft = left;
    }
    if (drag != _drawnDrag)
    {
        if (auto* visual = _settings.visual.Get())
        {
            const float s = drag ? _settings.dragScale : 1.0f;
            // This replaces the visual's scale, so letting go returns it to 1.
            visual->GetTransform().SetLocalScale({s, s});
        }
        _drawnDrag = drag;
    }
}

} // namespace Orvelle::Components::Animals
