// The render tools choose their platform themselves: the README's commands
// write their pictures with no display and no platform named in the
// environment, and equally where the environment names one that cannot start.
// A render that fails says why and writes no picture.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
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
    // The picture took the scratch file's place: none is left beside it.
    const std::string scratch = std::filesystem::path(picture).filename().string() + ".";
    for (const std::string& f : toolstest::FilesIn(::testing::TempDir())) EXPECT_NE(f.rfind(scratch, 0), 0u) << f;
  }
  std::remove(picture.c_str());
}

// A render that fails: how the folder is made ready, the command line after
// the program's name, and what the tool must say on standard error. The
// window's own message follows the tool's words; the warning of a lunar
// year shows that it comes through whole, in UTF-8.
struct FailedRender {
  const char* Case;
  const char* Program;
  void (*Prepare)(const std::string& Folder);
  std::vector<std::string> Args;
  int Exit;             // 1: the render failed; 2: the command line was refused
  const char8_t* Says;  // a part of the message, in UTF-8
};

void PrintTo(const FailedRender& Render, std::ostream* Out) { *Out << Render.Case; }

void Nothing(const std::string&) {}

void PipeAt(const std::string& Path) {
  std::filesystem::remove(Path);
  ASSERT_EQ(mkfifo(Path.c_str(), 0600), 0) << Path;
}
void PipeAsYyl(const std::string& Folder) { PipeAt(Folder + "/data/yyl.dat"); }
void PipeAsBmsd(const std::string& Folder) { PipeAt(Folder + "/data/bmsd.dat"); }
void PipeAsPicture(const std::string& Folder) { PipeAt(Folder + "/p.png"); }

// The lunar year that begins in 2023 made a month short: it then ends weeks
// before the new year of 2024, and the days between, which the main window
// shows on 10 February 2024, lie past the end of their record.
void CutLunarYear2023(const std::string& Folder) {
  const std::string path = Folder + "/data/yyl.dat";
  std::string bytes = toolstest::ReadAll(path);
  auto int32At = [&bytes](size_t At) {
    uint32_t v = 0;
    for (size_t b = 4; b-- > 0;) v = (v << 8) | static_cast<uint8_t>(bytes[At + b]);
    return static_cast<int32_t>(v);
  };
  constexpr size_t kRecord = 88, kTwelfthMonth = 40 + 4 * 11;
  bool cut = false;
  for (size_t at = 0; at + kRecord <= bytes.size(); at += kRecord) {
    if (int32At(at) != 2023) continue;
    bytes.replace(at + kTwelfthMonth, 4, std::string("\x01\0\0\0", 4));
    cut = true;
  }
  ASSERT_TRUE(cut);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A picture stands under the name already: a failed render must keep it.
constexpr const char* kOldPicture = "the picture of an earlier render";
void OldPicture(const std::string& Folder) { std::ofstream(Folder + "/p.png") << kOldPicture; }
void OldPictureAndPipeAsYyl(const std::string& Folder) {
  OldPicture(Folder);
  PipeAsYyl(Folder);
}

class FailedRenders : public ::testing::TestWithParam<FailedRender> {};

// Each case runs in a folder of its own with a copy of the data folder in
// it, under a time limit, so that a tool that would wait on a pipe fails.
TEST_P(FailedRenders, SayWhyAndWriteNoPicture) {
  const FailedRender& c = GetParam();
  char pattern[] = "/tmp/velmora_render_XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string folder = pattern;
  std::filesystem::copy(VELMORA_DATA_DIR, folder + "/data", std::filesystem::copy_options::recursive);
  c.Prepare(folder);
  struct stat before {};
  const bool hadPicture = lstat((folder + "/p.png").c_str(), &before) == 0;
  // Never read from a pipe: it would wait for a writer.
  const std::string oldBytes = S_ISREG(before.st_mode) ? toolstest::ReadAll(folder + "/p.png") : "";

  std::vector<std::string> args = {"-k", "5", "60", c.Program};
  args.insert(args.end(), c.Args.begin(), c.Args.end());
  const toolstest::CommandResult r = toolstest::RunIn(folder, "timeout", args);
  EXPECT_EQ(r.Exit, c.Exit) << r.Err;
  EXPECT_NE(r.Err.find(reinterpret_cast<const char*>(c.Says)), std::string::npos) << r.Err;
  // Nothing beside the data and what stood there before: no picture, no scratch file.
  std::vector<std::string> files = r.Files;
  std::sort(files.begin(), files.end());
  const std::vector<std::string> expected = hadPicture ? std::vector<std::string>{"data", "p.png"}
                                                      : std::vector<std::string>{"data"};
  EXPECT_EQ(files, expected);
  struct stat after {};
  if (hadPicture) {
    ASSERT_EQ(lstat((folder + "/p.png").c_str(), &after), 0);
    EXPECT_EQ(S_ISFIFO(after.st_mode), S_ISFIFO(before.st_mode));
    if (S_ISREG(before.st_mode)) {
      EXPECT_TRUE(toolstest::ReadAll(folder + "/p.png") == oldBytes) << "the picture that stood there was replaced";
    }
  }
  std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, FailedRenders,
    ::testing::Values(
        FailedRender{"yyl_pipe", RENDER_MAINWINDOW_EXE, PipeAsYyl, {"data", "p.png"}, 1,
                     u8"the window showed an error: "},
        FailedRender{"bmsd_pipe", RENDER_BROWSER_EXE, PipeAsBmsd, {"data", "p.png"}, 1,
                     u8"the window showed an error: "},
        FailedRender{"lunar_year_short", RENDER_MAINWINDOW_EXE, CutLunarYear2023, {"data", "p.png"}, 1,
                     u8"2023 Or 2024数据有误！"},
        FailedRender{"old_picture_kept", RENDER_MAINWINDOW_EXE, OldPictureAndPipeAsYyl, {"data", "p.png"}, 1,
                     u8"the window showed an error: "},
        FailedRender{"picture_pipe", RENDER_MAINWINDOW_EXE, PipeAsPicture, {"data", "p.png"}, 1,
                     u8"p.png: exists and is not a regular file"},
        FailedRender{"no_data_folder", RENDER_MAINWINDOW_EXE, Nothing, {"nowhere", "p.png"}, 1, u8"nowhere"},
        FailedRender{"tab_7", RENDER_BROWSER_EXE, Nothing, {"data", "p.png", "7"}, 2, u8"the tab is one of 0..3"},
        FailedRender{"tab_4", RENDER_BROWSER_EXE, Nothing, {"data", "p.png", "4"}, 2, u8"the tab is one of 0..3"},
        FailedRender{"tab_abc", RENDER_BROWSER_EXE, Nothing, {"data", "p.png", "abc"}, 2, u8"the tab is one of 0..3"},
        FailedRender{"tab_minus_1", RENDER_BROWSER_EXE, Nothing, {"data", "p.png", "-1"}, 2,
                     u8"the tab is one of 0..3"},
        FailedRender{"option_picture_mainwindow", RENDER_MAINWINDOW_EXE, Nothing, {"data", "-x.png"}, 2,
                     u8"unknown option -x.png"},
        FailedRender{"option_picture_browser", RENDER_BROWSER_EXE, Nothing, {"data", "-x.png"}, 2,
                     u8"unknown option -x.png"},
        FailedRender{"picture_missing", RENDER_BROWSER_EXE, Nothing, {"data"}, 2,
                     u8"give the data folder and the picture"}),
    [](const ::testing::TestParamInfo<FailedRender>& Info) { return std::string(Info.param.Case); });

INSTANTIATE_TEST_SUITE_P(BothTools, RenderTools,
                         ::testing::Values(RenderTool{"render_mainwindow", RENDER_MAINWINDOW_EXE},
                                           RenderTool{"render_browser", RENDER_BROWSER_EXE}),
                         [](const ::testing::TestParamInfo<RenderTool>& Info) { return std::string(Info.param.Name); });

}  // namespace
