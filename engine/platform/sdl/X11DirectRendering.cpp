/*
 * Answers by asking the X server itself, through Xlib functions looked up by name at run time. The
 * result stays empty unless a display opens; from then on it is false until one of the extensions
 * is found.
 */
#include "engine/platform/sdl/X11DirectRendering.h"

#include <dlfcn.h>

namespace engine {

namespace {

// Xlib's own declarations, so that its headers are not needed to build.
struct Display;
using OpenDisplay = Display* (*)(const char*);
using CloseDisplay = int (*)(Display*);
using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);

}  // namespace

std::optional<bool> X11DirectRendering::Offered() {
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (xlib == nullptr) {
        return std::nullopt;
    }
    auto open = reinterpret_cast<OpenDisplay>(dlsym(xlib, "XOpenDisplay"));
    auto close = reinterpret_cast<CloseDisplay>(dlsym(xlib, "XCloseDisplay"));
    auto query = reinterpret_cast<QueryExtension>(dlsym(xlib, "XQueryExtension"));
    std::optional<bool> offered;
    // All three functions are required before connecting, so that an opened display can be both
    // queried and closed. The null name makes Xlib use $DISPLAY.
    Display* display =
        open != nullptr && close != nullptr && query != nullptr ? open(nullptr) : nullptr;
    if (display != nullptr) {
        offered = false;
        for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
            int opcode = 0;
            int event = 0;
            int error = 0;
            if (query(display, extension, &opcode, &event, &error) != 0) {
                offered = true;
                break;
            }
        }
        close(display);
    }
    // The library goes last, since `close` points into it.
    dlclose(xlib);
    return offered;
}

}  // namespace engine
