/*
 * Plays a one-shot mark: from Start it rises, optionally scales and fades out, all over the same
 * duration, and then removes its own object.
 */
#include "game/Components/Animals/RisingMarkComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace Orvelle::Components::Animals
{

void RisingMarkComponent::Start()
{
    Engine::GameObject* object = GetGameObject();
    Engine::Transform& transform = object->GetTransform();
    Engine::Tweens::Move(object, transform.Position() + Engine::Vec2{0.0f, _settings.rise},
                         _settings.duration)
        .SetEase(Engine::Ease::OutQuad);
    // A factor of 1 would leave the scale as it is, so no tween is made; 1.5 ends at one and a
    // half times the starting scale.
    if (_settings.grow != 1.0f)
        Engine::Tweens::Scale(object, transform.LocalScale() * _settings.grow, _settings.duration);
    for (auto* renderer : object->GetComponentsInChildren<Engine::SpriteRenderer>())
        Engine::Tweens::Fade(renderer, 0.0f, _settings.duration).SetEase(Engine::Ease::InQuad);
    Engine::Ref<Engine::GameObject> handle(object);
    // Runs as long as the tweens, so the object goes once the fade is over.
    Engine::Tweens::Delay(object, _settings.duration,
                          [handle]
                          {
                              if (auto* o = handle.Get())
                                  o->GetWorld().Destroy(o);
                          });
}

} // namespace Orvelle::Components::Animals
