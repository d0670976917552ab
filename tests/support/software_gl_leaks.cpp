// Linked only into the test binaries that draw: Mesa's software driver keeps a
// few blocks of framebuffers it has deleted (one more when pixels are read back
// after a full facility frame). They are the driver's, not ours, and would fail
// every run under the leak checker; binaries that never draw keep the full check.
// Each rule names a module, not a function: a machine without a symbolizer (or
// without the C library's debug symbols) knows a frame only by its module.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\n"
           // The dynamic loader's blocks for the driver's libraries, held from
           // thread-local storage, which the checker leaves unscanned below.
           "leak:ld-linux-x86-64.so.2\nleak:libSDL2\nleak:libcrypto.so\n";
}
// The driver's threads keep dynamic thread-local blocks that the leak checker's
// thread scan cannot always walk (it stops with "Tracer caught signal 11" after
// the tests have passed, depending only on where the program is laid out in memory).
// Their thread-local storage is the driver's: the heap scan still checks ours.
extern "C" const char* __lsan_default_options() { return "use_tls=0"; }
