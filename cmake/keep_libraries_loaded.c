// Linked into the programs that draw, in builds with the leak checker. The GL driver is unloaded with its last window
// and does not free its tables first: they would be reported as leaks, from code that no longer has a name.

__attribute__((visibility("default"))) int dlclose(void* library)
{
    (void)library;
    return 0;
}

// The GL driver's dynamic thread-local blocks are misread by the leak check, which then crashes at exit, depending
// on where the program's memory happens to lie. A program with a JVM in it replaces these options with its own.
__attribute__((visibility("default"), weak)) const char* __asan_default_options(void)
{
    return "intercept_tls_get_addr=0";
}
