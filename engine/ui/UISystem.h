// The interface's part of the frame: before input, every canvas is laid out top-down (anchors followed,
// rows arranged, tints advanced); after the world is drawn, canvases are drawn in sort order, each one
// depth-first in sibling order; and it answers the event system's raycasts with the topmost raycast target.
#pragma once

#include "engine/core/ISystem.h"
#include "engine/input/IRaycaster.h"
#include "engine/render/IOverlay.h"

#include <cstddef>
#include <vector>

namespace Orvelle::Engine
{

class Canvas;
class Graphic;

class UISystem : public ISystem, public IOverlay, public IRaycaster
{
public:
    void PreFrame(World& world) override;
    void Draw(World& world) override {}
    void DrawOverlay(DrawContext& context) override;
    GameObject* Raycast(Vec2 screenPoint) override;
    bool IsInterface() const override { return true; }
    // While frozen, the raycast targets are listed once, topmost first, and every ray runs down that list.
    void Freeze(bool frozen) override;

    // Lays out every canvas now (tests, and before a raycast that follows a change in the same frame).
    static void LayoutAll(float dt = 0);
    // The graphic a raycast would hit.
    static Graphic* RaycastGraphic(Vec2 screenPoint);

private:
    struct CanvasTargets
    {
        Canvas* canvas = nullptr;
        size_t end = 0; // its targets are _targets[previous end, end)
    };
    Graphic* RaycastFrozen(Vec2 screenPoint);
    bool _frozen = false;
    bool _listed = false;
    std::vector<CanvasTargets> _canvases;
    std::vector<Graphic*> _targets;
};

} // namespace Orvelle::Engine
