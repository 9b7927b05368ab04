// Renders the chart browser to a PNG file: the chart of a fixed birth moment,
// reading bmsd.dat from the data folder as the program does.
//
//   render_browser <data folder> <picture.png> [tab 0..3]
#include <cstdlib>

#include "browser/SZTSFrm.h"
#include "platform/application.h"
#include "platform/testing.h"
#include "tools/render/form_render.h"

namespace {

bool RenderBrowser(const std::vector<std::string>& Extra, const std::string& Picture) {
  Application->CreateForm(FormSZTS);
  // Born on 5 March 1971 at 08:00, handed over as the main window does.
  FormSZTS->BirthTime = EncodeDateTime(1971, 3, 5, 8, 0, 1, 0);
  FormSZTS->BirthCentury = 19;
  FormSZTS->HasBirthTime = true;
  const int32_t tab = Extra.empty() ? 0 : std::atoi(Extra[0].c_str());
  if (tab >= 0 && tab < FormSZTS->PageControl1->PageCount()) FormSZTS->PageControl1->SetActivePageIndex(tab);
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
                                 RenderBrowser};
  return render;
}
