// Draws a frame (the World's Draw step): clears to the main camera's background, draws every enabled sprite
// and world text sorted by layer, order in layer and creation, batched by texture, then the overlays (the
// interface) in the order they were added. Without a renderer (headless) it draws nothing.
// The renderer belongs to the backend; this system only borrows it.
#pragma once

#include "engine/core/ISystem.h"
#include "engine/render/IOverlay.h"

#include <memory>
#include <vector>

namespace Orvelle::Engine
{

class RenderSystem : public ISystem
{
public:
    explicit RenderSystem(SDL_Renderer* renderer);
    ~RenderSystem() override;

    void Draw(World& world) override;
    void AddOverlay(IOverlay* overlay) { _overlays.push_back(overlay); }
    void RemoveOverlay(IOverlay* overlay) { std::erase(_overlays, overlay); }

    SDL_Renderer* Renderer() const { return _renderer; }
    ArtLibrary& Art() { return *_art; }
    FontLibrary& Fonts() { return *_fonts; }
    // Draw calls of the last frame (batches handed to SDL).
    int LastDrawCalls() const { return _lastDrawCalls; }
    // Of those, the calls for the world (sprites and world text), before the interface.
    int LastWorldDrawCalls() const { return _lastWorldDrawCalls; }

private:
    struct Item
    {
        int layer;
        int order;
        uint64_t sequence;
        void* object;
        bool text;
    };
    void DrawWorld(DrawContext& context);
    SDL_Renderer* _renderer;
    std::unique_ptr<ArtLibrary> _art;
    std::unique_ptr<FontLibrary> _fonts;
    std::unique_ptr<DrawBatch> _batch;
    std::vector<IOverlay*> _overlays;
    std::vector<Item> _items;
    int _lastDrawCalls = 0;
    int _lastWorldDrawCalls = 0;
};

} // namespace Orvelle::Engine
