// The system's display libraries (D-Bus, Mesa's llvmpipe driver and what it loads) keep a few
// allocations until the process ends; they are not ours to free. LeakSanitizer can only tell
// where such a block came from while the library is still loaded, and SDL and Mesa unload theirs
// on the way out, which leaves a leak of an "<unknown module>" that no suppression can name. So
// under the sanitizers no library is ever unloaded: every program of the build answers dlclose
// itself, before the C library can.
#if defined(__SANITIZE_ADDRESS__)

extern "C" int dlclose(void*) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libLLVM\n"
           "leak:libGLX_mesa\n"
           "leak:_dri.so\n"
           "leak:libgallium\n";
}

#endif
