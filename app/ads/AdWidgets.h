// Small builders for the house advertisement and the purchase dialog: a rectangle under a parent, a picture
// or a plain colour on it, a text in it, and an over-everything canvas kept across scene loads.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/TextLayout.h"

#include <string>

namespace Orvelle::Engine
{
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
class World;
} // namespace Orvelle::Engine

namespace Orvelle::App
{

class AdWidgets
{
public:
    // A root object with a canvas at this sort order, kept when another scene loads.
    static Engine::GameObject* OverlayRoot(Engine::World& world, const std::string& name, int sortOrder);
    // A rectangle anchored at one point of its parent, its centre at position from that point.
    static Engine::RectTransform* Rect(Engine::World& world, const std::string& name,
                                       Engine::Transform* parent, Engine::Vec2 anchor, Engine::Vec2 position,
                                       Engine::Vec2 size);
    // A rectangle that fills its parent.
    static Engine::RectTransform* Fill(Engine::World& world, const std::string& name,
                                       Engine::Transform* parent);
    // A picture ("engine/ads/close"), or a plain colour when picture is empty.
    static Engine::Image* Picture(Engine::RectTransform* rect, const std::string& picture,
                                  Engine::Color color = Engine::Color::White());
    static Engine::Text* Label(Engine::RectTransform* rect, const std::string& text, float size,
                               Engine::Color color, bool bold = false,
                               Engine::TextAlign align = Engine::TextAlign::MiddleCenter);
};

} // namespace Orvelle::App
