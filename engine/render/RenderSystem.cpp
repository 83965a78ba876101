/*
 * Turns the world and the overlays into one frame of textured quads. Draw decides whether the
 * frame is painted or walked dry, prepares the viewport, then runs DrawWorld and the overlays
 * through one shared batch, with a flush between the two. DrawWorld collects sprites and texts
 * into _items, sorts them and hands them on back to front. The draw count kept from one frame
 * decides whether the next needs a dry pass first.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/GameObject.h"
#include "engine/render/ArtLibrary.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextPainter.h"
#include "engine/render/TextureTwins.h"
#include "engine/render/WorldText.h"

#include <algorithm>
#include <cmath>

namespace Orvelle::Engine
{

namespace
{
// Clamping comes before the narrowing, so a channel outside 0..1 cannot wrap: 0.5 gives 128 and
// 1.2 gives 255.
Uint8 Byte(float v)
{
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
} // namespace

RenderSystem::RenderSystem(SDL_Renderer* renderer)
    : _renderer(renderer), _twins(std::make_unique<TextureTwins>(renderer)),
      _art(std::make_unique<ArtLibrary>(renderer)), _fonts(std::make_unique<FontLibrary>(renderer)),
      _batch(std::make_unique<DrawBatch>(renderer, _twins.get()))
{
    // The batch knows whether the renderer is a software one, so this waits until both objects
    // exist.
    _art->SetExactSizes(_batch->Software());
}

// Defined here because the header only forward-declares TextureTwins, and unique_ptr needs the
// complete type to delete it.
RenderSystem::~RenderSystem() = default;

void RenderSystem::Draw(World& world)
{
    if (!_renderer)
        return;
    Camera* camera = Camera::Main();
    // The first frame that draws after frames that drew nothing (a start, a scene coming up) asks for most
    // of its pictures at once. A graphics driver finishes what was drawn so far each time a picture goes up
    // to a texture already drawn from, so such a frame is first walked dry: every picture is rasterised and
    // sent up before anything is drawn. The software renderer has no such cost.
    if (_pixelsWanted && _lastDrawCalls == 0 && !_batch->Software())
    {
        _batch->SetDry(true);
        DrawContext context{_renderer, _art.get(), _fonts.get(), _batch.get()};
        if (camera)
            DrawWorld(context);
        for (IOverlay* overlay : _overlays)
            overlay->DrawOverlay(context);
        // Empties the batch while it is still dry, so nothing queued by this pass carries over
        // into the real one.
        _batch->Flush();
    }
    // A frame nobody sees is walked all the same, dry: the pictures are asked for, nothing is drawn.
    _batch->SetDry(!_pixelsWanted);
    if (_pixelsWanted)
    {
        // Without a camera the frame is cleared to black and the overlays are still drawn.
        Color bg = camera ? camera->BackgroundColor() : Color::Black();
        SDL_SetRenderDrawColor(_renderer, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
        SDL_RenderClear(_renderer);
        // The area starts as all zeros, so until SetGameArea is called the whole output is used
        // and no bands are drawn.
        const bool boxed = _area.w > 0 && _area.w < _outputWidth;
        // The previous frame may have left the viewport on the game's column; the bands lie
        // outside it, so the full output is restored first.
        SDL_RenderSetViewport(_renderer, nullptr);
        if (boxed)
        {
            DrawSides();
            // From here on, (0,0) is the column's top-left corner, for the world and the overlays
            // alike.
            SDL_RenderSetViewport(_renderer, &_area);
        }
    }
    // Reset after the dry pass, so the counts cover this walk alone.
    _batch->ResetStats();
    _art->NextFrame();
    _twins->NextFrame();
    DrawContext context{_renderer, _art.get(), _fonts.get(), _batch.get()};
    if (camera)
        DrawWorld(context);
    _batch->Flush();
    // The counter is not reset before the overlays, so this value is a part of _lastDrawCalls.
    _lastWorldDrawCalls = _batch->DrawCalls();
    for (IOverlay* overlay : _overlays)
        overlay->DrawOverlay(context);
    _batch->Flush();
    _lastDrawCalls = _batch->DrawCalls();
    _batch->SetDry(false);
}

void RenderSystem::SetGameArea(const SDL_Rect& area, int outputWidth)
{
    _area = area;
    _outputWidth = outputWidth;
}

// Needs the viewport on the whole output, since the tiles are placed in output pixels.
void RenderSystem::DrawSides()
{
    if (_sideArt.empty())
        return;
    const Vec2 natural = ArtLibrary::NaturalSize(_sideArt);
    const int height = _area.h;
    // Fits the picture to the column's height and keeps its proportions: 200x400 at height 1000
    // becomes 500 wide. The minimum of 1 also matters to the loops below, which would not end with
    // a step of 0.
    const int width = std::max(
        1, static_cast<int>(std::lround(static_cast<float>(height) * natural.x / std::max(natural.y, 1.0f))));
    // Whole pixels, the left band's picture mirrored in the texture itself: plain copies (a tile crossing
    // the window's edge is cut, not scaled), never a temporary surface.
    auto copy = [&](const ArtLibrary::Picture& p, int x)
    {
        int tw = 0, th = 0;
        SDL_QueryTexture(p.texture, nullptr, nullptr, &tw, &th);
        // Both edges are rounded and then subtracted: 0.25 to 0.75 of a 512 pixel texture is 128
        // to 384, so 256 wide.
        const int sx = static_cast<int>(std::lround(p.u0 * tw)),
                  sy = static_cast<int>(std::lround(p.v0 * th));
        const SDL_Rect from{sx, sy, static_cast<int>(std::lround(p.u1 * tw)) - sx,
                            static_cast<int>(std::lround(p.v1 * th)) - sy};
        const SDL_Rect to{x, _area.y, width, height};
        SDL_RenderCopy(_renderer, p.texture, &from, &to);
    };
    // Tiles start at the column's edges and run outwards; the left band's are mirrored.
    const ArtLibrary::Picture right =
        _art->Find(_sideArt, static_cast<float>(width), static_cast<float>(height));
    // With the column at 600, 540 wide, an output of 1740 and tiles of 500, the right band gets
    // tiles at 1140 and 1640, the left at 100 and -400.
    for (int x = _area.x + _area.w; x < _outputWidth; x += width)
        copy(right, x);
    const ArtLibrary::Picture left =
        _art->Find(_sideArt, static_cast<float>(width), static_cast<float>(height), true);
    for (int x = _area.x; x > 0; x -= width)
        copy(left, x - width);
}

// Reads the main camera without a null check: call it only when there is one, as Draw does.
void RenderSystem::DrawWorld(DrawContext& context)
{
    Camera* camera = Camera::Main();
    _items.clear();
    for (SpriteRenderer* s : SpriteRenderer::AllEnabled())
        if (s->GetGameObject()->ActiveInHierarchy() && s->GetSprite())
            _items.push_back({s->SortingLayerIndex(), s->SortingOrder(), s->Sequence(), s, false});
    for (WorldText* t : WorldText::AllEnabled())
        if (t->GetGameObject()->ActiveInHierarchy() && !t->Text().empty())
            _items.push_back({t->SortingLayerIndex(), t->SortingOrder(), t->Sequence(), t, true});
    // std::sort may reorder equal items, so the sequence is what keeps overlapping sprites of one
    // layer and order from swapping between frames.
    std::sort(_items.begin(), _items.end(),
              [](const Item& a, const Item& b)
              {
                  if (a.layer != b.layer)
                      return a.layer < b.layer;
                  if (a.order != b.order)
                      return a.order < b.order;
                  return a.sequence < b.sequence;
              });

    float ppu = camera->PixelsPerUnit();
    Rect view = camera->ViewRect();
    for (const Item& item : _items)
    {
        if (!item.text)
        {
            auto* s = static_cast<SpriteRenderer*>(item.object);
            const Transform& t = s->GetTransform();
            Vec2 pos = t.Position();
            Vec2 scale = t.LossyScale();
            float rot = t.Rotation() * Deg2Rad;
            Vec2 half = Vec2::Scale(s->LocalSize(), scale) * 0.5f;
            // The sum of the half sides is at least the half diagonal, so the test holds for any
            // rotation: halves 3 and 4 give 7, while the corners are 5 away. It may keep a sprite
            // just off screen but does not drop a visible one.
            float reach = std::fabs(half.x) + std::fabs(half.y);
            if (pos.x + reach < view.x || pos.x - reach > view.x + view.width || pos.y + reach < view.y ||
                pos.y - reach > view.y + view.height)
                continue; // off screen
            float c = std::cos(rot), sn = std::sin(rot);
            Vec2 corners[4];
            // A negative scale makes a half negative, which swaps the corners and so mirrors the
            // picture; the pixel size below takes absolute values.
            const Vec2 local[4] = {
                {-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
            for (int i = 0; i < 4; ++i)
            {
                Vec2 w{pos.x + local[i].x * c - local[i].y * sn, pos.y + local[i].x * sn + local[i].y * c};
                corners[i] = camera->WorldToScreenPoint(w);
            }
            float pw = std::fabs(half.x) * 2 * ppu, ph = std::fabs(half.y) * 2 * ppu;
            auto& cache = s->DrawCache();
            const bool flipX = s->FlipX(), flipY = s->FlipY();
            // Everything the lookup depends on is compared. An unsettled entry is asked for again
            // each time the sprite is drawn, until Find reports it settled.
            if (!cache.settled || cache.library != context.art->Id() || cache.width != pw ||
                cache.height != ph || cache.flipX != flipX || cache.flipY != flipY ||
                cache.name != s->GetSprite().name)
            {
                cache.library = context.art->Id();
                cache.width = pw;
                cache.height = ph;
                cache.flipX = flipX;
                cache.flipY = flipY;
                cache.name = s->GetSprite().name;
                // The texture is mirrored itself: no renderer is asked for a mirrored copy.
                const ArtLibrary::Picture picture =
                    context.art->Find(cache.name, pw, ph, flipX, flipY, &cache.settled);
                cache.texture = picture.texture;
                cache.u0 = picture.u0;
                cache.v0 = picture.v0;
                cache.u1 = picture.u1;
                cache.v1 = picture.v1;
            }
            auto* texture = static_cast<SDL_Texture*>(cache.texture);
            context.batch->Quad(texture, corners, cache.u0, cache.v0, cache.u1, cache.v1, s->GetColor());
        }
        else
        {
            auto* w = static_cast<WorldText*>(item.object);
            const Transform& t = w->GetTransform();
            Vec2 scale = t.LossyScale();
            float pixelScale = ppu * std::fabs(scale.y);
            const TextLines& lines = w->Lines(pixelScale);
            // Layout y runs down and the object's y runs up, hence the minus sign.
            auto toScreen = [&](Vec2 p) { return camera->WorldToScreenPoint(t.TransformPoint({p.x, -p.y})); };
            TextPainter::Paint(context, lines, pixelScale, 1.0f, toScreen, w->OutlineWidth(),
                               w->OutlineColor());
        }
    }
}

} // namespace Orvelle::Engine
