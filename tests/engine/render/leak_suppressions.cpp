// Mesa's software driver keeps a few allocations of framebuffers it has
// deleted; they are the driver's, not ours, so the leak checker skips them.
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so\n"; }
