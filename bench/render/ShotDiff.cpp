// Compares two screenshots pixel by pixel: how many pixels differ by more than a tolerance (the largest
// difference of a colour channel), outside the rectangles masked off (animals that walk between the two
// pictures), and writes a picture of where they differ: the first screenshot in grey, differing pixels
// red, masked rectangles dark. Used to check that faster drawing still draws the same pictures.
// With --side, a part of both pictures side by side, three times enlarged, to look at the difference.
//   shot_diff A.png B.png [--tolerance N] [--mask X,Y,W,H]... [--out DIFF.png] [--side X,Y,W,H SIDE.png]
// Exit status 0 when no pixel outside the masks differs by more than the tolerance, 1 when some do.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
SDL_Surface* Load(const char* path)
{
    SDL_Surface* loaded = IMG_Load(path);
    if (!loaded)
        return nullptr;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return argb;
}

int Channel(Uint32 p, int shift)
{
    return static_cast<int>((p >> shift) & 0xff);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        std::fprintf(stderr,
                     "usage: shot_diff A.png B.png [--tolerance N] [--mask X,Y,W,H]... [--out DIFF.png]\n");
        return 2;
    }
    int tolerance = 8;
    std::vector<SDL_Rect> masks;
    std::string out, sidePath;
    SDL_Rect side{};
    for (int i = 3; i + 1 < argc; i += 2)
    {
        std::string option = argv[i];
        if (option == "--side" && i + 2 < argc &&
            std::sscanf(argv[i + 1], "%d,%d,%d,%d", &side.x, &side.y, &side.w, &side.h) == 4)
        {
            sidePath = argv[i + 2];
            ++i;
            continue;
        }
        if (option == "--tolerance")
            tolerance = std::atoi(argv[i + 1]);
        else if (option == "--out")
            out = argv[i + 1];
        else if (option == "--mask")
        {
            SDL_Rect r{};
            if (std::sscanf(argv[i + 1], "%d,%d,%d,%d", &r.x, &r.y, &r.w, &r.h) == 4)
                masks.push_back(r);
        }
    }
    SDL_Surface* a = Load(argv[1]);
    SDL_Surface* b = Load(argv[2]);
    if (!a || !b || a->w != b->w || a->h != b->h)
    {
        std::fprintf(stderr, "shot_diff: the pictures cannot be read or differ in size\n");
        return 2;
    }
    SDL_Surface* diff = SDL_CreateRGBSurfaceWithFormat(0, a->w, a->h, 32, SDL_PIXELFORMAT_ARGB8888);
    long compared = 0, differing = 0;
    int largest = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x)
        {
            const Uint32 pa = static_cast<Uint32*>(a->pixels)[y * a->pitch / 4 + x];
            const Uint32 pb = static_cast<Uint32*>(b->pixels)[y * b->pitch / 4 + x];
            const int grey = (Channel(pa, 16) + Channel(pa, 8) + Channel(pa, 0)) / 3 / 2 + 64;
            Uint32 shown = 0xff000000u | static_cast<Uint32>(grey * 0x010101);
            const bool masked = std::any_of(
                masks.begin(), masks.end(),
                [&](const SDL_Rect& r) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; });
            if (masked)
                shown = 0xff202020u;
            else
            {
                ++compared;
                int d = 0;
                for (int shift : {16, 8, 0})
                    d = std::max(d, std::abs(Channel(pa, shift) - Channel(pb, shift)));
                largest = std::max(largest, d);
                if (d > tolerance)
                {
                    ++differing;
                    shown = 0xffff0000u;
                }
            }
            static_cast<Uint32*>(diff->pixels)[y * diff->pitch / 4 + x] = shown;
        }
    std::printf("compared %ld pixels: %ld (%.3f %%) differ by more than %d, the largest difference %d\n",
                compared, differing,
                compared ? 100.0 * static_cast<double>(differing) / static_cast<double>(compared) : 0.0,
                tolerance, largest);
    if (!out.empty())
        IMG_SavePNG(diff, out.c_str());
    SDL_FreeSurface(diff);
    if (!sidePath.empty() && side.w > 0 && side.h > 0)
    {
        SDL_Surface* pair =
            SDL_CreateRGBSurfaceWithFormat(0, side.w * 6 + 4, side.h * 3, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(pair, nullptr, 0xffffffffu);
        SDL_SetSurfaceBlendMode(a, SDL_BLENDMODE_NONE);
        SDL_SetSurfaceBlendMode(b, SDL_BLENDMODE_NONE);
        SDL_Rect left{0, 0, side.w * 3, side.h * 3}, right{side.w * 3 + 4, 0, side.w * 3, side.h * 3};
        SDL_BlitScaled(a, &side, pair, &left);
        SDL_BlitScaled(b, &side, pair, &right);
        IMG_SavePNG(pair, sidePath.c_str());
        SDL_FreeSurface(pair);
    }
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    return differing == 0 ? 0 : 1;
}
