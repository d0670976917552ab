// Linked only into the test binaries that draw: Mesa's software driver keeps a
// few blocks of framebuffers it has deleted (one more when pixels are read back
// after a full facility frame). They are the driver's, not ours, and would fail
// every run under the leak checker; binaries that never draw keep the full check.
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so\n"; }
