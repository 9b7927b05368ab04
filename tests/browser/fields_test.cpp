// What the chart browser's fields show as the window is laid out and
// resized: the explanation paragraphs across the scroll box, the zodiac
// field in the side panel and the font of "分析".
#include "tests/browser/browser_test_support.h"

namespace {

using BrowserFields = BrowserTest;

TEST_F(BrowserFields, ExplanationParagraphsSpanTheScrollBoxAlsoAfterAResize) {
  Show(At(1971, 3, 5, 8, 0, 1), 19, [&] {
    F().PageControl1->SetActivePage(F().TabSheet4);
    td::ProcessEvents();
    const TLabel* labels[] = {F().Label22, F().Label23, F().Label24, F().Label21, F().Label25, F().Label1};
    const auto expectAcrossAndStacked = [&](const char* When) {
      SCOPED_TRACE(When);
      // The range of the scroll box is its visible part: nothing sticks out
      // to the right, and every label is as wide as that.
      EXPECT_LE(F().ScrollBox3->RangeWidth(), F().ScrollBox3->Width() - 2);
      EXPECT_GE(F().ScrollBox3->RangeWidth(), F().ScrollBox3->Width() - 2 - 20);
      for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(labels[i]->Left(), 0) << i;
        EXPECT_EQ(labels[i]->Width(), F().ScrollBox3->RangeWidth()) << i;
      }
      EXPECT_EQ(labels[0]->Top(), 0);
      for (int i = 1; i < 6; ++i) EXPECT_EQ(labels[i]->Top(), labels[i - 1]->Top() + labels[i - 1]->Height()) << i;
      EXPECT_EQ(F().Label25->Height(), 13);
      EXPECT_EQ(F().Label1->Height(), 13);
    };
    expectAcrossAndStacked("as laid out");
    const int32_t width = F().Label22->Width(), height = F().Label22->Height();
    F().SetOuterSize(800, 500);
    td::ProcessEvents();
    expectAcrossAndStacked("wider");
    EXPECT_GT(F().Label22->Width(), width + 200);
    EXPECT_LT(F().Label22->Height(), height);  // fewer lines at the greater width
    F().SetOuterSize(531, 325);
    td::ProcessEvents();
    expectAcrossAndStacked("back");
    EXPECT_EQ(F().Label22->Width(), width);
    EXPECT_EQ(F().Label22->Height(), height);
  });
}

TEST_F(BrowserFields, TheZodiacFieldStandsWhereTheLayoutPutsIt) {
  EXPECT_EQ(F().cmbShuXiang->Left(), 37);
  EXPECT_EQ(F().cmbShuXiang->Top(), 27);
  EXPECT_EQ(F().cmbShuXiang->Width(), 49);
  EXPECT_EQ(F().cmbShuXiang->Height(), 22);
  EXPECT_LE(F().cmbShuXiang->Top() + F().cmbShuXiang->Height(), F().panGRDA->Height());
}

// Which rows of a rectangle of the form hold dark ink (text).
std::vector<bool> InkRowsAt(TForm* Form, int32_t Left, int32_t Top, int32_t Width, int32_t Height) {
  return td::InkRows(Form, Left, Top, Left + Width - 1, Top + Height - 1, td::DarkInk).Lines;
}

// The animal of each of twelve birth years, in the browser's own field, has
// the rows of ink that the same character has in a label of the same font.
TEST_F(BrowserFields, EveryAnimalShowsWholeInTheZodiacField) {
  auto* whole = new TLabel(&F());
  whole->SetAutoSize(false);
  whole->SetBounds(20, 250, 40, 30);
  whole->SetColor(0x00FFFF00);  // the field's aqua: on the same ground, the same edges of ink
  whole->SetFont(F().cmbShuXiang->Font());
  for (int32_t year = 1972; year < 1984; ++year) {
    Show(At(year, 6, 1, 8, 0, 1), 19, [&] {
      const TComboBox* field = F().cmbShuXiang;
      whole->SetCaption(field->Items[field->ItemIndex()]);
      td::ProcessEvents();
      int32_t left = 0, top = 0;
      td::FormPlace(field, left, top);
      // Inside the field's two-pixel frame.
      const std::vector<bool> shown = InkRowsAt(&F(), left + 3, top + 2, field->Width() - 6, field->Height() - 4);
      ASSERT_FALSE(shown.empty()) << year;
      EXPECT_EQ(shown, InkRowsAt(&F(), 20, 250, 40, 30)) << year;
    });
  }
}

TEST_F(BrowserFields, TheAnalyseButtonIsSetInTheWindowsFont) {
  EXPECT_EQ(F().Button1->Caption(), "分析");
  EXPECT_EQ(F().Button1->Font().Name, F().Font().Name);
  EXPECT_EQ(F().Button1->Font().Name, "宋体");
  EXPECT_EQ(F().Button1->Font().Height, 13);
}

// The controls that are given no font take the window's 宋体 13: the tab
// captions, the short reading and the fortune choices.
TEST_F(BrowserFields, ControlsWithoutAFontOfTheirOwnTakeTheWindowsFont) {
  const std::pair<const char*, const TControl*> controls[] = {
      {"PageControl1", F().PageControl1}, {"memJX", F().memJX}, {"RadioGroup1", F().RadioGroup1}};
  for (const auto& [name, control] : controls) {
    EXPECT_EQ(control->Font().Name, "宋体") << name;
    EXPECT_EQ(control->Font().Height, 13) << name;
  }
}

// The last year shows whole in each year field of the fortune tab while it
// has the focus.
TEST_F(BrowserFields, TheLastYearShowsWholeInTheFortuneYearFields) {
  Show(At(1971, 3, 5, 8, 0, 1), 19, [&] {
    F().PageControl1->SetActivePage(F().TabSheet3);
    const std::pair<const char*, TSpinEdit*> fields[] = {
        {"SpeStart", F().SpeStart}, {"SpeEnd", F().SpeEnd}, {"SpeCur", F().SpeCur}};
    for (const auto& [name, field] : fields) {
      field->SetRange(1900, 3000);
      field->SetValue(3000);
      td::Focus(field);
      td::ProcessEvents();
      ASSERT_EQ(field->Text(), "3000") << name;
      EXPECT_TRUE(td::SpinEditShowsItsTextWhole(&F(), field)) << name;
    }
  });
}

}  // namespace

