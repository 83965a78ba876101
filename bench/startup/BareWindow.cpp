// The yardstick of the start-up benchmark: a bare SDL2 window that draws one SVG picture and one line of
// text, presents that frame, says so on stderr and waits to be told to quit (as the game does).
//     startup_bare_window PICTURE.svg FONT.ttf [WIDTHxHEIGHT]
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: startup_bare_window PICTURE.svg FONT.ttf [WIDTHxHEIGHT]\n");
        return 2;
    }
    int width = 540, height = 960;
    if (argc > 3)
        std::sscanf(argv[3], "%dx%d", &width, &height);
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0)
    {
        std::fprintf(stderr, "startup_bare_window: %s\n", SDL_GetError());
        return 1;
    }
    IMG_Init(0);
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    SDL_Texture* picture = renderer ? IMG_LoadTexture(renderer, argv[1]) : nullptr;
    TTF_Font* font = TTF_OpenFont(argv[2], 32);
    SDL_Surface* line =
        font ? TTF_RenderUTF8_Blended(font, "Good morning, farmer!", SDL_Color{40, 40, 40, 255}) : nullptr;
    SDL_Texture* text = line && renderer ? SDL_CreateTextureFromSurface(renderer, line) : nullptr;
    if (!picture || !text)
    {
        std::fprintf(stderr, "startup_bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 250, 244, 230, 255);
    SDL_RenderClear(renderer);
    SDL_Rect at{width / 4, height / 4, width / 2, width / 2};
    SDL_RenderCopy(renderer, picture, nullptr, &at);
    SDL_Rect textAt{20, 20, line->w, line->h};
    SDL_RenderCopy(renderer, text, nullptr, &textAt);
    SDL_RenderPresent(renderer);
    std::fputs("bare: first content frame\n", stderr);
    std::fflush(stderr);
    for (bool running = true; running;)
    {
        SDL_Event event;
        while (SDL_WaitEventTimeout(&event, 50))
            if (event.type == SDL_QUIT)
                running = false;
    }
    SDL_DestroyTexture(text);
    SDL_FreeSurface(line);
    TTF_CloseFont(font);
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return 0;
}
