// The command line of the data generators: a help request, the arguments
// that are not options, and a refusal of anything that looks like an option
// but is none. A path is never taken from an argument that begins with "-",
// so that a mistyped option cannot become the name of a file written.
#pragma once

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tools {

// "-100" and the like: a number, not an option.
inline bool IsInteger(std::string_view Text) {
  int v = 0;
  const char* end = Text.data() + Text.size();
  const auto [at, ec] = std::from_chars(Text.data(), end, v);
  return !Text.empty() && ec == std::errc() && at == end;
}

struct CommandLine {
  bool Help = false;                  // --help or -h was given
  std::string Refused;                // the first unknown option, or empty
  std::vector<std::string> Options;   // the known options given, in order
  std::vector<std::string> Operands;  // every other argument, in order
};

// Sorts the arguments after the program's name. Known lists the options
// that the program takes (such as "--near-midnight"); an argument "-" alone,
// or one that begins with "-" and is neither a known option nor an integer,
// is refused.
inline CommandLine ParseCommandLine(int Argc, char** Argv, const std::vector<std::string_view>& Known) {
  CommandLine c;
  for (int i = 1; i < Argc; ++i) {
    const std::string_view a = Argv[i];
    if (a == "--help" || a == "-h") {
      c.Help = true;
    } else if (!a.empty() && a[0] == '-' && !IsInteger(a)) {
      bool known = false;
      for (std::string_view k : Known) known = known || a == k;
      if (known)
        c.Options.emplace_back(a);
      else if (c.Refused.empty())
        c.Refused = a;
    } else {
      c.Operands.emplace_back(a);
    }
  }
  return c;
}

// A path to write or read: never one that begins with "-".
inline bool IsPath(std::string_view Text) { return !Text.empty() && Text[0] != '-'; }

// The usage on standard output for a help request (exit 0), or on standard
// error after the reason for a refusal (exit 2).
inline int ShowUsage(const char* Usage, const std::string& Reason = "") {
  if (Reason.empty()) {
    std::fputs(Usage, stdout);
    return 0;
  }
  std::fprintf(stderr, "%s\n%s", Reason.c_str(), Usage);
  return 2;
}

}  // namespace tools
