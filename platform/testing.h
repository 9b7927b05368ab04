#pragma once

#include <functional>

#include "platform/controls.h"
#include "platform/forms.h"

// Drives the real widgets from tests, on Qt's offscreen platform, so that
// tests of the windows need not include Qt. Linked as the library
// `platform_testing`.
namespace testing_driver {

// Chooses Qt's offscreen platform for the application yet to be created,
// whatever the environment asks for, so that a tool that renders forms to
// files runs on a machine without a display. Call before EnsureApplication.
void UseOffscreenPlatform();
// Creates the application object for a test program if there is none yet.
void EnsureApplication();
// Lets pending events (paints, timers due, focus changes) run.
void ProcessEvents(int32_t Milliseconds = 0);

void MouseDown(TControl* Control, int32_t X, int32_t Y, TMouseButton Button = TMouseButton::mbLeft);
void Click(TControl* Control, int32_t X, int32_t Y);  // press and release
void Click(TControl* Control);                         // at its centre
// Keys by name: "Up", "Down", "Left", "Right", "PageUp", "PageDown", "Home",
// "End", "Tab", "Enter", "Escape", "Backspace", "Delete", or one printable
// character such as "7".
void KeyPress(TWinControl* Control, const char* Key);
void TypeText(TWinControl* Control, const AnsiString& Text);
void Focus(TWinControl* Control);

// Runs Action once the next modal form or dialog is shown (from inside its
// modal loop), with the form, or nullptr for a message dialog, whose text is
// then in LastDialogText(). Dialogs with no action queued are answered with
// their first button at once, so that no test hangs.
void WhenModalShown(std::function<void(TForm* Form)> Action);
AnsiString LastDialogText();
int32_t DialogCount();           // message dialogs shown so far
AnsiString LastExceptionText();  // the exception box's last message
int32_t ExceptionCount();        // exception boxes shown so far
void CloseActiveModal(int32_t ModalResult = mrCancel);

// Beep and OpenUrl under the driver: counted and recorded, never sounded or
// opened.
int32_t BeepCount();
int32_t OpenUrlCount();
AnsiString LastOpenedUrl();

// Sets the locale that TimeToStr follows, such as "en_US" or "zh_CN"; an
// empty name returns to the user's own locale.
void SetLocaleForTesting(const char* Name);

// Renders a form, as it shows, to a PNG file; returns false when it cannot be written.
bool RenderFormToPng(TForm* Form, const char* FileName);
// The colour of one pixel of a form as it shows, in client coordinates.
TColor FormPixel(TForm* Form, int32_t X, int32_t Y);

}  // namespace testing_driver
