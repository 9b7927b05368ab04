// Which installed family draws each face the windows name: 宋体 a Ming
// (Song) face for every character, the system face a narrow sans-serif for
// Latin letters and digits and a sans-serif with GB2312 for the Chinese.
#include <string>
#include <vector>

#include "platform/label.h"
#include "tests/platform/control_form.h"
#include "tests/support/installed_families.h"

namespace td = testing_driver;

namespace {

using families::kChineseSans;
using families::kNarrowSans;
using families::kSong;

using PlatformDrawingFamily = ControlFormTest;

TEST_F(PlatformDrawingFamily, EachFaceNameIsDrawnByItsInstalledFamily) {
  struct Case {
    const char* face;
    uint8_t style;
    const char* text;
    const char* family;                  // the one the name resolves to
    std::vector<AnsiString> drawnBy;     // those that draw the text
  };
  const Case cases[] = {
      {kSongFace, fsNone, "农历", kSong, {kSong}},
      {kSongFace, fsNone, "22正月", kSong, {kSong}},
      {kSongFace, fsBold, "四柱命盘", kSong, {kSong}},
      {"SimSun", fsNone, "惊蛰:5日 10:37分", kSong, {kSong}},
      {kSystemFace, fsNone, "1900", kNarrowSans, {kNarrowSans}},
      {kSystemFace, fsNone, "四柱透视", kNarrowSans, {kChineseSans}},
      {kSystemFace, fsBold, "22正月", kNarrowSans, {kNarrowSans, kChineseSans}},
      {"黑体", fsNone, "农历", kChineseSans, {kChineseSans}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.face) + " " + c.text);
    auto* label = new TLabel(form_.get());
    label->SetFont(MakeFont(c.face, 13, clBlack, c.style));
    label->SetCaption(c.text);
    EXPECT_EQ(td::DrawingFamily(label), c.family);
    EXPECT_EQ(td::DrawingFamilies(label, c.text), c.drawnBy);
  }
}

}  // namespace
