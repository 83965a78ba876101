// Drawing order by height on screen: lower animals are drawn over higher ones; the animal's further pictures
// (wool, horns, marks) just above its body.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Orvelle::Engine
{
class SpriteRenderer;
}

namespace Orvelle::Components::Animals
{

class UpdateDepthComponent : public Engine::Component
{
public:
    UpdateDepthComponent(Engine::SpriteRenderer* mainSprite, std::vector<Engine::SpriteRenderer*> sprites,
                         bool update);

    // order = integer part of (y * -100).
    static int OrderOf(float y);
    void UpdateDepth();

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Ref<Engine::SpriteRenderer> _mainSprite;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _sprites;
    bool _update;
};

} // namespace Orvelle::Components::Animals
