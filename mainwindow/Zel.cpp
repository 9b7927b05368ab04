// The program's entry: the application object, the forms in their order, the
// message loop until the main window closes.
#include "platform/application.h"
#include "browser/SZTSFrm.h"
#include "mainwindow/frmAbout.h"
#include "mainwindow/frmZel.h"

int main() {
  Application->Initialize();
  Application->CreateForm(ZelForm);  // the first form is the main window
  Application->CreateForm(AboutBox);
  Application->CreateForm(FormSZTS);
  Application->Run();
  return 0;
}
