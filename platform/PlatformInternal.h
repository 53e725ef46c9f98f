// Shared between the platform's own files; nothing above the platform
// includes this.
#pragma once
#include <cstdint>

union SDL_Event;
struct SDL_Window;

namespace plat {

// Event type of messages posted through the queue, registered by Start.
uint32_t PostedEventType();
// Code of the posted event that carries a second instance's raise request.
constexpr int raiseRequestCode = -1;

SDL_Window* MainSdlWindow();
// Called by the message pump for a raise request.
void HandleRaiseRequest();

}  // namespace plat
