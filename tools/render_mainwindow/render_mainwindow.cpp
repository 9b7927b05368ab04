// Renders the main window to a PNG file with a fixed clock, reading yyl.dat
// from the data folder as the program does.
//
//   render_mainwindow <data folder> <picture.png>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

#include "platform/application.h"
#include "platform/dates.h"
#include "mainwindow/frmAbout.h"
#include "mainwindow/frmZel.h"
#include "platform/testing.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: render_mainwindow <data folder> <picture.png>\n");
    return 2;
  }
  // The picture's path is taken before the program moves into the data folder.
  std::string picture = argv[2];
  if (picture.front() != '/') {
    char cwd[PATH_MAX];
    if (getcwd(cwd, sizeof cwd) == nullptr) {
      std::perror("getcwd");
      return 1;
    }
    picture = std::string(cwd) + "/" + picture;
  }
  if (chdir(argv[1]) != 0) {
    std::perror(argv[1]);
    return 1;
  }

  // The lunar new year of 2024, in the afternoon.
  SetClockForTesting([] { return EncodeDate(2024, 2, 10) + EncodeTime(15, 42, 7, 0); });
  testing_driver::EnsureApplication();
  Application->CreateForm(ZelForm);
  Application->CreateForm(AboutBox);
  ZelForm->Show();
  testing_driver::ProcessEvents(50);
  ZelForm->Timer1Timer(ZelForm);
  testing_driver::ProcessEvents(50);
  const bool written = testing_driver::RenderFormToPng(ZelForm, picture.c_str());
  Application->DestroyForms();
  if (!written) {
    std::fprintf(stderr, "render_mainwindow: cannot write %s\n", picture.c_str());
    return 1;
  }
  return 0;
}
