// The README's pictures are what the render tools draw today. The tools
// render a fixed moment in a fixed locale, so the picture is the same
// whenever and by whomever it is rendered; a change to what the windows
// draw leaves the committed picture stale, and this test says so, with the
// command that renders it again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "platform/testing.h"
#include "tests/tools/command_run.h"

namespace {

constexpr const char* kRenderAgain = "cmake --build --preset release --target pictures";

struct CommittedPicture {
  const char* Name;     // in docs/
  const char* Tool;     // the tool's name, as the README runs it
  const char* Program;  // the tool's path in this build
};

void PrintTo(const CommittedPicture& Picture, std::ostream* Out) { *Out << Picture.Name; }

// How two pictures differ, or "" when they are the same.
std::string Difference(const std::string& Committed, const std::string& Rendered) {
  int32_t cw = 0, ch = 0, rw = 0, rh = 0;
  const std::vector<TColor> committed = testing_driver::ReadPng(Committed.c_str(), cw, ch);
  const std::vector<TColor> rendered = testing_driver::ReadPng(Rendered.c_str(), rw, rh);
  if (rendered.empty()) return "the tool wrote no picture that can be read";
  if (committed.empty()) return "it cannot be read as a picture";
  if (cw != rw || ch != rh)
    return "it is " + std::to_string(cw) + " x " + std::to_string(ch) + " pixels, the render " +
           std::to_string(rw) + " x " + std::to_string(rh);
  size_t differ = 0, first = 0;
  for (size_t i = committed.size(); i-- > 0;) {
    if (committed[i] == rendered[i]) continue;
    ++differ;
    first = i;
  }
  if (differ == 0) return "";
  const size_t w = static_cast<size_t>(cw);
  return std::to_string(differ) + " of its " + std::to_string(committed.size()) + " pixels differ, the first at (" +
         std::to_string(first % w) + ", " + std::to_string(first / w) + ")";
}

class CommittedPictures : public ::testing::TestWithParam<CommittedPicture> {};

TEST_P(CommittedPictures, AreWhatTheToolsRenderToday) {
  const CommittedPicture& p = GetParam();
  const std::string committed = std::string(VELMORA_DOCS_DIR) + "/" + p.Name;
  const std::string rendered = ::testing::TempDir() + "velmora_committed_" + std::to_string(getpid()) + "_" + p.Name;
  // As the README runs it, and where the user's locale and time zone are others.
  const std::vector<std::vector<std::string>> environments = {
      {},
      {"LANG=en_US.UTF-8", "LC_ALL=en_US.UTF-8", "TZ=America/New_York"},
  };
  for (const std::vector<std::string>& environment : environments) {
    std::vector<std::string> args = environment;
    args.insert(args.end(), {p.Program, VELMORA_DATA_DIR, rendered});
    SCOPED_TRACE(environment.empty() ? "the environment as it is" : environment.front());
    std::remove(rendered.c_str());
    const toolstest::CommandResult r = toolstest::RunInEmptyFolder("env", args);
    ASSERT_EQ(r.Exit, 0) << r.Err;
    const std::string difference = Difference(committed, rendered);
    EXPECT_EQ(difference, "") << "docs/" << p.Name << " is not what " << p.Tool << " draws today: " << difference
                              << ".\nRender the README's pictures again, from the top of the tree, with\n  "
                              << kRenderAgain;
  }
  std::remove(rendered.c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Readme, CommittedPictures,
    ::testing::Values(CommittedPicture{"mainwindow.png", "render_mainwindow", RENDER_MAINWINDOW_EXE},
                      CommittedPicture{"browser.png", "render_browser", RENDER_BROWSER_EXE}),
    [](const ::testing::TestParamInfo<CommittedPicture>& Info) {
      const std::string name = Info.param.Name;
      return name.substr(0, name.find('.'));
    });

}  // namespace
