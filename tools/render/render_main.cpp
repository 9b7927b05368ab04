// The one main of the render tools: renders a form, as it shows, to a PNG
// file, reading the data files from a data folder as the program does.
//
//   <tool> <data folder> <picture.png> [what the tool takes after it]
//
// A render fails, with the reason on standard error, a non-zero status and
// no picture written, when the command line is refused, when the data folder
// or the picture cannot be used, and when the window showed a message box
// while it was rendered: an exception box (a data file that cannot be read)
// or a message dialog. The tools show the windows at a fixed moment without a
// user, so any dialog is the program reporting a fault of its input, such as
// the warning "数据有误！" of a lunar-year record that does not add up; and a
// picture of the form alone would not show the box that stands over it.
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/testing.h"
#include "tools/command_line.h"
#include "tools/gb2312_text.h"
#include "tools/render/form_render.h"
#include "tools/replace_file.h"

namespace {

std::string Usage(const FormRender& Form) {
  std::string usage = std::string("usage: ") + Form.Name + " <data folder> <picture.png>";
  if (*Form.ExtraUsage) usage.append(" ").append(Form.ExtraUsage);
  return usage + "\n       " + Form.Name + " --help\n";
}

// The reason the command line is refused, or "".
std::string Refusal(const FormRender& Form, const tools::CommandLine& Line) {
  const std::string name = Form.Name;
  if (!Line.Refused.empty()) return name + ": unknown option " + Line.Refused;
  const size_t given = Line.Operands.size();
  if (given < 2 || given > 2 + static_cast<size_t>(Form.MaxExtraArgs))
    return name + ": give the data folder and the picture to write";
  if (!tools::IsPath(Line.Operands[0]) || !tools::IsPath(Line.Operands[1]))
    return name + ": a file name may not be empty nor begin with '-'";
  if (Form.CheckExtra == nullptr) return "";
  return Form.CheckExtra(std::vector<std::string>(Line.Operands.begin() + 2, Line.Operands.end()));
}

// The picture's path taken before the tool moves into the data folder.
bool AbsolutePath(std::string& Path) {
  if (Path.front() == '/') return true;
  char cwd[PATH_MAX];
  if (getcwd(cwd, sizeof cwd) == nullptr) {
    std::perror("getcwd");
    return false;
  }
  Path = std::string(cwd) + "/" + Path;
  return true;
}

// What the window reported while it was rendered, or "" when it reported
// nothing.
std::string ReportedByTheWindow() {
  // One box, or how many and the last of them.
  auto boxes = [](int32_t Count, const char* One, const char* Many, const AnsiString& Last) {
    if (Count == 0) return std::string();
    const std::string what = Count == 1 ? std::string(One) : std::to_string(Count) + " " + Many + ", the last";
    return "the window showed " + what + ": " + tools::Gb2312ToUtf8(Last);
  };
  const std::string errors =
      boxes(testing_driver::ExceptionCount(), "an error", "errors", testing_driver::LastExceptionText());
  const std::string messages =
      boxes(testing_driver::DialogCount(), "a message", "messages", testing_driver::LastDialogText());
  return errors.empty() || messages.empty() ? errors + messages : errors + "; " + messages;
}

}  // namespace

int main(int argc, char** argv) {
  const FormRender& form = TheFormRender();
  const tools::CommandLine line = tools::ParseCommandLine(argc, argv, {});
  const std::string usage = Usage(form);
  if (line.Help) return tools::ShowUsage(usage.c_str());
  const std::string refusal = Refusal(form, line);
  if (!refusal.empty()) return tools::ShowUsage(usage.c_str(), refusal);
  const std::vector<std::string> extra(line.Operands.begin() + 2, line.Operands.end());

  std::string picturePath = line.Operands[1];
  if (!AbsolutePath(picturePath)) return 1;
  // The picture is written under a scratch name beside its own and takes its
  // name only once the whole render has gone well: a failed render leaves
  // whatever picture stood there, and never one of a window that failed.
  std::optional<tools::Replacement> picture;
  try {
    picture.emplace(picturePath);
  } catch (const tools::ReplaceError& e) {
    std::fprintf(stderr, "%s: %s\n", form.Name, e.what());
    return 1;
  }
  std::string reason;
  if (chdir(line.Operands[0].c_str()) != 0) {
    std::perror(line.Operands[0].c_str());
    return 1;
  }

  const TDateTime now = form.Clock;
  SetClockForTesting([now] { return now; });
  // The picture does not need a screen: it renders the same with a display or without.
  testing_driver::UseOffscreenPlatform();
  testing_driver::EnsureApplication();
  // The clock shows its time in the locale's format: the same picture
  // whoever renders it, in the program's own locale.
  testing_driver::SetLocaleForTesting("zh_CN");
  bool written = false;
  try {
    written = form.Render(extra, picture->ScratchPath());
  } catch (const std::exception& e) {
    reason = tools::Gb2312ToUtf8(e.what());
  }
  Application->DestroyForms();
  if (reason.empty()) reason = ReportedByTheWindow();
  if (reason.empty() && !written) reason = "cannot write " + picturePath;
  if (reason.empty()) {
    try {
      picture->Commit();
    } catch (const tools::ReplaceError& e) {
      reason = e.what();
    }
  }
  if (!reason.empty()) {
    std::fprintf(stderr, "%s: %s\n", form.Name, reason.c_str());
    return 1;
  }
  return 0;
}
