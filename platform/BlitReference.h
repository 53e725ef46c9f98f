// SDL's own colour-keyed blit on platform surfaces: the reference the draw
// benchmark measures the engine's keyed copy against. The game never uses it.
#pragma once

namespace plat {

struct Surface;

// Limits the reference blits into `destination` to a rectangle.
void SetReferenceClip(Surface* destination, int left, int top, int right, int bottom);
// SDL_BlitSurface of the source rectangle to (x, y), with the source's key as
// SDL's colour key. Returns SDL's result.
int ReferenceKeyedBlit(Surface* destination, int x, int y, Surface* source, int left, int top, int right,
                       int bottom);

}  // namespace plat
