#include "platform/BlitReference.h"

#include <SDL.h>

#include "platform/PlatformInternal.h"

namespace plat {

void SetReferenceClip(Surface* destination, int left, int top, int right, int bottom) {
    const SDL_Rect clip{left, top, right - left, bottom - top};
    SDL_SetClipRect(destination->pixels, &clip);
}

int ReferenceKeyedBlit(Surface* destination, int x, int y, Surface* source, int left, int top, int right,
                       int bottom) {
    // Setting a key drops SDL's cached blitter, so it is set once per surface.
    Uint32 key = 0;
    if (source->keyed && (SDL_GetColorKey(source->pixels, &key) != 0 || key != source->key)) {
        SDL_SetColorKey(source->pixels, SDL_TRUE, source->key);
    }
    SDL_Rect from{left, top, right - left, bottom - top};
    SDL_Rect to{x, y, 0, 0};
    return SDL_BlitSurface(source->pixels, &from, destination->pixels, &to);
}

}  // namespace plat
