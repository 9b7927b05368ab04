// The one main of the render tools: renders a form, as it shows, to a PNG
// file, reading the data files from a data folder as the program does.
//
//   <tool> <data folder> <picture.png> [what the tool takes after it]
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/testing.h"
#include "tools/render/form_render.h"

int main(int argc, char** argv) {
  const FormRender& form = TheFormRender();
  if (argc < 3 || argc > 3 + form.MaxExtraArgs) {
    std::fprintf(stderr, "usage: %s <data folder> <picture.png>%s%s\n", form.Name, *form.ExtraUsage ? " " : "",
                 form.ExtraUsage);
    return 2;
  }
  // The picture's path is taken before the program moves into the data folder.
  std::string picture = argv[2];
  if (picture.empty() || picture.front() != '/') {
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

  const TDateTime now = form.Clock;
  SetClockForTesting([now] { return now; });
  // The picture does not need a screen: it renders the same with a display or without.
  testing_driver::UseOffscreenPlatform();
  testing_driver::EnsureApplication();
  const bool written = form.Render(std::vector<std::string>(argv + 3, argv + argc), picture);
  Application->DestroyForms();
  if (!written) {
    std::fprintf(stderr, "%s: cannot write %s\n", form.Name, picture.c_str());
    return 1;
  }
  return 0;
}
