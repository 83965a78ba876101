// A cow's horns in four stages by its produce gauge, the left or right picture by the side it faces.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace Orvelle::Engine
{
class SpriteRenderer;
}

namespace Orvelle::Components::Animals
{

class BrainComponent;

class HornControllerComponent : public Engine::Component
{
public:
    struct Settings
    {
        std::vector<Engine::Sprite> hornSprites; // stages 0..3
        Engine::Ref<Engine::SpriteRenderer> left;
        Engine::Ref<Engine::SpriteRenderer> right;
    };

    HornControllerComponent() = default;
    explicit HornControllerComponent(Settings settings) : _settings(std::move(settings)) {}

    void SetStage(int volume);
    int Stage() const { return _stage; }

protected:
    void Start() override;
    void Update() override;

private:
    Settings _settings;
    int _stage = -1;
    Engine::Ref<BrainComponent> _brainComponent;
};

} // namespace Orvelle::Components::Animals
