/*
 * Checks how a track bar moves by keys, clicks and assignments, and that it reports a change only
 * when the position really changes. Each table row runs on a new form whose bar stands at 480 in
 * the range 0 to 1440, and compares the final position and event count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/forms.h"
#include "platform/testing.h"
#include "platform/track_bar.h"

namespace td = testing_driver;

namespace {

class TrackForm : public TForm {
 public:
  TrackForm() {
    SetClientSize(500, 60);
    track = new TTrackBar(this);
    track->SetBounds(0, 10, 449, 20);
    track->SetRange(0, 1440);
    track->SetFrequency(1);
    track->SetLineSize(1);
    track->SetPageSize(2);
    track->SetPosition(480);
    // Attached after the starting position is set, so the move to 480 is not counted.
    track->OnChange = [this](TObject*) { ++changes; };
  }
  TTrackBar* track;
  int changes = 0;
};

struct TrackCase {
  const char* name;
  std::vector<std::string> ops;  // "=N" assigns, "k:Key" presses, "clickLeft"/"clickRight" beside the thumb
  int32_t position;
  int changes;
};

class PlatformTrackBar : public ::testing::TestWithParam<TrackCase> {};

TEST_P(PlatformTrackBar, PositionAndChangeCount) {
  td::EnsureApplication();
  TrackForm f;
  f.Show();
  td::ProcessEvents();
  f.changes = 0;
  // The thumb stands about a third of the way along, at 480 of 1440, so a click 3 pixels from
  // either end falls on the bar beside it. Such a click moves by the page size of 2, to 478 or
  // 482, and not to the place clicked.
  for (const auto& op : GetParam().ops) {
    if (op[0] == '=')
      f.track->SetPosition(std::stoi(op.substr(1)));
    else if (op.rfind("k:", 0) == 0)
      td::KeyPress(f.track, op.substr(2).c_str());
    else if (op == "clickLeft")
      td::Click(f.track, 3, f.track->Height() / 2);
    else if (op == "clickRight")
      td::Click(f.track, f.track->Width() - 3, f.track->Height() / 2);
    td::ProcessEvents();
  }
  EXPECT_EQ(f.track->Position(), GetParam().position);
  EXPECT_EQ(f.changes, GetParam().changes);
}

// Moves that are stopped by an end of the range fire nothing: End goes to 1440 with one event, and
// Right and PageDown after it add none. An assignment of 5000 is held to 1440 and counts once.
INSTANTIATE_TEST_SUITE_P(
    Table, PlatformTrackBar,
    ::testing::Values(
        TrackCase{"RightArrowOne", {"k:Right"}, 481, 1},
        TrackCase{"DownArrowOne", {"k:Down"}, 481, 1},
        TrackCase{"LeftArrowOne", {"k:Left"}, 479, 1},
        TrackCase{"UpArrowOne", {"k:Up"}, 479, 1},
        TrackCase{"PageDownTwo", {"k:PageDown"}, 482, 1},
        TrackCase{"PageUpTwo", {"k:PageUp"}, 478, 1},
        TrackCase{"HomeToStart", {"k:Home"}, 0, 1},
        TrackCase{"EndToEnd", {"k:End"}, 1440, 1},
        TrackCase{"EndTwiceFiresOnce", {"k:End", "k:End"}, 1440, 1},
        TrackCase{"RightAtEndStays", {"k:End", "k:Right", "k:PageDown"}, 1440, 1},
        TrackCase{"LeftAtStartStays", {"k:Home", "k:Left", "k:PageUp"}, 0, 1},
        TrackCase{"ClickRightOfThumbTwo", {"clickRight"}, 482, 1},
        TrackCase{"ClickLeftOfThumbTwo", {"clickLeft"}, 478, 1},
        TrackCase{"AssignFires", {"=1439"}, 1439, 1},
        TrackCase{"AssignSameFiresNothing", {"=480"}, 480, 0},
        TrackCase{"AssignOutsideHeld", {"=5000"}, 1440, 1}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
