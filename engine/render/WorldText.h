// Text placed in the world (labels over the field): its object's position is the anchor point that the
// alignment refers to, its size is in world units per line, and it sorts with the sprites.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/TextLayout.h"
#include "engine/tween/IColored.h"

#include <string>
#include <vector>

namespace Orvelle::Engine
{

class WorldText : public Component, public IColored
{
public:
    static const std::vector<WorldText*>& AllEnabled();

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    TextStyle& Style() { return _style; }
    const TextStyle& Style() const { return _style; }
    Color GetColor() const override { return _style.color; }
    void SetColor(Color color) override { _style.color = color; }
    const std::string& SortingLayerName() const { return _sortingLayer; }
    void SetSortingLayerName(std::string name) { _sortingLayer = std::move(name); }
    int SortingLayerIndex() const { return SortingLayers::IndexOf(_sortingLayer); }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    float OutlineWidth() const { return _outlineWidth; }
    // Outline width in world units (before the object's scale).
    void SetOutline(float width, Color color)
    {
        _outlineWidth = width;
        _outlineColor = color;
    }
    Color OutlineColor() const { return _outlineColor; }
    uint64_t Sequence() const { return _sequence; }
    // The layout at a pixel scale, kept until the text, its style or the scale change.
    const TextLines& Lines(float pixelScale) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _text;
    TextStyle _style{0.5f, Color::Black(), false, true, false, TextAlign::MiddleCenter};
    std::string _sortingLayer = "Default";
    int _sortingOrder = 0;
    float _outlineWidth = 0;
    Color _outlineColor = Color::Black();
    uint64_t _sequence;
    mutable TextLines _lines;
    mutable bool _linesValid = false;
    mutable std::string _linesText;
    mutable TextStyle _linesStyle;
    mutable float _linesScale = 0;

public:
    WorldText();
};

} // namespace Orvelle::Engine
