// Linked into every test, benchmark and render tool of the sanitizer build.
//
// Qt and the font libraries under it keep caches alive until the process
// ends, which LeakSanitizer reports as leaks. They are not ours: suppress
// leaks whose allocation passes through those libraries, and keep leak
// detection for everything else.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig\n"
         "leak:libfreetype\n"
         "leak:libharfbuzz\n"
         "leak:libglib\n"
         "leak:libgobject\n"
         "leak:libdbus\n"
         "leak:libxkbcommon\n"
         "leak:libicu\n"
         "leak:libQt6\n";
}
