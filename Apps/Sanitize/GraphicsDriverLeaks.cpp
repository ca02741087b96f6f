// The software GL driver keeps allocations to the end of the process and is unloaded before the
// leak checker looks, which then cannot tell whose they were. Keeping the driver's libraries loaded
// lets the checker name them, and these lines pass over what is theirs. Built into the tests and,
// under the sanitizers, into the game.
#include <dlfcn.h>

#include <initializer_list>

namespace {

[[maybe_unused]] const bool driversKept = [] {
    for (const char* library : {"libEGL_mesa.so.0", "libGLX_mesa.so.0", "libglapi.so.0",
                                "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
        dlopen(library, RTLD_NOW | RTLD_NODELETE | RTLD_GLOBAL);
    return true;
}();

}  // namespace

extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libEGL_mesa\nleak:libGLX_mesa\nleak:libglapi\nleak:libLLVM\n"
           "leak:libgallium\nleak:libdrm\n"
           // SDL's offscreen video keeps one small record of its own to the end.
           "leak:libSDL2-2.0.so\n";
}
