/*
 * Keeps a tree of controls beside the tree of Qt widgets and passes position, font, colour and
 * focus on to Qt. A control enters its parent's list when constructed and is owned by it from then
 * on; its widget follows later through AttachWidget, which must come before the calls that use the
 * widget. A parent needs its own widget before children attach theirs. Destruction runs from the
 * children up, so each control deletes its widget while the parent's widget still exists.
 */
#include "platform/controls.h"

#include <QApplication>
#include <QCursor>
#include <QWidget>

#include <algorithm>

#include "platform/internal/align_layout.h"
#include "platform/internal/codec.h"
#include "platform/internal/colors.h"
#include "platform/internal/fonts.h"

TControl::TControl(TWinControl* Parent) : parent_(Parent) {
  if (parent_ != nullptr) {
    // The parent's unique_ptr takes ownership here, so a control with a parent must be created
    // with new.
    parent_->children_.emplace_back(this);
    font_ = parent_->font_;
  }
}

TControl::~TControl() {
  // A control deleted directly, or whose derived constructor throws, must leave its parent's list.
  // The entry is released before it is erased, or the unique_ptr would delete the control a second
  // time. A parent that is being destroyed has already taken the entry out.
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
    // Qt hides a widget when its parent changes, so it has to be shown again. A control without a
    // parent, such as a form, stays hidden here.
    widget_->show();
  }
  platform_internal::ApplyFont(widget_, font_);
}

void TControl::SetBounds(int32_t Left, int32_t Top, int32_t Width, int32_t Height) {
  // Negative sizes, as from a subtraction in a small window, become 0: a width of -5 is set as 0.
  widget_->setGeometry(Left, Top, std::max(0, Width), std::max(0, Height));
  if (align_ != TAlign::alNone && parent_ != nullptr) platform_internal::Realign(parent_);
}
int32_t TControl::Left() const { return widget_->x(); }
int32_t TControl::Top() const { return widget_->y(); }
int32_t TControl::Width() const { return widget_->width(); }
int32_t TControl::Height() const { return widget_->height(); }

void TControl::SetFont(const TFont& Font) {
  parentFont_ = false;
  SetInheritedFont(Font);
}

// Goes down the tree but stops at a child with a font of its own. That child's descendants are
// then left alone too, since they follow it and not this control.
void TControl::SetInheritedFont(const TFont& Font) {
  font_ = Font;
  platform_internal::ApplyFont(widget_, font_);
  if (auto* self = dynamic_cast<TWinControl*>(this))
    for (const auto& child : self->children_)
      if (child->parentFont_) child->SetInheritedFont(Font);
}
const TFont& TControl::Font() const { return font_; }

void TControl::SetColor(TColor Color) {
  QPalette pal = widget_->palette();
  const QColor c = platform_internal::ToQColor(Color);
  pal.setColor(QPalette::Window, c);
  // Base is the background behind editable text and lists, so it changes only for widgets marked
  // as text fields.
  if (platform_internal::IsTextField(widget_)) pal.setColor(QPalette::Base, c);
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
  // Sets the kept hint again, which fills or empties the tool tip according to the new flag.
  SetHint(hint_);
}

void TControl::SetVisible(bool Visible) { widget_->setVisible(Visible); }
bool TControl::Visible() const {
  if (parent_ == nullptr) return widget_->isVisible();
  // Tells the control's own setting: one on a hidden form still counts as visible, where isVisible
  // would say false.
  return !widget_->isHidden();
}
void TControl::SetEnabled(bool Enabled) { widget_->setEnabled(Enabled); }

TWinControl* TControl::Parent() const { return parent_; }
QWidget* TControl::Widget() const { return widget_; }
TAlign TControl::Align() const { return align_; }
int32_t TControl::TabOrder() const { return tabOrder_; }

void TControl::SetAlignTo(TAlign Align) {
  align_ = Align;
  // What a container reads of its children's edges (a scroll box's range).
  widget_->setProperty(platform_internal::kAlignedEdgeProperty, static_cast<int>(Align));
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
    // The child leaves the list before it is destroyed, so the list holds no half-destroyed
    // control meanwhile.
    std::unique_ptr<TControl> c = std::move(children_.back());
    children_.pop_back();
    c.reset();
  }
}

void TWinControl::SetTabOrder(int32_t Order) {
  // The order is kept here; Tab and Shift+Tab follow it (internal/tab_walk.cpp).
  tabOrder_ = Order;
}

void TWinControl::SetTabStop(bool TabStop) {
  // Without a tab stop the control is skipped by Tab but still takes the focus from a click.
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
  // Covers composite widgets too: the focus may be on the widget, on its proxy or on a part inside
  // it. The last case asks for a proxy, so a plain panel is not focused merely because a control
  // on it is.
  return f != nullptr && (f == w || (w->focusProxy() != nullptr && f == w->focusProxy()) || f->focusProxy() == w ||
                          (w->isAncestorOf(f) && w->focusProxy() != nullptr));
}

QWidget* TWinControl::ClientWidget() const { return Widget(); }

const std::vector<std::unique_ptr<TControl>>& TWinControl::Children() const { return children_; }
