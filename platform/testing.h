#pragma once

#include <functional>
#include <vector>

#include "platform/canvas.h"
#include "platform/controls.h"
#include "platform/forms.h"
#include "platform/spin_edit.h"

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
// character such as "7"; "Ctrl+" before either holds the control key down,
// as in "Ctrl+V".
void KeyPress(TWinControl* Control, const char* Key);
void TypeText(TWinControl* Control, const AnsiString& Text);
void Focus(TWinControl* Control);

// What a paste finds: SetClipboardText puts a text on the clipboard (Ctrl+V)
// and in the selection (a middle click) where the window system has one;
// EmptyClipboard leaves both holding nothing, as the window system reports a
// clipboard that no program owns: data without a single format.
void SetClipboardText(const AnsiString& Text);
void EmptyClipboard();
bool HasSelectionClipboard();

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
// Presses a form's close box: the form gets the close request that the
// window system sends for it.
void PressCloseBox(TForm* Form);

// Runs Step from the message loop at its first turn at which no modal form
// or dialog is open, as a test's own body runs: the handlers that its clicks
// and keys set off run as the loop runs them. For scripts of a whole run of
// the program through Application->Run().
void RunWhenIdle(std::function<void()> Step);
// Whether Qt's application object exists; Application->Run() ends it before
// it returns.
bool QtApplicationExists();

// The form whose window a form's window belongs to, as the window system is
// told (it keeps the window above that form and minimises and restores the
// two together); nullptr when it belongs to none.
TForm* OwnerForm(const TForm* Form);
// The boxes that a form's title bar asks the window manager for.
struct TTitleBarBoxes {
  bool Minimize = false, Maximize = false, Close = false;
};
TTitleBarBoxes TitleBarBoxes(const TForm* Form);

// Beep and OpenUrl under the driver: counted and recorded, never sounded or
// opened.
int32_t BeepCount();
int32_t OpenUrlCount();
AnsiString LastOpenedUrl();

// Sets the locale that TimeToStr follows, such as "en_US" or "zh_CN"; an
// empty name returns to the user's own locale.
void SetLocaleForTesting(const char* Name);

// What is painted on one canvas at a time: from WatchCanvas on, the number
// of drawing calls (rectangles, ellipses, texts, lines) and every text drawn
// with the settings it was drawn in. WatchCanvas(nullptr) stops watching.
struct TTextOut {
  int32_t X = 0, Y = 0;
  AnsiString Text;
  TColor FontColor = clBlack;
  int32_t FontSize = 0;
  TColor BrushColor = clBlack;
  TBrushStyle BrushStyle = TBrushStyle::bsSolid;
};
void WatchCanvas(const TCanvas* Canvas);
int32_t WatchedDrawCount();
std::vector<TTextOut> WatchedTexts();

// Renders a form, as it shows, to a PNG file; returns false when it cannot be written.
bool RenderFormToPng(TForm* Form, const char* FileName);
// Renders one control, the parts of it that are scrolled out of sight too.
bool RenderControlToPng(TControl* Control, const char* FileName);
// The pixels of a PNG file row by row; empty when it cannot be read.
std::vector<TColor> ReadPng(const char* FileName, int32_t& Width, int32_t& Height);
// The colour of one pixel of a form as it shows, in client coordinates.
TColor FormPixel(TForm* Form, int32_t X, int32_t Y);
// A control's top-left corner in its form's client coordinates, through
// every parent between, page controls and scroll boxes included.
void FormPlace(const TControl* Control, int32_t& Left, int32_t& Top);

// Where a rectangle of a form (client coordinates, edges included) holds ink:
// for each of its columns, or each of its rows, whether a pixel in it is ink
// by IsInk, from the first such line to the last. First is -1 when there is
// no ink at all.
struct InkSpan {
  int32_t First = -1;
  std::vector<bool> Lines;
  int32_t Last() const { return First + static_cast<int32_t>(Lines.size()) - 1; }
};
InkSpan InkColumns(TForm* Form, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom,
                   const std::function<bool(TColor)>& IsInk);
InkSpan InkRows(TForm* Form, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom,
                const std::function<bool(TColor)>& IsInk);
// Dark text on a light ground: the three channels add up to less than 384.
bool DarkInk(TColor Color);
// The columns of ink of a text set whole in a font on a ground colour, in a
// scratch field of the form sized to the text.
std::vector<bool> WholeTextInk(TForm* Form, const TFont& Font, TColor Ground, const AnsiString& Text,
                               const std::function<bool(TColor)>& IsInk);
// Whether a spin edit on a white ground shows its text whole: inside its
// frame and left of its arrow buttons, nothing is cut at the left and the
// columns of dark ink begin as those of its text set whole in its font (the
// text cursor may follow).
bool SpinEditShowsItsTextWhole(TForm* Form, const TSpinEdit* Spin);

// The icon a message box shows: the dialog's type as the window system
// draws it. LastDialogIcon is that of the last message dialog,
// LastExceptionIcon that of the last exception box; None before any.
enum class TDialogIcon { None, Information, Warning, Critical, Question };
TDialogIcon LastDialogIcon();
TDialogIcon LastExceptionIcon();
// The outer width of the message box now showing (from a WhenModalShown
// action with no form), or -1 when none shows.
int32_t ShownBoxWidth();

// The installed families that draw a control's font: DrawingFamily the one
// its name resolves to, which draws the letters it has; DrawingFamilies
// those that draw the characters of Text, one for each run of characters
// that one family draws, in the order of the text, each named once (a face
// without a character hands it to the next that has it).
AnsiString DrawingFamily(const TControl* Control);
std::vector<AnsiString> DrawingFamilies(const TControl* Control, const AnsiString& Text);

// The colour of one pixel of a form as the window system was last handed it
// (client coordinates): what the event loop has painted, without painting
// anything anew, unlike FormPixel. A drawing that schedules no repaint does
// not show here. clBlack outside the form or before it first shows.
TColor ScreenPixel(TForm* Form, int32_t X, int32_t Y);

}  // namespace testing_driver
