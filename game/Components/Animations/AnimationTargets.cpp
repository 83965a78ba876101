/*
 * Finds what an animation should act on by trying component types in a fixed order, so callers
 * need not know whether an object belongs to the interface or the field. The coin lookup reads the
 * session instead.
 */
#include "game/Components/Animations/AnimationTargets.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/Model/GameSession.h"

namespace Orvelle::Components::Animations
{

void AnimationTargets::SetPicture(Engine::GameObject& object, const Engine::Sprite& picture)
{
    if (auto* image = object.GetComponent<Engine::Image>())
        image->SetSprite(picture);
    else if (auto* sprite = object.GetComponent<Engine::SpriteRenderer>())
        sprite->SetSprite(picture);
}

Engine::IColored* AnimationTargets::Colored(Engine::GameObject& object)
{
    if (auto* graphic = object.GetComponent<Engine::Graphic>())
        return graphic;
    if (auto* sprite = object.GetComponent<Engine::SpriteRenderer>())
        return sprite;
    return object.GetComponent<Engine::CanvasGroup>();
}

FlyingType AnimationTargets::ActiveFarmCoin(Engine::World& world)
{
    const Model::GameSession* session = Model::GameSession::Find(world);
    // The cast needs farm and coin numbers to match: farm 1 gives ChickenMoney, and no session
    // gives 0, SheepMoney.
    return static_cast<FlyingType>(session ? static_cast<int>(session->ActiveFarm()) : 0);
}

} // namespace Orvelle::Components::Animations
