/*
 * Keeps the list of enabled sprites that the drawing pass walks, and works out each sprite's layer
 * position and size. Enabling and disabling edit the list; layer positions are cached until the
 * configured order changes.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <cmath>

namespace Orvelle::Engine
{

namespace
{
std::vector<SpriteRenderer*>& Registry()
{
    static std::vector<SpriteRenderer*> all;
    return all;
}
} // namespace

uint64_t SpriteRenderer::NextSequence()
{
    static uint64_t next = 0;
    return ++next;
}

const std::vector<SpriteRenderer*>& SpriteRenderer::AllEnabled()
{
    return Registry();
}

void SpriteRenderer::OnEnable()
{
    Registry().push_back(this);
}
void SpriteRenderer::OnDisable()
{
    std::erase(Registry(), this);
}

void SpriteRenderer::SetSortingLayerName(std::string name)
{
    _sortingLayer = std::move(name);
    // Layer versions start at 1, so 0 forces a new lookup on the next SortingLayerIndex.
    _layerVersion = 0;
}

int SpriteRenderer::SortingLayerIndex() const
{
    if (_layerVersion != SortingLayers::Version())
    {
        _sortingLayerIndex = SortingLayers::IndexOf(_sortingLayer);
        _layerVersion = SortingLayers::Version();
    }
    return _sortingLayerIndex;
}

Vec2 SpriteRenderer::LocalSize() const
{
    // One non-zero side is enough to replace the natural size: (2,0) gives a height of 0, not a
    // proportional one.
    if (_size.x != 0 || _size.y != 0)
        return _size;
    if (!_sprite)
        return {};
    return ArtLibrary::NaturalSize(_sprite.name) / std::max(_sprite.pixelsPerUnit, 0.0001f);
}

Rect SpriteRenderer::Bounds() const
{
    const Transform& t = GetTransform();
    Vec2 half = LocalSize() * 0.5f;
    // Starts inside out, so the first corner sets all four limits.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (Vec2 corner :
         {Vec2{-half.x, -half.y}, Vec2{half.x, -half.y}, Vec2{half.x, half.y}, Vec2{-half.x, half.y}})
    {
        Vec2 p = t.TransformPoint(corner);
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace Orvelle::Engine
