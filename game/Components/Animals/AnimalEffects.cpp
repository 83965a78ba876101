/*
 * Creates effects and marks from named templates, all through Make, which sets position and scale.
 * Spawn and SpawnAll take templates from the entry list, while SpawnMark is given one directly.
 */
#include "game/Components/Animals/AnimalEffects.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/system/Random.h"
#include "game/Utils/SpawnUtils.h"

namespace Orvelle::Components::Animals
{

Engine::GameObject* AnimalEffects::Make(const std::string& templateName, float height, bool offset)
{
    Engine::Vec2 at = GetTransform().Position() + Engine::Vec2{0.0f, height};
    if (offset)
        at.x += Engine::Random::Range(-0.2f, 0.2f);
    Engine::GameObject* made = Utils::SpawnUtils::Spawn(GetGameObject()->GetWorld(), templateName, at);
    // The animal's world scale replaces the template's own, so effects match the animal's size.
    if (made)
        made->GetTransform().SetLocalScale(GetTransform().LossyScale());
    return made;
}

Engine::GameObject* AnimalEffects::Spawn(const std::string& id)
{
    for (const auto& entry : _entries)
        if (entry.id == id)
            return Make(entry.templateName, 0.0f, false);
    return nullptr;
}

void AnimalEffects::SpawnAll()
{
    for (const auto& entry : _entries)
        Make(entry.templateName, 0.0f, false);
}

Engine::GameObject* AnimalEffects::SpawnMark(const std::string& templateName)
{
    // With height 0.7, an animal at (2, 1) gets its mark at y 1.7 and x between 1.8 and 2.2.
    return Make(templateName, _markHeight, true);
}

} // namespace Orvelle::Components::Animals
