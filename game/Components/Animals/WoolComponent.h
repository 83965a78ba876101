// A sheep's wool in four stages by its produce gauge, drawn for the side it faces; above the field while
// the sheep is held.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/Components/Animals/Sides.h"

#include <vector>

namespace Orvelle::Engine
{
class SpriteRenderer;
}

namespace Orvelle::Components::Animals
{

class DragComponent;

class WoolComponent : public Engine::Component
{
public:
    struct Settings
    {
        Engine::Ref<Engine::SpriteRenderer> renderer;
        std::vector<Engine::Sprite> leftSide;  // stages 0..3
        std::vector<Engine::Sprite> rightSide; // stages 0..3
    };

    WoolComponent() = default;
    explicit WoolComponent(Settings settings) : _settings(std::move(settings)) {}

    void SetStage(int volume);
    void SetLeftSide() { _side = Sides::Left; }
    void SetRightSide() { _side = Sides::Right; }
    int Stage() const { return _stage; }
    Sides Side() const { return _side; }

    // 0 up to 300, 1 up to 499, 2 up to 799, 3 from 800.
    static int StageOf(int volume);

protected:
    void Start() override;
    void Update() override;

private:
    Settings _settings;
    Sides _side = Sides::Left;
    int _stage = 0;
    Engine::Ref<DragComponent> _dragComponent;
};

} // namespace Orvelle::Components::Animals
