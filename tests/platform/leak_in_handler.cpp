// A program whose event handler leaks, for the sanitizer build: ctest expects
// LeakSanitizer to report the block with the handler in its allocation's
// stack, so that the leak suppressions can never hide what a handler loses.
//
//   leak_in_handler click | timer | nested
//
// click: a button's click handler, pressed through the test driver; timer: a
// timer's tick in the program's own message loop, Application->Run(); nested:
// a spin edit's change handler, run inside a click handler by an assigned
// value, that leaks and then fails.
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/application.h"
#include "platform/button.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "platform/spin_edit.h"
#include "platform/testing.h"
#include "platform/timer.h"

namespace td = testing_driver;

namespace {

// Loses a block: the only pointer to it is dropped.
__attribute__((noinline)) void LoseABlock() {
  char* volatile block = new char[24];
  std::memset(block, 1, 24);
  block = nullptr;
}

__attribute__((noinline)) void LeakInClickHandler() { LoseABlock(); }
__attribute__((noinline)) void LeakInTimerHandler() { LoseABlock(); }
__attribute__((noinline)) void LeakInNestedHandler() {
  LoseABlock();
  throw Exception("nested");
}

void ClickCase() {
  td::EnsureApplication();
  TForm form;
  auto* button = new TButton(&form);
  button->SetBounds(10, 10, 75, 25);
  button->OnClick = [](TObject*) { LeakInClickHandler(); };
  form.Show();
  td::ProcessEvents();
  td::Click(button);
}

void TimerCase() {
  TForm* main = nullptr;
  Application->Initialize();
  Application->CreateForm(main);
  auto timer = std::make_unique<TTimer>(main);
  timer->SetInterval(1);
  timer->OnTimer = [main](TObject*) {
    LeakInTimerHandler();
    main->Close();
  };
  Application->Run();
}

void NestedCase() {
  td::EnsureApplication();
  TForm form;
  auto* button = new TButton(&form);
  button->SetBounds(10, 10, 75, 25);
  auto* spin = new TSpinEdit(&form);
  spin->SetBounds(100, 10, 50, 22);
  spin->SetRange(1, 12);
  spin->SetValue(1);
  spin->OnChange = [](TObject*) { LeakInNestedHandler(); };
  button->OnClick = [spin](TObject*) { spin->SetValue(5); };
  form.Show();
  td::ProcessEvents();
  td::Click(button);
}

}  // namespace

int main(int argc, char** argv) {
  td::UseOffscreenPlatform();
  const char* which = argc > 1 ? argv[1] : "";
  if (std::strcmp(which, "click") == 0) {
    ClickCase();
  } else if (std::strcmp(which, "timer") == 0) {
    TimerCase();
  } else if (std::strcmp(which, "nested") == 0) {
    NestedCase();
  } else {
    std::fprintf(stderr, "usage: leak_in_handler click | timer | nested\n");
    return 2;
  }
  return 0;
}
