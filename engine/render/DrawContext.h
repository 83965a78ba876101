// What a drawing pass hands to whatever draws: the SDL renderer, the picture and font libraries, the batch.
// Lifetime: valid during one Draw call only; do not keep it.
#pragma once

#include "engine/render/ArtLibrary.h"
#include "engine/render/DrawBatch.h"
#include "engine/render/FontLibrary.h"

namespace Orvelle::Engine
{

struct DrawContext
{
    SDL_Renderer* renderer = nullptr;
    ArtLibrary* art = nullptr;
    FontLibrary* fonts = nullptr;
    DrawBatch* batch = nullptr;
};

} // namespace Orvelle::Engine
