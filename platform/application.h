#pragma once

#include <memory>
#include <vector>

#include "platform/forms.h"

// The application object: initialise, create the forms (the first one created
// is the main form), run the message loop until the main form closes.
class TApplication {
 public:
  TApplication();
  ~TApplication();

  void Initialize();
  // Creates a form of class F, stores it in Ref and keeps it for the run.
  template <class F>
  void CreateForm(F*& Ref) {
    auto form = std::make_unique<F>();
    Ref = form.get();
    Adopt(std::move(form));
  }
  // Shows the main form and returns when it has closed, having freed the
  // forms and then Qt's application object: the program's teardown is done
  // before the process's static destruction begins.
  void Run();
  TForm* MainForm() const;

  // The title of the exception box and the message dialogs.
  void SetTitle(const AnsiString& Title);
  AnsiString Title() const;
  // Destroys the forms made by CreateForm (also done when Run returns).
  void DestroyForms();

 private:
  void Adopt(std::unique_ptr<TForm> Form);
  std::vector<std::unique_ptr<TForm>> forms_;
  AnsiString title_ = "Velmora";
};

extern TApplication* Application;

// Runs an event handler the way the message loop does: an Exception that ends
// it is shown in the application's exception box, and the program goes on.
// Handlers called from inside another handler (a value assigned by code)
// run directly, so that their exception ends the outer handler too; where Qt
// lies in between, the layer carries the exception across it (CallQt).
void DispatchEvent(const std::function<void()>& Handler);
