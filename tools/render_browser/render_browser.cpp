// Renders the chart browser to a PNG file: the chart of a fixed birth moment,
// reading bmsd.dat from the data folder as the program does.
//
//   render_browser <data folder> <picture.png> [tab 0..3]
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "browser/SZTSFrm.h"
#include "platform/application.h"
#include "platform/dates.h"
#include "platform/testing.h"

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: render_browser <data folder> <picture.png> [tab 0..3]\n");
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

  SetClockForTesting([] { return EncodeDateTime(2024, 2, 10, 15, 42, 7, 0); });
  testing_driver::EnsureApplication();
  Application->CreateForm(FormSZTS);
  // Born on 5 March 1971 at 08:00, handed over as the main window does.
  FormSZTS->BirthTime = EncodeDateTime(1971, 3, 5, 8, 0, 1, 0);
  FormSZTS->BirthCentury = 19;
  FormSZTS->HasBirthTime = true;
  const int32_t tab = argc == 4 ? std::atoi(argv[3]) : 0;
  if (tab >= 0 && tab < FormSZTS->PageControl1->PageCount()) FormSZTS->PageControl1->SetActivePageIndex(tab);
  bool written = false;
  testing_driver::WhenModalShown([&](TForm*) {
    testing_driver::ProcessEvents(50);
    written = testing_driver::RenderFormToPng(FormSZTS, picture.c_str());
  });
  FormSZTS->ShowModal();
  Application->DestroyForms();
  if (!written) {
    std::fprintf(stderr, "render_browser: cannot write %s\n", picture.c_str());
    return 1;
  }
  return 0;
}
