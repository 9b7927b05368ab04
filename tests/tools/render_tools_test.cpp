// The render tools choose their platform themselves: the README's commands
// write their pictures with no display and no platform named in the
// environment, and equally where the environment names one that cannot start.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "tests/tools/command_run.h"

namespace {

struct PngSize {
  uint32_t Width = 0;
  uint32_t Height = 0;
};

// The size from the header of a PNG file, or 0 × 0 when it is none.
PngSize SizeOfPng(const std::string& Bytes) {
  static const std::string kSignature = "\x89PNG\r\n\x1a\n";
  if (Bytes.size() < 24 || Bytes.compare(0, 8, kSignature) != 0 || Bytes.compare(12, 4, "IHDR") != 0) return {};
  auto at = [&Bytes](size_t i) {
    uint32_t v = 0;
    for (size_t b = 0; b < 4; ++b) v = (v << 8) | static_cast<uint8_t>(Bytes[i + b]);
    return v;
  };
  return {at(16), at(20)};
}

struct RenderTool {
  const char* Name;
  const char* Program;
};

void PrintTo(const RenderTool& Tool, std::ostream* Out) { *Out << Tool.Name; }

class RenderTools : public ::testing::TestWithParam<RenderTool> {};

TEST_P(RenderTools, WriteTheirPictureWithoutADisplay) {
  // A picture of its own: the cases of both tools may run at the same time.
  const std::string picture = ::testing::TempDir() + "velmora_" + GetParam().Name + "_" + std::to_string(getpid()) + ".png";
  // Without any display, and with a platform that needs one but finds none.
  const std::vector<std::vector<std::string>> environments = {
      {"-u", "QT_QPA_PLATFORM", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY"},
      {"-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM=xcb"},
  };
  for (const std::vector<std::string>& environment : environments) {
    std::vector<std::string> args = environment;
    args.insert(args.end(), {GetParam().Program, VELMORA_DATA_DIR, picture});
    SCOPED_TRACE(environment.back());
    std::remove(picture.c_str());
    const toolstest::CommandResult r = toolstest::RunInEmptyFolder("env", args);
    EXPECT_EQ(r.Exit, 0) << r.Err;
    const PngSize size = SizeOfPng(toolstest::ReadAll(picture));
    EXPECT_GT(size.Width, 300u);
    EXPECT_GT(size.Height, 200u);
    EXPECT_TRUE(r.Files.empty()) << r.Files.front();
  }
  std::remove(picture.c_str());
}

INSTANTIATE_TEST_SUITE_P(BothTools, RenderTools,
                         ::testing::Values(RenderTool{"render_mainwindow", RENDER_MAINWINDOW_EXE},
                                           RenderTool{"render_browser", RENDER_BROWSER_EXE}),
                         [](const ::testing::TestParamInfo<RenderTool>& Info) { return std::string(Info.param.Name); });

}  // namespace
