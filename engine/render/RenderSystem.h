// Draws a frame (the World's Draw step): clears to the main camera's background, draws every enabled sprite
// and world text sorted by layer, order in layer and creation, batched by texture, then the overlays (the
// interface) in the order they were added. Without a renderer (headless) it draws nothing.
// On a window wider than the portrait game the world and the overlays are drawn in the game's column and the
// side art fills the bands beside it (tiled outwards from the column, mirrored on the left).
// The renderer belongs to the backend; this system only borrows it.
#pragma once

#include "engine/core/ISystem.h"
#include "engine/render/IOverlay.h"

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

namespace Orvelle::Engine
{

class TextureTwins;

class RenderSystem : public ISystem
{
public:
    explicit RenderSystem(SDL_Renderer* renderer);
    ~RenderSystem() override;

    void Draw(World& world) override;
    void AddOverlay(IOverlay* overlay) { _overlays.push_back(overlay); }
    void RemoveOverlay(IOverlay* overlay) { std::erase(_overlays, overlay); }

    SDL_Renderer* Renderer() const { return _renderer; }
    // The game's column in the output (pixels, y down) and the picture for the bands beside it.
    void SetGameArea(const SDL_Rect& area, int outputWidth);
    void SetSideArt(std::string name) { _sideArt = std::move(name); }
    ArtLibrary& Art() { return *_art; }
    FontLibrary& Fonts() { return *_fonts; }
    // Draw calls of the last frame (batches handed to SDL).
    int LastDrawCalls() const { return _lastDrawCalls; }
    // Of those, the calls for the world (sprites and world text), before the interface.
    int LastWorldDrawCalls() const { return _lastWorldDrawCalls; }
    // Whether the next frames' pixels are wanted (on by default). Without, a frame is walked as if drawn,
    // every picture asked for at its size so that the pictures settle as they would on screen, but
    // nothing is cleared, copied or blended: for offscreen runs between the frames they write out.
    void SetPixelsWanted(bool wanted) { _pixelsWanted = wanted; }
    bool PixelsWanted() const { return _pixelsWanted; }
    // The textures' twins for the ways they are copied (on the software renderer).
    const TextureTwins& Twins() const { return *_twins; }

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
    void DrawSides();
    SDL_Renderer* _renderer;
    std::unique_ptr<TextureTwins> _twins; // before the batch that uses them
    std::unique_ptr<ArtLibrary> _art;
    std::unique_ptr<FontLibrary> _fonts;
    std::unique_ptr<DrawBatch> _batch;
    std::vector<IOverlay*> _overlays;
    std::vector<Item> _items;
    int _lastDrawCalls = 0;
    SDL_Rect _area{0, 0, 0, 0};
    int _outputWidth = 0;
    std::string _sideArt;
    int _lastWorldDrawCalls = 0;
    bool _pixelsWanted = true;
};

} // namespace Orvelle::Engine
