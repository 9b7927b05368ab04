#include "platform/application.h"

#include <QApplication>

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "platform/dialogs.h"
#include "platform/internal/dispatch_depth.h"
#include "platform/internal/form_registry.h"
#include "platform/internal/qt_application.h"
#include "platform/internal/test_hooks.h"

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
bool g_cleanupRegistered = false;

void CleanUpAtExit() {
  // Under the test driver Qt's lazily made statics may be gone by now, so
  // the forms and the Qt application are left to the system there.
  if (platform_internal::Hooks().KeepQtApplicationAtExit) return;
  if (Application != nullptr) Application->DestroyForms();
  delete QApplication::instance();
}

}  // namespace

TApplication* Application = &g_application;

TApplication::TApplication() {
  if (this != &g_application) Application = this;
}

TApplication::~TApplication() {
  if (this == &g_application && platform_internal::Hooks().KeepQtApplicationAtExit) {
    for (auto& f : forms_) (void)f.release();  // see CleanUpAtExit
    forms_.clear();
  }
  DestroyForms();
  if (Application == this) Application = (this == &g_application) ? nullptr : &g_application;
}

void TApplication::Initialize() {
  platform_internal::EnsureQtApplication();
  if (!g_cleanupRegistered) {
    g_cleanupRegistered = true;
    // Registered after Qt's own statics exist, so it runs before they go.
    std::atexit(CleanUpAtExit);
  }
}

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
  // The run is over: the forms go while Qt is still whole.
  DestroyForms();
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
    Handler();
    return;
  }
  AnsiString message;
  bool failed = false;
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
