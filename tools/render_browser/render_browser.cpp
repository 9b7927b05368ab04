// Renders the chart browser to a PNG file: the chart of a fixed birth moment,
// reading bmsd.dat from the data folder as the program does.
//
//   render_browser <data folder> <picture.png> [tab 0..3]
#include "browser/SZTSFrm.h"
#include "platform/application.h"
#include "platform/testing.h"
#include "tools/command_line.h"
#include "tools/render/form_render.h"

namespace {

// "四柱命盘", "简析", "时运" and "说明".
constexpr int32_t kTabs = 4;

// The tab asked for, or 0 when none is.
int32_t TabOf(const std::vector<std::string>& Extra) { return Extra.empty() ? 0 : std::stoi(Extra[0]); }

std::string CheckTab(const std::vector<std::string>& Extra) {
  if (Extra.empty()) return "";
  if (tools::IsInteger(Extra[0])) {
    const int32_t tab = std::stoi(Extra[0]);
    if (tab >= 0 && tab < kTabs) return "";
  }
  return "render_browser: the tab is one of 0.." + std::to_string(kTabs - 1) + ", not " + Extra[0];
}

bool RenderBrowser(const std::vector<std::string>& Extra, const std::string& Picture) {
  Application->CreateForm(FormSZTS);
  // Born on 5 March 1971 at 08:00, handed over as the main window does.
  FormSZTS->BirthTime = EncodeDateTime(1971, 3, 5, 8, 0, 1, 0);
  FormSZTS->BirthCentury = 19;
  FormSZTS->HasBirthTime = true;
  const int32_t tab = TabOf(Extra);
  if (tab >= FormSZTS->PageControl1->PageCount()) return false;
  FormSZTS->PageControl1->SetActivePageIndex(tab);
  bool written = false;
  testing_driver::WhenModalShown([&](TForm*) {
    testing_driver::ProcessEvents(50);
    written = testing_driver::RenderFormToPng(FormSZTS, Picture.c_str());
  });
  FormSZTS->ShowModal();
  return written;
}

}  // namespace

const FormRender& TheFormRender() {
  static const FormRender render{"render_browser", "[tab 0..3]", 1, EncodeDateTime(2024, 2, 10, 15, 42, 7, 0),
                                 CheckTab, RenderBrowser};
  return render;
}
