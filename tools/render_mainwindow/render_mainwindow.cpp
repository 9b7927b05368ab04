// Renders the main window to a PNG file with a fixed clock, reading yyl.dat
// from the data folder as the program does.
//
//   render_mainwindow <data folder> <picture.png>
#include "mainwindow/frmAbout.h"
#include "mainwindow/frmZel.h"
#include "platform/application.h"
#include "platform/testing.h"
#include "tools/render/form_render.h"

namespace {

bool RenderMainWindow(const std::vector<std::string>&, const std::string& Picture) {
  Application->CreateForm(ZelForm);
  Application->CreateForm(AboutBox);
  ZelForm->Show();
  testing_driver::ProcessEvents(50);
  ZelForm->Timer1Timer(ZelForm);
  testing_driver::ProcessEvents(50);
  return testing_driver::RenderFormToPng(ZelForm, Picture.c_str());
}

}  // namespace

// The lunar new year of 2024, in the afternoon.
const FormRender& TheFormRender() {
  static const FormRender render{"render_mainwindow", "", 0, EncodeDate(2024, 2, 10) + EncodeTime(15, 42, 7, 0),
                                 nullptr, RenderMainWindow};
  return render;
}
