// Linked into every test, benchmark and render tool of the sanitizer build.
//
// These programs leave Qt's application object alive at their end (only the
// program's own run, Application->Run(), tears it down), and Qt's font
// database then keeps the patterns and the configuration that fontconfig
// made for it until the process ends; LeakSanitizer reports them. They are
// allocated inside fontconfig by functions that its stacks name only by
// their address in the library, so the library is named. Fontconfig calls
// no code of ours, so this hides no leak of an event handler: every handler
// runs under Qt's event loop, and the libraries of that loop (Qt, glib) are
// not suppressed. A leak inside a handler is reported, as the
// LeakInHandlerIsReported tests check.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
