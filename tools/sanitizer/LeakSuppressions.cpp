// The system's display libraries (D-Bus, Mesa's llvmpipe driver) keep a few allocations until
// the process ends; they are not ours to free. LeakSanitizer can only tell where such a block
// came from while the library is still loaded, so under the sanitizers the drivers that SDL
// loads and unloads stay loaded.
#if defined(__SANITIZE_ADDRESS__)

#include <dlfcn.h>

#include <initializer_list>

namespace {

const bool kDriversPinned = [] {
    for (const char* library :
         {"libGL.so.1", "libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
        dlopen(library, RTLD_LAZY | RTLD_NODELETE);
    }
    return true;
}();

}  // namespace

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libLLVM\n"
           "leak:libGLX_mesa\n"
           "leak:swrast_dri\n";
}

#endif
