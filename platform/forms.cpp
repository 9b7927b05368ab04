#include "platform/forms.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QIcon>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <functional>

#include "platform/application.h"
#include "platform/internal/codec.h"
#include "platform/internal/form_registry.h"
#include "platform/internal/modal_stack.h"
#include "platform/internal/qt_application.h"
#include "platform/internal/tab_walk.h"
#include "platform/internal/test_hooks.h"
#include "platform/window_place.h"

namespace {

// What the window system's frame adds around a top-level window, as far as
// it has given it one.
bool HasFrame(const QWidget* W) { return W->frameGeometry() != W->geometry(); }
// QRect's right and bottom are inclusive, but the extra pixel cancels out in the subtraction. An
// outer span of 100..507 around an inner span of 104..503 gives margins of 4 on the left and 4 on
// the right.
TFrameMargins FrameMargins(const QWidget* W) {
  const QRect outer = W->frameGeometry(), inner = W->geometry();
  return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
          outer.bottom() - inner.bottom()};
}

// Runs its action once, when the window system has given a window its frame
// (the window moves as it is framed), then goes.
class FrameWatch : public QObject {
 public:
  // The window is the parent, so a watch whose frame never comes is deleted along with the window.
  FrameWatch(QWidget* Window, std::function<void()> OnFramed) : QObject(Window), onFramed_(std::move(OnFramed)) {
    Window->installEventFilter(this);
  }
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    auto* w = static_cast<QWidget*>(Watched);
    if ((Event->type() == QEvent::Move || Event->type() == QEvent::Resize) && HasFrame(w)) {
      // The filter is removed and the action taken out before it runs, because the action may move
      // the window and that sends another Move event. deleteLater is needed since this object is
      // still inside its own event handler.
      w->removeEventFilter(this);
      const std::function<void()> action = std::move(onFramed_);
      deleteLater();
      action();
    }
    return QObject::eventFilter(Watched, Event);
  }

 private:
  std::function<void()> onFramed_;
};

// The form a modal showing stands over: the innermost form already shown
// modally (nothing else takes input then), else the main form; one that
// shows, and never the shown form itself.
TForm* OwnerOfModalShowing(const TForm* Shown) {
  const auto fits = [Shown](TForm* Form) { return Form != nullptr && Form != Shown && Form->Widget()->isVisible(); };
  if (TForm* f = platform_internal::InnermostModalForm(); fits(f)) return f;
  if (TForm* f = Application != nullptr ? Application->MainForm() : nullptr; fits(f)) return f;
  return nullptr;
}

}  // namespace

struct TForm::Impl {
  TForm* self = nullptr;
  TFormBorderStyle border = TFormBorderStyle::bsSizeable;
  TPosition position = TPosition::poDesigned;
  bool minimizeBox = true;
  bool placeSet = false;
  int placeLeft = 0, placeTop = 0;
  bool placed = false;  // the first showing has put it in its place
  int32_t modalResult = mrNone;
  bool inModal = false;
  QEventLoop* loop = nullptr;
  bool mainActivated = false;
  bool activatePending = false;
  // Shown modally at least once: from then on a dialog window, the kind that
  // Qt tells the window system belongs to another window.
  bool modalWindow = false;

  void ApplyFlags(QWidget* w) const {
    Qt::WindowFlags f = modalWindow ? Qt::Dialog : Qt::Window;
    if (border == TFormBorderStyle::bsDialog)
      f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    else
      f |= minimizeBox ? Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                             Qt::WindowCloseButtonHint
                       : Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                             Qt::WindowCloseButtonHint;
    const bool wasVisible = w->isVisible();
    w->setWindowFlags(f);
    if (wasVisible) w->show();
  }

  // Sets the window's place on the first call and does nothing on later ones, so a form keeps the
  // place the user gave it. With poDesigned and no SetPlace before, the choice is left to the
  // window system.
  void PlaceForFirstShowing(QWidget* w) {
    if (placed) return;
    placed = true;
    if (position == TPosition::poMainFormCenter) {
      TForm* main = Application != nullptr ? Application->MainForm() : nullptr;
      QRect around;
      TFrameMargins margins = FrameMargins(w);
      // A main form that is absent, hidden or this form itself gives nothing to centre on, so the
      // primary screen's free area is used.
      if (main != nullptr && main != self && main->Widget()->isVisible()) {
        around = main->Widget()->frameGeometry();
        // Before its first showing a window has no frame yet; the window
        // system gives it one like the main window's.
        if (!HasFrame(w)) margins = FrameMargins(main->Widget());
      } else if (QScreen* s = QGuiApplication::primaryScreen()) {
        around = s->availableGeometry();
      }
      if (!around.isNull()) {
        // Captures by value, because FrameWatch may call it long after this method has returned.
        const auto centre = [w, around](const TFrameMargins& Margins) {
          int32_t left = 0, top = 0;
          CentredFramePlace({around.x(), around.y(), around.width(), around.height()}, w->width(), w->height(),
                            Margins, left, top);
          w->move(left, top);
        };
        centre(margins);
        // Should the frame it gets differ from the one foreseen, it is
        // centred again once, as soon as the frame is known.
        if (!HasFrame(w)) new FrameWatch(w, [w, margins, centre] {
          // Centres again only if the real margins differ from the foreseen ones, which avoids a
          // needless jump.
          if (FrameMargins(w) != margins) centre(FrameMargins(w));
        });
      }
    } else if (placeSet) {
      w->move(placeLeft, placeTop);
    }
  }
};

namespace {

// The form's top-level window; its Qt events are shims onto the form.
class FormWidget : public QWidget {
 public:
  explicit FormWidget(TForm* Form) : form_(Form) {}

 protected:
  void closeEvent(QCloseEvent* Event) override {
    // Ignoring the event stops Qt from hiding the window itself; CloseByUser decides whether to
    // hide it or to end a modal showing.
    Event->ignore();
    DispatchEvent([this] { form_->CloseByUser(); });
  }
  bool focusNextPrevChild(bool Next) override { return platform_internal::MoveFocus(form_, Next); }
  void keyPressEvent(QKeyEvent* Event) override {
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) {
      if (PressDefaultButton()) return;
    }
    QWidget::keyPressEvent(Event);
  }

 private:
  // Enter presses the focused push button, or else the form's default one.
  bool PressDefaultButton() {
    // A focused button wins over the default one: with the focus on Cancel, Enter presses Cancel
    // even if OK is the default. A focused button in another window is left out.
    if (auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget()); focused && isAncestorOf(focused)) {
      focused->click();
      return true;
    }
    for (QPushButton* b : findChildren<QPushButton*>()) {
      // isVisibleTo leaves out a default button that sits on a hidden panel of this form.
      if (b->isDefault() && b->isEnabled() && b->isVisibleTo(this)) {
        b->click();
        return true;
      }
    }
    return false;
  }
  TForm* form_;
};

}  // namespace

TForm::TForm() : TWinControl(nullptr), impl_(std::make_unique<Impl>()) {
  platform_internal::EnsureQtApplication();
  impl_->self = this;
  auto* w = new FormWidget(this);
  // Closing must not delete the widget, since the form goes on using it and may show it again.
  w->setAttribute(Qt::WA_DeleteOnClose, false);
  w->setAutoFillBackground(true);
  AttachWidget(w);
  impl_->ApplyFlags(w);
  platform_internal::LiveForms().push_back(this);
}

TForm::~TForm() {
  auto& live = platform_internal::LiveForms();
  // The list of live forms and the adopted main form are plain pointers, so the form has to take
  // itself out of both or they would dangle.
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
  if (platform_internal::AdoptedMainForm() == this) platform_internal::AdoptedMainForm() = nullptr;
  if (impl_->loop != nullptr) impl_->loop->quit();
}

void TForm::SetCaption(const AnsiString& Caption) { Widget()->setWindowTitle(platform_internal::ToQString(Caption)); }
AnsiString TForm::Caption() const { return platform_internal::FromQString(Widget()->windowTitle()); }

// Fixes the size for both border styles; a sizeable form can be resized by the user again after
// SetOuterSize lifts the limits.
void TForm::SetClientSize(int32_t Width, int32_t Height) { Widget()->setFixedSize(Width, Height); }
void TForm::SetOuterSize(int32_t Width, int32_t Height) {
  // An outer size of 408 x 327 gives a client area of 408 - 8 = 400 by 327 - 8 - 19 = 300. Sizes
  // smaller than the frame end at 0.
  const int32_t w = std::max(0, Width - 2 * kFrameBorder);
  const int32_t h = std::max(0, Height - 2 * kFrameBorder - kFrameCaption);
  QWidget* widget = Widget();
  if (impl_->border == TFormBorderStyle::bsSizeable) {
    // An earlier setFixedSize leaves equal minimum and maximum sizes, which would hold resize to
    // the old size.
    widget->setMinimumSize(0, 0);
    widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    widget->resize(w, h);
  } else {
    widget->setFixedSize(w, h);
  }
}
// Adds the constants back rather than asking the window system, so it returns what SetOuterSize
// was given, unless that was clamped.
int32_t TForm::OuterWidth() const { return Widget()->width() + 2 * kFrameBorder; }
int32_t TForm::OuterHeight() const { return Widget()->height() + 2 * kFrameBorder + kFrameCaption; }

int32_t TForm::ClientWidth() const { return Widget()->width(); }
int32_t TForm::ClientHeight() const { return Widget()->height(); }

// Changes the flags but not the size limits. SetOuterSize reads the style when it is called, so
// the style has to be set before it.
void TForm::SetBorderStyle(TFormBorderStyle Style) {
  impl_->border = Style;
  impl_->ApplyFlags(Widget());
}

// Has a visible effect on a sizeable form; for a dialog frame the value is stored but ApplyFlags
// does not use it.
void TForm::SetMinimizeBox(bool MinimizeBox) {
  impl_->minimizeBox = MinimizeBox;
  impl_->ApplyFlags(Widget());
}
bool TForm::MinimizeBox() const { return impl_->minimizeBox; }

void TForm::SetPosition(TPosition Position) { impl_->position = Position; }

// Before the first showing the place is just stored, and is used if the position is poDesigned.
// Afterwards the window moves at once, whatever the position.
void TForm::SetPlace(int32_t Left, int32_t Top) {
  impl_->placeSet = true;
  impl_->placeLeft = Left;
  impl_->placeTop = Top;
  if (impl_->placed || Widget()->isVisible()) Widget()->move(Left, Top);
}

void TForm::SetIcon(const char* ResourcePath) { Widget()->setWindowIcon(QIcon(QString::fromLatin1(ResourcePath))); }

int32_t TForm::ShowModal() {
  QWidget* w = Widget();
  QPointer<QWidget> caller = QApplication::activeWindow();
  if (caller == w) caller = nullptr;
  if (caller == nullptr && Application != nullptr && Application->MainForm() != nullptr &&
      Application->MainForm() != this && Application->MainForm()->Widget()->isVisible())
    caller = Application->MainForm()->Widget();

  // The window system keeps a window above the one it belongs to, and
  // minimises and restores the two together; a modal window left to itself
  // could be minimised away from the owner it blocks.
  TForm* owner = OwnerOfModalShowing(this);
  if (!impl_->modalWindow) {
    impl_->modalWindow = true;
    impl_->ApplyFlags(w);
  }

  impl_->modalResult = mrNone;
  impl_->inModal = true;
  impl_->PlaceForFirstShowing(w);
  w->setWindowModality(Qt::ApplicationModal);
  (void)w->winId();  // the window exists, to be told its owner before it shows
  w->windowHandle()->setTransientParent(owner != nullptr ? owner->Widget()->windowHandle() : nullptr);
  w->show();
  w->raise();
  w->activateWindow();

  {
    platform_internal::ModalLoopScope scope;
    platform_internal::PushModal(platform_internal::ModalEntry{this, nullptr, 0});
    QEventLoop loop;
    impl_->loop = &loop;
    // The activation comes from inside the modal loop, once the form shows.
    QTimer::singleShot(0, w, [this] {
      if (!impl_->inModal || impl_->modalResult != mrNone) return;
      DispatchEvent([this] {
        if (OnActivate) OnActivate(this);
      });
      if (impl_->inModal && impl_->modalResult == mrNone && platform_internal::Hooks().ModalShown)
        platform_internal::Hooks().ModalShown(this);
    });
    if (impl_->modalResult == mrNone) loop.exec();
    impl_->loop = nullptr;
    platform_internal::PopModal();
  }

  impl_->inModal = false;
  const int32_t result = impl_->modalResult;
  // The deactivation belongs to the end of the showing; an exception in it
  // ends the handler that showed the form, as the handler's own would.
  struct Restore {
    TForm* form;
    QWidget* w;
    QPointer<QWidget>& caller;
    ~Restore() {
      w->hide();
      w->setWindowModality(Qt::NonModal);
      // Hidden, it stands over no window.
      if (QWindow* window = w->windowHandle()) window->setTransientParent(nullptr);
      // The calling window takes the focus back; that is no activation.
      if (caller) {
        caller->activateWindow();
        caller->raise();
      }
    }
  } restore{this, w, caller};
  DispatchEvent([this] {
    if (OnDeactivate) OnDeactivate(this);
  });
  return result;
}

// Stores the result and, if it is not mrNone, ends the running loop. Without a modal loop the
// value is simply kept until the next ShowModal clears it.
void TForm::SetModalResult(int32_t Result) {
  impl_->modalResult = Result;
  if (Result != mrNone && impl_->loop != nullptr) impl_->loop->quit();
}

int32_t TForm::ModalResult() const { return impl_->modalResult; }

bool TForm::InModalShowing() const { return impl_->inModal; }

void TForm::Show() {
  QWidget* w = Widget();
  impl_->PlaceForFirstShowing(w);
  w->show();
  w->raise();
  w->activateWindow();
  const bool isMain = Application != nullptr && Application->MainForm() == this;
  if (isMain && !impl_->mainActivated && !impl_->activatePending) {
    // The main form's activation: once per run, when it first has the focus.
    impl_->activatePending = true;
    // Runs after control returns to the event loop. Two Show calls before that queue one timer,
    // since activatePending is still set at the second.
    QTimer::singleShot(0, w, [this] {
      impl_->activatePending = false;
      if (impl_->mainActivated) return;
      impl_->mainActivated = true;
      DispatchEvent([this] {
        if (OnActivate) OnActivate(this);
      });
    });
  }
}

// In a modal showing a result already chosen is kept: after SetModalResult(mrOk), Hide still lets
// ShowModal return mrOk.
void TForm::Hide() {
  if (impl_->inModal) {
    // Hiding a modally shown form ends its showing.
    if (impl_->modalResult == mrNone) SetModalResult(mrCancel);
    // The window is still visible here; ShowModal hides it once its loop has ended.
    return;
  }
  Widget()->hide();
}

// Unlike Hide, it replaces a result already set with mrCancel. The application's loop is ended
// only when the main form closes outside a modal showing.
void TForm::Close() {
  if (impl_->inModal) {
    SetModalResult(mrCancel);
    return;
  }
  Widget()->hide();
  if (Application != nullptr && Application->MainForm() == this) QApplication::quit();
}

void TForm::CloseByUser() { Close(); }
