// Linked into the programs that draw, in builds with the leak checker. The GL driver is unloaded with its last window
// and does not free its tables first: they would be reported as leaks, from code that no longer has a name.

__attribute__((visibility("default"))) int dlclose(void* library)
{
    (void)library;
    return 0;
}
