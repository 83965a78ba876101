// The look of one kind of flying thing: its picture and the scale it flies at. Scenes hold a list of them; a
// component takes the first entry of its kind.
#pragma once

#include "engine/render/Sprite.h"
#include "game/Components/Animations/FlyingType.h"

#include <vector>

namespace Orvelle::Components::Animations
{

class FlyingResource
{
public:
    FlyingResource() = default;
    FlyingResource(Engine::Sprite picture, FlyingType type, float scaleX = 1.0f, float scaleY = 1.0f)
        : _picture(std::move(picture)), _type(type), _scaleX(scaleX), _scaleY(scaleY)
    {
    }

    const Engine::Sprite& Picture() const { return _picture; }
    FlyingType Type() const { return _type; }
    float ScaleX() const { return _scaleX; }
    float ScaleY() const { return _scaleY; }

    // The first entry of that kind, or nullptr. The pointer lives as long as the list is unchanged.
    static const FlyingResource* Find(const std::vector<FlyingResource>& resources, FlyingType type)
    {
        for (const FlyingResource& r : resources)
            if (r._type == type)
                return &r;
        return nullptr;
    }

private:
    Engine::Sprite _picture;
    FlyingType _type = FlyingType::SheepMoney;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
};

} // namespace Orvelle::Components::Animations
