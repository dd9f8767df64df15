#pragma once

#include <SDL.h>
#include <dlfcn.h>

namespace kelvora::platform {

/// The functions of SDL2 that the window uses. The library is loaded only when a picture is shown,
/// because linking it would slow every start; it is never unloaded.
class sdl_library {
    void* handle_ = ::dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_LOCAL);
    bool complete_ = true;

    void* require(const char* name) {
        void* address = find(name);
        if (!address) complete_ = false;
        return address;
    }

public:
    /// Whether the library is installed and has all the functions below.
    bool usable() const { return complete_; }
    /// A symbol of SDL2 or of a library that it links, or null.
    void* find(const char* name) const { return handle_ ? ::dlsym(handle_, name) : nullptr; }

#define KELVORA_SDL_FUNCTION(name)     \
    decltype(&SDL_##name) const name = \
        reinterpret_cast<decltype(&SDL_##name)>(require("SDL_" #name))

    KELVORA_SDL_FUNCTION(SetHint);
    KELVORA_SDL_FUNCTION(Init);
    KELVORA_SDL_FUNCTION(Quit);
    KELVORA_SDL_FUNCTION(GetCurrentVideoDriver);
    KELVORA_SDL_FUNCTION(GetDisplayUsableBounds);
    KELVORA_SDL_FUNCTION(CreateWindow);
    KELVORA_SDL_FUNCTION(GetWindowSurface);
    KELVORA_SDL_FUNCTION(UpdateWindowSurface);
    KELVORA_SDL_FUNCTION(CreateRGBSurfaceWithFormatFrom);
    KELVORA_SDL_FUNCTION(FreeSurface);
    KELVORA_SDL_FUNCTION(FillRect);
    KELVORA_SDL_FUNCTION(UpperBlitScaled);
    KELVORA_SDL_FUNCTION(WaitEvent);
    KELVORA_SDL_FUNCTION(PushEvent);

#undef KELVORA_SDL_FUNCTION
};

}  // namespace kelvora::platform
