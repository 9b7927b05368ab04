// bmsdgen: writes the reading file from its UTF-8 source; see kUsage.
// Nothing is written when the source is refused; the refusal names the line.
// The output is put in place whole or not at all (tools/replace_file.h), and
// never over the source itself.
#include "tools/bmsdgen/bmsd_source.h"
#include "tools/command_line.h"
#include "tools/replace_file.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr const char* kUsage =
    "usage: bmsdgen <source.txt> <out.dat>\n"
    "         compiles the UTF-8 source of the reading file into its records\n"
    "       bmsdgen --help\n";

}  // namespace

int main(int argc, char** argv) {
  const tools::CommandLine args = tools::ParseCommandLine(argc, argv, {});
  if (args.Help) return tools::ShowUsage(kUsage);
  if (!args.Refused.empty()) return tools::ShowUsage(kUsage, "bmsdgen: unknown option " + args.Refused);
  if (args.Operands.size() != 2) return tools::ShowUsage(kUsage, "bmsdgen: give the source and the file to write");
  const std::string sourcePath = args.Operands[0];
  const std::string outPath = args.Operands[1];
  if (!tools::IsPath(sourcePath) || !tools::IsPath(outPath))
    return tools::ShowUsage(kUsage, "bmsdgen: a file name may not begin with '-'");
  try {
    // Refused before the source is read: an output that no file may replace.
    tools::ReplacementTarget(outPath, {sourcePath});
    std::ifstream in(sourcePath, std::ios::binary);
    if (!in) {
      std::perror(sourcePath.c_str());
      return 1;
    }
    const std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::vector<unsigned char> bytes = bmsdgen::Compile(source);

    tools::ReplaceFile(outPath, bytes, {sourcePath});
    std::printf("bmsdgen: wrote %zu records to %s\n", bytes.size() / kBmsdRecordSize, outPath.c_str());
    return 0;
  } catch (const bmsdgen::SourceError& e) {
    if (e.Line > 0)
      std::fprintf(stderr, "%s:%d: %s\n", sourcePath.c_str(), e.Line, e.what());
    else
      std::fprintf(stderr, "%s: %s\n", sourcePath.c_str(), e.what());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bmsdgen: %s\n", e.what());
    return 1;
  }
}
