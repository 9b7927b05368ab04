// bmsdgen: writes the reading file from its UTF-8 source.
//
//   bmsdgen <source.txt> <out.dat>
//
// Nothing is written when the source is refused; the refusal names the line.
#include "tools/bmsdgen/bmsd_source.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <source.txt> <out.dat>\n", argv[0]);
    return 2;
  }
  const std::string sourcePath = argv[1];
  const std::string outPath = argv[2];
  try {
    std::ifstream in(sourcePath, std::ios::binary);
    if (!in) {
      std::perror(sourcePath.c_str());
      return 1;
    }
    const std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::vector<unsigned char> bytes = bmsdgen::Compile(source);

    std::FILE* out = std::fopen(outPath.c_str(), "wb");
    if (!out) {
      std::perror(outPath.c_str());
      return 1;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    if (std::fclose(out) != 0 || !written) {
      std::perror(outPath.c_str());
      std::remove(outPath.c_str());
      return 1;
    }
    std::printf("bmsdgen: wrote %zu records to %s\n", bytes.size() / bmsdgen::kRecordSize, outPath.c_str());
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
