// A whole run of the program, from its start through the message loop to the
// end of the process, on the offscreen platform, with the data files of the
// working folder. The steps named on the command line are clicked through
// one after another once the main window has been activated:
//
//   run_to_exit <step>...    about | browser | quit | close-box
//
// When Application->Run() has returned it prints one line for each step
// done, the number of error boxes shown and whether Qt's application object
// is gone; the process's exit status is then that of a program that ends
// there.
#include <cstdio>
#include <string>
#include <vector>

#include "browser/SZTSFrm.h"
#include "mainwindow/frmAbout.h"
#include "mainwindow/frmZel.h"
#include "platform/application.h"
#include "platform/testing.h"

namespace td = testing_driver;

namespace {

std::vector<std::string> g_steps;
size_t g_next = 0;
std::vector<std::string> g_seen;

// The browser may raise an error box while it opens; that box is answered
// by the driver, and the browser is left by its own button.
void LeaveBrowser(TForm* Form) {
  if (Form == nullptr) {
    td::WhenModalShown(LeaveBrowser);
    return;
  }
  if (Form == FormSZTS) {
    g_seen.push_back("browser shown");
    td::Click(FormSZTS->btReturn);
  }
}

void RunStep(const std::string& Step) {
  if (Step == "about") {
    td::WhenModalShown([](TForm* Form) {
      if (Form != AboutBox) return;
      g_seen.push_back("about shown");
      td::Click(AboutBox->OKButton);
    });
    td::Click(ZelForm->btHelp);
  } else if (Step == "browser") {
    td::WhenModalShown(LeaveBrowser);
    td::Click(ZelForm->BitBtn1);
  } else if (Step == "quit") {
    g_seen.push_back("quit pressed");
    td::Click(ZelForm->BtOK);
  } else if (Step == "close-box") {
    g_seen.push_back("close box pressed");
    td::PressCloseBox(ZelForm);
  } else {
    g_seen.push_back("unknown step " + Step);
  }
}

void RunNextStep() {
  if (g_next >= g_steps.size()) return;
  RunStep(g_steps[g_next++]);
  td::RunWhenIdle(RunNextStep);
}

}  // namespace

int main(int argc, char** argv) {
  g_steps.assign(argv + 1, argv + argc);
  td::UseOffscreenPlatform();

  // The program's start, as its entry makes it.
  Application->Initialize();
  Application->CreateForm(ZelForm);
  Application->CreateForm(AboutBox);
  Application->CreateForm(FormSZTS);

  // The steps begin once the main window's activation is over.
  const TNotifyEvent activate = ZelForm->OnActivate;
  ZelForm->OnActivate = [activate](TObject* Sender) {
    td::RunWhenIdle(RunNextStep);
    activate(Sender);
  };

  Application->Run();

  for (const std::string& line : g_seen) std::printf("%s\n", line.c_str());
  std::printf("error boxes: %d\n", static_cast<int>(td::ExceptionCount()));
  std::printf("qt application %s\n", td::QtApplicationExists() ? "still there" : "gone");
  return 0;
}
