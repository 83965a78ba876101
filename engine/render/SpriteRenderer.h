// Draws a picture at its object's place in the world: centred on the object, natural size / pixels per unit
// times the object's scale, rotated with it, tinted by a colour (opacity in its alpha), optionally mirrored.
// Sorted by sorting layer (in the configured order), then order in layer, then creation.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "engine/tween/IColored.h"

#include <string>
#include <vector>

namespace Orvelle::Engine
{

class SpriteRenderer : public Component, public IColored
{
public:
    static const std::vector<SpriteRenderer*>& AllEnabled();

    const Sprite& GetSprite() const { return _sprite; }
    // Copied into the picture's name in place: a walk cycle's frames reuse its room.
    void SetSprite(const Sprite& sprite)
    {
        _sprite.name.assign(sprite.name);
        _sprite.pixelsPerUnit = sprite.pixelsPerUnit;
    }
    Color GetColor() const override { return _color; }
    void SetColor(Color color) override { _color = color; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    const std::string& SortingLayerName() const { return _sortingLayer; }
    void SetSortingLayerName(std::string name);
    int SortingLayerIndex() const;
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // Draws the picture stretched to this size in world units instead of its natural size (0,0 = natural).
    void SetSize(Vec2 size) { _size = size; }
    // Size in world units before the object's scale.
    Vec2 LocalSize() const;
    // The world rectangle the picture covers (axis-aligned around a rotated picture).
    Rect Bounds() const;
    // The creation sequence, the last tie-break of the drawing order.
    uint64_t Sequence() const { return _sequence; }

    // The drawing pass keeps the texture it last used here, so an unchanged sprite costs no lookup.
    struct TextureCache
    {
        uint64_t library = 0;
        std::string name;
        float width = -1, height = -1;
        bool flipX = false, flipY = false;
        bool settled = false; // false: a stand-in until the size's own texture is made
        void* texture = nullptr;
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1; // the picture's part of the texture
    };
    TextureCache& DrawCache() const { return _drawCache; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Sprite _sprite;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
    std::string _sortingLayer = "Default";
    mutable int _sortingLayerIndex = 0;
    mutable unsigned _layerVersion = 0;
    int _sortingOrder = 0;
    Vec2 _size{};
    mutable TextureCache _drawCache;
    uint64_t _sequence = NextSequence();
    static uint64_t NextSequence();
};

} // namespace Orvelle::Engine
