#include "platform/controls.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QWidget>

#include <algorithm>

#include "platform/internal/qt_bridge.h"

TControl::TControl(TWinControl* Parent) : parent_(Parent) {
  if (parent_ != nullptr) parent_->children_.emplace_back(this);
}

TControl::~TControl() {
  if (parent_ != nullptr && !parent_->destroying_) {
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    if (it != siblings.end()) {
      it->release();
      siblings.erase(it);
    }
  }
  if (widget_ != nullptr) {
    widget_->blockSignals(true);
    delete widget_;
    widget_ = nullptr;
  }
}

void TControl::AttachWidget(QWidget* Widget) {
  widget_ = Widget;
  if (parent_ != nullptr) {
    widget_->setParent(parent_->ClientWidget());
    widget_->show();
  }
  platform_internal::ApplyFont(widget_, font_);
}

void TControl::SetBounds(int32_t Left, int32_t Top, int32_t Width, int32_t Height) {
  widget_->setGeometry(Left, Top, std::max(0, Width), std::max(0, Height));
  if (align_ != TAlign::alNone && parent_ != nullptr) platform_internal::Realign(parent_);
}
int32_t TControl::Left() const { return widget_->x(); }
int32_t TControl::Top() const { return widget_->y(); }
int32_t TControl::Width() const { return widget_->width(); }
int32_t TControl::Height() const { return widget_->height(); }

void TControl::SetFont(const TFont& Font) {
  font_ = Font;
  platform_internal::ApplyFont(widget_, font_);
}
const TFont& TControl::Font() const { return font_; }

void TControl::SetColor(TColor Color) {
  QPalette pal = widget_->palette();
  const QColor c = platform_internal::ToQColor(Color);
  pal.setColor(QPalette::Window, c);
  pal.setColor(QPalette::Base, c);
  pal.setColor(QPalette::Button, c);
  widget_->setPalette(pal);
  widget_->setAutoFillBackground(true);
}

void TControl::SetCursor(TCursor Cursor) {
  switch (Cursor) {
    case TCursor::crDefault: widget_->unsetCursor(); break;
    case TCursor::crHandPoint: widget_->setCursor(Qt::PointingHandCursor); break;
    case TCursor::crDrag: widget_->setCursor(Qt::DragMoveCursor); break;
  }
}

void TControl::SetHint(const AnsiString& Hint) {
  hint_ = Hint;
  widget_->setToolTip(showHint_ ? platform_internal::ToQString(Hint) : QString());
}

void TControl::SetShowHint(bool ShowHint) {
  showHint_ = ShowHint;
  SetHint(hint_);
}

void TControl::SetVisible(bool Visible) { widget_->setVisible(Visible); }
bool TControl::Visible() const {
  if (parent_ == nullptr) return widget_->isVisible();
  return !widget_->isHidden();
}
void TControl::SetEnabled(bool Enabled) { widget_->setEnabled(Enabled); }

TWinControl* TControl::Parent() const { return parent_; }
QWidget* TControl::Widget() const { return widget_; }
TAlign TControl::Align() const { return align_; }
int32_t TControl::TabOrder() const { return tabOrder_; }

void TControl::SetAlignTo(TAlign Align) {
  align_ = Align;
  if (parent_ != nullptr) platform_internal::Realign(parent_);
}

TWinControl::TWinControl(TWinControl* Parent) : TControl(Parent) {}

TWinControl::~TWinControl() {
  destroying_ = true;
  // What the children's going does to this widget (a page control's current
  // tab moving on) must reach no handler of a control half destroyed.
  if (Widget() != nullptr) Widget()->blockSignals(true);
  // Later controls first, each taking its widget (and its own children) along.
  while (!children_.empty()) {
    std::unique_ptr<TControl> c = std::move(children_.back());
    children_.pop_back();
    c.reset();
  }
}

void TWinControl::SetTabOrder(int32_t Order) {
  // The order is kept here; Tab and Shift+Tab follow it (MoveFocus below).
  tabOrder_ = Order;
}

void TWinControl::SetTabStop(bool TabStop) {
  Widget()->setFocusPolicy(TabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void TWinControl::SetFocus() {
  QWidget* w = Widget();
  if (w->window()->isVisible()) w->window()->activateWindow();
  w->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const {
  QWidget* f = QApplication::focusWidget();
  QWidget* w = Widget();
  return f != nullptr && (f == w || (w->focusProxy() != nullptr && f == w->focusProxy()) || f->focusProxy() == w ||
                          (w->isAncestorOf(f) && w->focusProxy() != nullptr));
}

QWidget* TWinControl::ClientWidget() const { return Widget(); }

const std::vector<std::unique_ptr<TControl>>& TWinControl::Children() const { return children_; }

namespace platform_internal {

namespace {

// The window controls of a container in their focus order: those with a tab
// order set by it, the others after them in the order they were made.
std::vector<TWinControl*> InTabOrder(const TWinControl* Parent) {
  std::vector<std::pair<std::pair<int, int>, TWinControl*>> keyed;
  int index = 0;
  for (const auto& c : Parent->Children()) {
    auto* w = dynamic_cast<TWinControl*>(c.get());
    ++index;
    if (w == nullptr || w->Widget() == nullptr) continue;
    keyed.push_back({{w->TabOrder() >= 0 ? 0 : 1, w->TabOrder() >= 0 ? w->TabOrder() : index}, w});
  }
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<TWinControl*> out;
  for (const auto& k : keyed) out.push_back(k.second);
  return out;
}

void CollectFocusable(const TWinControl* Parent, QWidget* Window, std::vector<TWinControl*>& Out) {
  for (TWinControl* c : InTabOrder(Parent)) {
    QWidget* w = c->Widget();
    if (!w->isVisibleTo(Window) || !w->isEnabled()) continue;
    if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) Out.push_back(c);
    CollectFocusable(c, Window, Out);
  }
}

}  // namespace

bool MoveFocus(TWinControl* Form, bool Forward) {
  std::vector<TWinControl*> chain;
  CollectFocusable(Form, Form->Widget(), chain);
  if (chain.empty()) return false;
  // The control that has the focus: the nearest one around the focus widget.
  int current = -1;
  for (QWidget* f = QApplication::focusWidget(); f != nullptr && current < 0; f = f->parentWidget()) {
    for (size_t i = 0; i < chain.size(); ++i)
      if (chain[i]->Widget() == f) current = static_cast<int>(i);
    if (f == Form->Widget()) break;
  }
  const int n = static_cast<int>(chain.size());
  int next = current < 0 ? (Forward ? 0 : n - 1) : (current + (Forward ? 1 : n - 1)) % n;
  chain[static_cast<size_t>(next)]->Widget()->setFocus(Forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}

namespace {
// Lays the parent's aligned children out again whenever it changes size.
class AlignFilter : public QObject {
 public:
  AlignFilter(TWinControl* Parent, QObject* QtParent) : QObject(QtParent), parent_(Parent) {}
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() == QEvent::Resize) Realign(parent_);
    return QObject::eventFilter(Watched, Event);
  }

 private:
  TWinControl* parent_;
};
}  // namespace

void Realign(TWinControl* Parent) {
  QWidget* client = Parent->ClientWidget();
  if (client->property("velmoraAlign").isNull()) {
    client->setProperty("velmoraAlign", true);
    client->installEventFilter(new AlignFilter(Parent, client));
  }
  const QRect inside = client->contentsRect();
  int left = inside.left(), top = inside.top(), right = inside.right() + 1, bottom = inside.bottom() + 1;
  for (TAlign pass : {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient}) {
    for (const auto& c : Parent->Children()) {
      if (c->Align() != pass || c->Widget() == nullptr) continue;
      QWidget* w = c->Widget();
      switch (pass) {
        case TAlign::alTop:
          w->setGeometry(left, top, right - left, w->height());
          top += w->height();
          break;
        case TAlign::alBottom:
          w->setGeometry(left, bottom - w->height(), right - left, w->height());
          bottom -= w->height();
          break;
        case TAlign::alLeft:
          w->setGeometry(left, top, w->width(), bottom - top);
          left += w->width();
          break;
        case TAlign::alRight:
          w->setGeometry(right - w->width(), top, w->width(), bottom - top);
          right -= w->width();
          break;
        case TAlign::alClient:
          w->setGeometry(left, top, std::max(0, right - left), std::max(0, bottom - top));
          break;
        case TAlign::alNone: break;
      }
    }
  }
}

}  // namespace platform_internal
