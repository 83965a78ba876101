// The animal's walk: two frames while it moves, one while it stands, every picture mirrored to the side it
// faces; a held animal is drawn a little larger. Driven by the flags "is-moving", "is-left-side" and "drag".
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <map>
#include <string>
#include <vector>

namespace Orvelle::Engine
{
class SpriteRenderer;
}

namespace Orvelle::Components::Animals
{

class AnimalAnimationComponent : public Engine::Component
{
public:
    static constexpr const char* MovingKey = "is-moving";
    static constexpr const char* LeftSideKey = "is-left-side";
    static constexpr const char* DragKey = "drag";

    struct Settings
    {
        Engine::Ref<Engine::SpriteRenderer> body;
        std::vector<Engine::Sprite> walkFrames;                    // [0] is also the standing picture
        std::vector<Engine::Ref<Engine::SpriteRenderer>> mirrored; // pictures flipped with the facing
        Engine::Ref<Engine::GameObject> visual;                    // scaled while held
        float framesPerSecond = 6.0f;
        float dragScale = 1.12f;
    };

    AnimalAnimationComponent() = default;
    explicit AnimalAnimationComponent(Settings settings) : _settings(std::move(settings)) {}

    void SetBool(const std::string& key, bool value) { _flags[key] = value; }
    bool GetBool(const std::string& key) const;
    int Frame() const { return _frame; }

protected:
    void Update() override;

private:
    Settings _settings;
    std::map<std::string, bool> _flags;
    float _clock = 0.0f;
    int _frame = 0;
    bool _drawnLeft = false;
    bool _drawnDrag = false;
};

} // namespace Orvelle::Components::Animals
