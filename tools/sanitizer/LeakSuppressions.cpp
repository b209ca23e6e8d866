// The system's display libraries (D-Bus, Mesa's llvmpipe driver and its EGL) keep a few
// allocations until the process ends; they are not ours to free. LeakSanitizer can only tell
// where such a block came from while the library is still loaded, so under the sanitizers the
// drivers that SDL loads and unloads stay loaded. Mesa's EGL, loaded by SDL's offscreen driver
// (chosen with no display, or asked for by name), leaves 1,608 bytes that, unloaded, were
// reported as a leak of an unknown module; pinned, they stay reachable as the library's own.
#if defined(__SANITIZE_ADDRESS__)

#include <dlfcn.h>

#include <initializer_list>

namespace {

const bool kDriversPinned = [] {
    for (const char* library :
         {"libGL.so.1", "libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
          "libEGL.so.1", "libEGL_mesa.so.0"}) {
        dlopen(library, RTLD_LAZY | RTLD_NODELETE);
    }
    return true;
}();

}  // namespace

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libLLVM\n"
           "leak:libGLX_mesa\n"
           "leak:swrast_dri\n"
           "leak:libEGL\n";
}

#endif
