#include "platform/application.h"

#include <QApplication>

#include <algorithm>
#include <exception>

#include "platform/dialogs.h"
#include "platform/internal/dispatch_depth.h"
#include "platform/internal/form_registry.h"
#include "platform/internal/qt_application.h"
#include "platform/internal/qt_call.h"

namespace platform_internal {

int& DispatchDepth() {
  static int depth = 0;
  return depth;
}

std::vector<TForm*>& LiveForms() {
  static std::vector<TForm*> forms;
  return forms;
}

TForm*& AdoptedMainForm() {
  static TForm* form = nullptr;
  return form;
}

}  // namespace platform_internal

namespace {

TApplication g_application;

// While a handler runs, the exceptions of the handlers that it runs directly
// go on up through it: no CallQt of its own is open yet.
class HandlerScope {
 public:
  HandlerScope() : outer_(platform_internal::HeldException()) { platform_internal::HeldException() = nullptr; }
  ~HandlerScope() { platform_internal::HeldException() = outer_; }
  HandlerScope(const HandlerScope&) = delete;
  HandlerScope& operator=(const HandlerScope&) = delete;

 private:
  std::exception_ptr* outer_;
};

}  // namespace

TApplication* Application = &g_application;

TApplication::TApplication() {
  if (this != &g_application) Application = this;
}

TApplication::~TApplication() {
  // The program's own application object goes with the process's statics,
  // after Qt's statics that were made while it ran. Forms still held then
  // (by a program that made them but never ran the loop nor freed them)
  // cannot be torn down any more while the Qt application lives: they are
  // left to the system with it.
  if (this == &g_application && platform_internal::QtApplicationExists()) {
    for (auto& f : forms_) (void)f.release();
    forms_.clear();
  }
  DestroyForms();
  if (Application == this) Application = (this == &g_application) ? nullptr : &g_application;
}

void TApplication::Initialize() { platform_internal::EnsureQtApplication(); }

void TApplication::Adopt(std::unique_ptr<TForm> Form) {
  if (forms_.empty() && platform_internal::AdoptedMainForm() == nullptr)
    platform_internal::AdoptedMainForm() = Form.get();
  forms_.push_back(std::move(Form));
}

TForm* TApplication::MainForm() const {
  if (platform_internal::AdoptedMainForm() != nullptr) return platform_internal::AdoptedMainForm();
  const auto& live = platform_internal::LiveForms();
  return live.empty() ? nullptr : live.front();
}

void TApplication::Run() {
  Initialize();
  TForm* main = MainForm();
  if (main == nullptr) return;
  main->Show();
  if (main->Visible()) QApplication::exec();
  // The run is over. Everything goes now, in order, while Qt is still whole:
  // first the forms, then the Qt application with whatever windows Qt
  // itself still holds. Once the process's statics begin to go, parts of Qt
  // that this teardown needs (made when a second window first showed) are
  // already gone.
  DestroyForms();
  platform_internal::DestroyQtApplication();
}

void TApplication::SetTitle(const AnsiString& Title) { title_ = Title; }
AnsiString TApplication::Title() const { return title_; }

void TApplication::DestroyForms() {
  // Later forms first: the main form goes last.
  while (!forms_.empty()) {
    std::unique_ptr<TForm> f = std::move(forms_.back());
    forms_.pop_back();
    if (platform_internal::AdoptedMainForm() == f.get()) platform_internal::AdoptedMainForm() = nullptr;
    f.reset();
  }
}

void DispatchEvent(const std::function<void()>& Handler) {
  if (!Handler) return;
  int& depth = platform_internal::DispatchDepth();
  if (depth > 0) {
    std::exception_ptr* const held = platform_internal::HeldException();
    if (held == nullptr) {
      // Called by the layer itself, or by Qt outside any CallQt: the
      // exception goes on up.
      Handler();
      return;
    }
    // Called by Qt from inside a CallQt: its exception is held for CallQt;
    // once one is held, the failed handler's work is over.
    if (*held) return;
    HandlerScope scope;
    try {
      Handler();
    } catch (...) {
      *held = std::current_exception();
    }
    return;
  }
  AnsiString message;
  bool failed = false;
  HandlerScope scope;
  ++depth;
  try {
    Handler();
  } catch (const Exception& e) {
    failed = true;
    message = e.Message;
  } catch (const std::exception& e) {
    failed = true;
    message = e.what();
  } catch (...) {
    --depth;
    throw;
  }
  --depth;
  if (failed) ShowException(message);
}
