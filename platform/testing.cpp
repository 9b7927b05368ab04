/*
 * Drives live widgets for tests and records what they did. EnsureApplication installs hooks that
 * write into one shared DriverState, from which the query functions read counts, texts and icons;
 * what happens before the hooks are in place is not recorded. Actions queued by WhenModalShown are
 * taken one per modal shown, and OnModalShown then ends what the action left open. Input functions
 * send mouse and key events to the widgets, while the picture functions render a widget to an
 * image and read pixels or measure ink in it.
 */
#include "platform/testing.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QGlyphRun>
#include <QImage>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QPixmap>
#include <QPointer>
#include <QRawFont>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstring>
#include <deque>
#include <memory>

#include "platform/application.h"
#include "platform/static_text.h"
#include "platform/internal/codec.h"
#include "platform/internal/colors.h"
#include "platform/internal/form_registry.h"
#include "platform/internal/modal_stack.h"
#include "platform/internal/qt_application.h"
#include "platform/internal/test_hooks.h"

namespace testing_driver {
namespace {

// Only the fields of the watched canvas are ever reset, by WatchCanvas. The other counters run on
// for the whole program, so a test compares them with values it took beforehand.
struct DriverState {
  std::deque<std::function<void(TForm*)>> actions;
  AnsiString lastDialogText;
  int32_t dialogCount = 0;
  AnsiString lastExceptionText;
  int32_t exceptionCount = 0;
  int32_t beepCount = 0;
  int32_t openUrlCount = 0;
  AnsiString lastOpenedUrl;
  // Compared by address only and never followed.
  const TCanvas* watched = nullptr;
  int32_t watchedDrawCount = 0;
  std::vector<TTextOut> watchedTexts;
  TDialogIcon lastDialogIcon = TDialogIcon::None;
  TDialogIcon lastExceptionIcon = TDialogIcon::None;
};

DriverState& State() {
  static DriverState state;
  return state;
}

// Runs from inside every modal loop once its form or box shows: the queued
// action, if any; then whatever is still open ends, so no test waits on it.
void OnModalShown(TForm* Form) {
  const platform_internal::ModalEntry* entry = platform_internal::InnermostModal();
  if (entry == nullptr) return;
  // Box and button are copied before the action runs, because the action may end the modal and its
  // entry with it. The QPointer turns null if the box is destroyed meanwhile.
  QPointer<QMessageBox> box = entry->Box;
  const int first = entry->FirstButtonResult;
  if (!State().actions.empty()) {
    // Taken off the queue before it runs: an action that opens another modal enters this function
    // again, and that inner call must find the next action, not this one.
    auto action = std::move(State().actions.front());
    State().actions.pop_front();
    action(Form);
  }
  // Read again, since the action may already have ended this modal. Ending whatever is innermost
  // without this check could close an outer modal that is not this call's concern.
  const platform_internal::ModalEntry* now = platform_internal::InnermostModal();
  if (Form != nullptr) {
    // A result the action has set, such as mrOk, is kept; only a form still open without one is
    // cancelled.
    if (now != nullptr && now->Form == Form && Form->InModalShowing() && Form->ModalResult() == mrNone)
      Form->SetModalResult(mrCancel);
  } else if (box && box->isVisible() && now != nullptr && now->Box == box) {
    platform_internal::EndInnermostModal(first);
  }
}

// Exception boxes are counted apart, so an error shown during a test leaves DialogCount and
// LastDialogText as they were.
void OnDialogText(const AnsiString& Text, bool IsExceptionBox) {
  if (IsExceptionBox) {
    State().lastExceptionText = Text;
    ++State().exceptionCount;
  } else {
    State().lastDialogText = Text;
    ++State().dialogCount;
  }
}

Qt::MouseButton QtButton(TMouseButton B) {
  switch (B) {
    case TMouseButton::mbRight: return Qt::RightButton;
    case TMouseButton::mbMiddle: return Qt::MiddleButton;
    default: return Qt::LeftButton;
  }
}

TDialogIcon DialogIconOf(QMessageBox::Icon Icon) {
  switch (Icon) {
    case QMessageBox::Information: return TDialogIcon::Information;
    case QMessageBox::Warning: return TDialogIcon::Warning;
    case QMessageBox::Critical: return TDialogIcon::Critical;
    case QMessageBox::Question: return TDialogIcon::Question;
    default: return TDialogIcon::None;
  }
}

// A window not yet visible is left alone. setActiveWindow makes the window active within Qt
// itself, without waiting for the window system to report it.
void ActivateWindowOf(QWidget* W) {
  QWidget* win = W->window();
  if (!win->isVisible()) return;
  win->activateWindow();
  QApplication::setActiveWindow(win);
}

}  // namespace

void UseOffscreenPlatform() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

void EnsureApplication() {
  if (Application == nullptr) return;
  Application->Initialize();
  auto& hooks = platform_internal::Hooks();
  // ModalShown stands for the whole group: once it is set, later calls install nothing, which
  // makes it cheap for other functions here to call EnsureApplication first.
  if (!hooks.ModalShown) {
    hooks.ModalShown = OnModalShown;
    hooks.DialogText = OnDialogText;
    hooks.Beep = [] { ++State().beepCount; };
    hooks.OpenUrl = [](const AnsiString& Url) {
      ++State().openUrlCount;
      State().lastOpenedUrl = Url;
    };
    hooks.CanvasDrawn = [](const TCanvas& Canvas) {
      if (&Canvas == State().watched) ++State().watchedDrawCount;
    };
    // Font and brush settings are recorded at the moment of the call, since the painting code may
    // change them before its next text.
    hooks.CanvasTextOut = [](const TCanvas& C, int32_t X, int32_t Y, const AnsiString& Text) {
      if (&C != State().watched) return;
      State().watchedTexts.push_back(TTextOut{X, Y, Text, C.Font.Color, C.Font.Size, C.Brush.Color, C.Brush.Style});
    };
    hooks.BoxShown = [](const QMessageBox& Box, bool IsExceptionBox) {
      (IsExceptionBox ? State().lastExceptionIcon : State().lastDialogIcon) = DialogIconOf(Box.icon());
    };
  }
}

// Runs the queue twice even without a wait, so that events posted by the first round, such as a
// repaint asked for by a handler, get their turn before the caller looks at the result.
void ProcessEvents(int32_t Milliseconds) {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  if (Milliseconds > 0) QTest::qWait(Milliseconds);
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

namespace {

// A press or release as the window system would deliver it: at a point of
// the window, reaching whatever widget is there. (QTest's own functions take
// a point of 0, 0 for "the centre".)
void SendMouse(TControl* Control, QEvent::Type Type, Qt::MouseButton Button, int32_t X, int32_t Y) {
  static int timestamp = 0;
  // The buttons now down, kept between calls as for one real mouse: a left press adds LeftButton
  // and the matching release takes it away.
  static Qt::MouseButtons held;
  QWidget* w = Control->Widget();
  QWindow* window = w->window()->windowHandle();
  if (window == nullptr || !w->window()->isVisible()) {
    // Not on screen: straight to the widget.
    if (Type == QEvent::MouseButtonPress)
      QTest::mousePress(w, Button, Qt::NoModifier, QPoint(X, Y));
    else
      QTest::mouseRelease(w, Button, Qt::NoModifier, QPoint(X, Y));
    return;
  }
  const QPointF local = QPointF(w->mapTo(w->window(), QPoint(X, Y)));
  const QPointF global = QPointF(w->mapToGlobal(QPoint(X, Y)));
  // Qt expects the button state as it is after the event, so a press already includes its own
  // button and a release no longer does.
  if (Type == QEvent::MouseButtonPress)
    held |= Button;
  else
    held &= ~Qt::MouseButtons(Button);
  timestamp += 1000;  // never a double click
  qt_handleMouseEvent(window, local, global, held, Button, Type, Qt::NoModifier, timestamp);
  QCoreApplication::processEvents();
}

}  // namespace

// Despite its name this sends the release too, which keeps the held buttons balanced. If the press
// runs a modal loop, the release follows only when that loop has ended.
void MouseDown(TControl* Control, int32_t X, int32_t Y, TMouseButton Button) {
  SendMouse(Control, QEvent::MouseButtonPress, QtButton(Button), X, Y);
  SendMouse(Control, QEvent::MouseButtonRelease, QtButton(Button), X, Y);
}

void Click(TControl* Control, int32_t X, int32_t Y) { MouseDown(Control, X, Y, TMouseButton::mbLeft); }

void Click(TControl* Control) { Click(Control, Control->Width() / 2, Control->Height() / 2); }

namespace {
struct NamedKey {
  const char* name;
  Qt::Key key;
};
const NamedKey kKeys[] = {{"Up", Qt::Key_Up},         {"Down", Qt::Key_Down},         {"Left", Qt::Key_Left},
                          {"Right", Qt::Key_Right},   {"PageUp", Qt::Key_PageUp},     {"PageDown", Qt::Key_PageDown},
                          {"Home", Qt::Key_Home},     {"End", Qt::Key_End},           {"Tab", Qt::Key_Tab},
                          {"Enter", Qt::Key_Return},  {"Escape", Qt::Key_Escape},     {"Backspace", Qt::Key_Backspace},
                          {"Delete", Qt::Key_Delete}, {"Space", Qt::Key_Space}};

}  // namespace

// Key is resolved in three steps: a leading "Ctrl+" becomes the modifier, the rest is looked up
// among the named keys, and what is not found there is taken as text. "Ctrl+Home" thus sends Home
// with control held, and "7" types a 7.
void KeyPress(TWinControl* Control, const char* Key) {
  QWidget* target = Control->Widget();
  // The tabs of a page control take its keys.
  if (auto* tabs = qobject_cast<QTabWidget*>(target)) target = tabs->tabBar();
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  if (std::strncmp(Key, "Ctrl+", 5) == 0) {
    modifiers = Qt::ControlModifier;
    Key += 5;
  }
  for (const NamedKey& k : kKeys) {
    if (std::strcmp(k.name, Key) == 0) {
      QTest::keyClick(target, k.key, modifiers);
      return;
    }
  }
  const QString text = platform_internal::ToQString(Key);
  if (text.isEmpty()) return;
  if (modifiers == Qt::NoModifier) {
    // Names match by exact case, so a misspelt one such as "Pageup" ends here and is typed as six
    // letters.
    QTest::keyClicks(target, text);
    return;
  }
  // A held control key goes with the key of the letter, as a keyboard sends it.
  const QChar c = text.at(0).toUpper();
  // Qt's codes for letter keys equal their capital letters, hence the upper case above: "Ctrl+v"
  // and "Ctrl+V" both send Key_V. Only the first character counts.
  QTest::keyClick(target, static_cast<Qt::Key>(c.unicode()), modifiers);
}

void TypeText(TWinControl* Control, const AnsiString& Text) {
  QTest::keyClicks(Control->Widget(), platform_internal::ToQString(Text));
}

void Focus(TWinControl* Control) {
  QWidget* w = Control->Widget();
  // The window must be active first, because Qt gives the keyboard focus only to a widget of the
  // active window.
  ActivateWindowOf(w);
  // This reason is not one that a spin edit disregards when it loses the focus, so moving away
  // from one this way holds its value to the range.
  w->setFocus(Qt::OtherFocusReason);
  ProcessEvents();
}

void SetClipboardText(const AnsiString& Text) {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText(platform_internal::ToQString(Text), QClipboard::Clipboard);
  if (clipboard->supportsSelection()) clipboard->setText(platform_internal::ToQString(Text), QClipboard::Selection);
}

void EmptyClipboard() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  // The clipboard takes ownership of the object, so each mode is given its own.
  clipboard->setMimeData(new QMimeData, QClipboard::Clipboard);
  if (clipboard->supportsSelection()) clipboard->setMimeData(new QMimeData, QClipboard::Selection);
}

bool HasSelectionClipboard() { return QGuiApplication::clipboard()->supportsSelection(); }

// The hook that runs actions has to be installed before a modal shows. Several queued actions
// serve successive modals in the order queued, nested ones included.
void WhenModalShown(std::function<void(TForm* Form)> Action) {
  EnsureApplication();
  State().actions.push_back(std::move(Action));
}

AnsiString LastDialogText() { return State().lastDialogText; }
int32_t DialogCount() { return State().dialogCount; }
AnsiString LastExceptionText() { return State().lastExceptionText; }
int32_t ExceptionCount() { return State().exceptionCount; }

void SetLocaleForTesting(const char* Name) {
  if (Name == nullptr || *Name == 0)
    QLocale::setDefault(QLocale::system());
  else
    QLocale::setDefault(QLocale(QString::fromLatin1(Name)));
}

int32_t BeepCount() { return State().beepCount; }
int32_t OpenUrlCount() { return State().openUrlCount; }
AnsiString LastOpenedUrl() { return State().lastOpenedUrl; }

TForm* OwnerForm(const TForm* Form) {
  const QWidget* w = Form->Widget();
  const QWindow* window = w->windowHandle();
  // Qt names the owner to the window system for a dialog window only.
  if (window == nullptr || window->transientParent() == nullptr || w->windowType() != Qt::Dialog) return nullptr;
  // A form without a window handle cannot match, because transientParent() is known to be non-null
  // here. An owner window that is no live form's gives nullptr.
  for (TForm* f : platform_internal::LiveForms())
    if (f->Widget()->windowHandle() == window->transientParent()) return f;
  return nullptr;
}

TTitleBarBoxes TitleBarBoxes(const TForm* Form) {
  const Qt::WindowFlags f = Form->Widget()->windowFlags();
  return {f.testFlag(Qt::WindowMinimizeButtonHint), f.testFlag(Qt::WindowMaximizeButtonHint),
          f.testFlag(Qt::WindowCloseButtonHint)};
}

void CloseActiveModal(int32_t ModalResult) { platform_internal::EndInnermostModal(ModalResult); }

void PressCloseBox(TForm* Form) { Form->Widget()->close(); }

void RunWhenIdle(std::function<void()> Step) {
  EnsureApplication();
  // Owned by the Qt application, so a step still waiting when the run ends goes with it.
  QTimer::singleShot(1, QCoreApplication::instance(), [Step = std::move(Step)]() mutable {
    // The timer can also fire inside a modal's own loop. The step then queues itself again with a
    // fresh timer, moving Step along, until no modal is left; the lambda is mutable so that Step
    // can be moved out.
    if (platform_internal::InnermostModal() != nullptr) {
      RunWhenIdle(std::move(Step));
      return;
    }
    Step();
  });
}

bool QtApplicationExists() { return platform_internal::QtApplicationExists(); }

// Starts from zero even when the same canvas is watched again. WatchCanvas(nullptr) clears the
// records as well, so read them before stopping.
void WatchCanvas(const TCanvas* Canvas) {
  EnsureApplication();
  State().watched = Canvas;
  State().watchedDrawCount = 0;
  State().watchedTexts.clear();
}

int32_t WatchedDrawCount() { return State().watchedDrawCount; }
std::vector<TTextOut> WatchedTexts() { return State().watchedTexts; }

namespace {
// Paints the widget and its children into a picture of its own, so it needs no visible window.
// Polishing first applies style and font settings that Qt otherwise puts off until the widget is
// shown.
QImage Grab(TControl* Control) {
  QWidget* w = Control->Widget();
  w->ensurePolished();
  return w->grab().toImage();
}
}  // namespace

bool RenderFormToPng(TForm* Form, const char* FileName) {
  return Grab(Form).save(QString::fromLocal8Bit(FileName), "PNG");
}

bool RenderControlToPng(TControl* Control, const char* FileName) {
  return Grab(Control).save(QString::fromLocal8Bit(FileName), "PNG");
}

// An unreadable file gives a null image of width and height 0, so the result is empty. Pixel (x,
// y) stands at index y * Width + x: in a picture 4 wide, (1, 2) is at 9.
std::vector<TColor> ReadPng(const char* FileName, int32_t& Width, int32_t& Height) {
  const QImage img(QString::fromLocal8Bit(FileName), "PNG");
  Width = img.width();
  Height = img.height();
  std::vector<TColor> pixels;
  pixels.reserve(static_cast<size_t>(Width) * static_cast<size_t>(std::max(Height, 0)));
  for (int y = 0; y < Height; ++y)
    for (int x = 0; x < Width; ++x) pixels.push_back(platform_internal::FromQRgb(img.pixel(x, y)));
  return pixels;
}

// Each call renders the whole form, so code that needs many pixels should take one picture and
// read from that, as InkLines does.
TColor FormPixel(TForm* Form, int32_t X, int32_t Y) {
  const QImage img = Grab(Form);
  if (X < 0 || Y < 0 || X >= img.width() || Y >= img.height()) return clBlack;
  return platform_internal::FromQRgb(img.pixel(X, Y));
}

void FormPlace(const TControl* Control, int32_t& Left, int32_t& Top) {
  const QWidget* w = Control->Widget();
  const QPoint p = w->mapTo(w->window(), QPoint(0, 0));
  Left = p.x();
  Top = p.y();
}

namespace {

// Marks each line of the rectangle that holds ink, then trims the blank lines at both ends while
// keeping gaps between. With ByColumn, columns 10 to 20 and ink in 12, 13 and 15, First is 12 and
// Lines is true, true, false, true.
InkSpan InkLines(TForm* Form, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom,
                 const std::function<bool(TColor)>& IsInk, bool ByColumn) {
  const QImage img = Grab(Form);
  const auto ink = [&](int32_t x, int32_t y) {
    // Points outside the picture count as no ink, so a rectangle may reach beyond the form.
    return x >= 0 && y >= 0 && x < img.width() && y < img.height() &&
           IsInk(platform_internal::FromQRgb(img.pixel(x, y)));
  };
  std::vector<bool> all;
  const int32_t from = ByColumn ? Left : Top, to = ByColumn ? Right : Bottom;
  for (int32_t i = from; i <= to; ++i) {
    bool any = false;
    for (int32_t j = ByColumn ? Top : Left; j <= (ByColumn ? Bottom : Right) && !any; ++j)
      any = ByColumn ? ink(i, j) : ink(j, i);
    all.push_back(any);
  }
  InkSpan span;
  const auto first = std::find(all.begin(), all.end(), true);
  if (first == all.end()) return span;
  // base() of the reverse iterator points one past the last inked line, just the end that assign
  // needs.
  const auto last = std::find(all.rbegin(), all.rend(), true).base();
  span.First = from + static_cast<int32_t>(first - all.begin());
  span.Lines.assign(first, last);
  return span;
}

}  // namespace

InkSpan InkColumns(TForm* Form, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom,
                   const std::function<bool(TColor)>& IsInk) {
  return InkLines(Form, Left, Top, Right, Bottom, IsInk, true);
}

InkSpan InkRows(TForm* Form, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom,
                const std::function<bool(TColor)>& IsInk) {
  return InkLines(Form, Left, Top, Right, Bottom, IsInk, false);
}

// The sum is the same whatever the order of the channels. Grey 0x7F7F7F adds up to 381 and is
// dark; 0x808080 gives exactly 384 and is not.
bool DarkInk(TColor Color) { return (Color & 0xFF) + ((Color >> 8) & 0xFF) + ((Color >> 16) & 0xFF) < 0x180; }

std::vector<bool> WholeTextInk(TForm* Form, const TFont& Font, TColor Ground, const AnsiString& Text,
                               const std::function<bool(TColor)>& IsInk) {
  // On top of the form's other controls while it is read.
  auto scratch = std::make_unique<TStaticText>(Form);
  scratch->SetFont(Font);
  scratch->SetColor(Ground);
  scratch->SetBounds(0, 0, 10, 10);
  // From here the field takes its size from font and caption, replacing the bounds set above; the
  // scan below relies on that width and height.
  scratch->SetAutoSize(true);
  scratch->SetCaption(Text);
  scratch->Widget()->raise();
  ProcessEvents();
  // Lines begin at the first inked column, so the result does not depend on where the text stands
  // and can be compared with the same text elsewhere. The scratch field is destroyed on return,
  // after the form has been read.
  return InkColumns(Form, 0, 0, scratch->Width() - 1, scratch->Height() - 1, IsInk).Lines;
}

bool SpinEditShowsItsTextWhole(TForm* Form, const TSpinEdit* Spin) {
  // Done before the spin edit is read, because the scratch field lies over the form's top-left
  // corner while it exists and could cover the box.
  const std::vector<bool> whole = WholeTextInk(Form, Spin->Font(), clWhite, Spin->Text(), DarkInk);
  int32_t left = 0, top = 0;
  FormPlace(Spin, left, top);
  // The scan starts one column before the first place the text may begin. Ink at left + 2 makes
  // First fail the test below, which is how a text running into the left edge is told from one
  // that starts clear of it.
  const InkSpan shown =
      InkColumns(Form, left + 2, top + 3, left + Spin->Width() - 18, top + Spin->Height() - 4, DarkInk);
  // The size test must come before std::equal, which reads as many columns of shown as whole has.
  // Extra columns in shown are allowed. A text without ink, such as an empty one, gives false.
  return !whole.empty() && shown.First >= left + 3 && shown.Lines.size() >= whole.size() &&
         std::equal(whole.begin(), whole.end(), shown.Lines.begin());
}

TDialogIcon LastDialogIcon() { return State().lastDialogIcon; }
TDialogIcon LastExceptionIcon() { return State().lastExceptionIcon; }

int32_t ShownBoxWidth() {
  const platform_internal::ModalEntry* entry = platform_internal::InnermostModal();
  if (entry == nullptr || entry->Box == nullptr || !entry->Box->isVisible()) return -1;
  return entry->Box->frameGeometry().width();
}

AnsiString DrawingFamily(const TControl* Control) {
  // QFontInfo reports the font Qt really matched, whereas the widget's QFont holds only the name
  // asked for.
  return platform_internal::FromQString(QFontInfo(Control->Widget()->font()).family());
}

std::vector<AnsiString> DrawingFamilies(const TControl* Control, const AnsiString& Text) {
  const QString text = platform_internal::ToQString(Text);
  QTextLayout layout(text, Control->Widget()->font());
  layout.beginLayout();
  const QTextLine line = layout.createLine();
  layout.endLayout();
  std::vector<AnsiString> families;
  // Character by character, so that the families come in the text's order.
  for (int i = 0; i < text.size(); ++i)
    for (const QGlyphRun& run : line.glyphRuns(i, 1)) {
      const AnsiString family = platform_internal::FromQString(run.rawFont().familyName());
      // The vector is searched instead of using a set, since the order of first appearance is part
      // of the result.
      if (std::find(families.begin(), families.end(), family) == families.end()) families.push_back(family);
    }
  return families;
}

TColor ScreenPixel(TForm* Form, int32_t X, int32_t Y) {
  QWidget* w = Form->Widget();
  QWindow* window = w->window()->windowHandle();
  if (window == nullptr || !w->isVisible()) return clBlack;
  // grabWindow takes coordinates relative to the window, so the form's point is mapped to its
  // top-level window first.
  const QPoint at = w->mapTo(w->window(), QPoint(X, Y));
  // The window system's copy of the window: the backing store as last
  // flushed, which a grab of the screen reads without painting.
  const QImage shot = window->screen()->grabWindow(window->winId(), at.x(), at.y(), 1, 1).toImage();
  // The grab can come back empty, for instance when the window system does not allow it; that
  // reads as clBlack too, so black alone does not prove that something was painted.
  if (shot.isNull() || shot.width() < 1 || shot.height() < 1) return clBlack;
  return platform_internal::FromQRgb(shot.pixel(0, 0));
}

}  // namespace testing_driver
