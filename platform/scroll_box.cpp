/*
 * Scrolls a content widget that is sized to reach its controls and to fill at least the visible
 * part. The content filters its children's events, and a move, resize, show or hide of one of them
 * runs Fit again, as does a resize of the scroll area. Fit alone decides the content's size; Qt
 * then shows the bars that size calls for.
 */
#include "platform/scroll_box.h"

#include <QChildEvent>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

#include "platform/internal/align_layout.h"

namespace {

// The area inside: as large as the visible part, or as its controls need.
class ContentWidget : public QWidget {
 public:
  explicit ContentWidget(QScrollArea* Area) : area_(Area) { setAutoFillBackground(true); }
  void Fit() {
    // The resize below can make aligned children move or resize, and their events come back here
    // through the filter; the flag ends that loop.
    if (fitting_) return;
    fitting_ = true;
    // Controls aligned to an edge span the visible part and are laid out
    // in it: they give no width to the range, and only those along the top
    // give it height.
    int right = 0, bottom = 0;
    for (QObject* o : children()) {
      auto* w = qobject_cast<QWidget*>(o);
      // isHidden is true only for a control hidden itself, so controls still count before their
      // window is first shown.
      if (w == nullptr || w->isHidden()) continue;
      const auto edge = static_cast<TAlign>(w->property(platform_internal::kAlignedEdgeProperty).toInt());
      // QRect's right() is the last pixel inside: a control at x 10 with width 50 has right() 59
      // and needs 60.
      if (edge == TAlign::alNone) right = std::max(right, w->geometry().right() + 1);
      if (edge == TAlign::alNone || edge == TAlign::alTop) bottom = std::max(bottom, w->geometry().bottom() + 1);
    }
    // The size the view would have without bars, so the result does not depend on the bars shown
    // now.
    const QSize view = area_->maximumViewportSize();
    int wantW = std::max(right, view.width());
    int wantH = std::max(bottom, view.height());
    // A horizontal bar takes height from the view, and a vertical one width.
    if (wantW > view.width()) wantH = std::max(bottom, view.height() - area_->horizontalScrollBar()->sizeHint().height());
    // With a view of 200 by 100, bars of 16 and controls reaching 150 by 300, the height needs a
    // vertical bar and wantW drops from 200 to 184. Left at 200, it would bring up a horizontal
    // bar for nothing.
    if (wantH > view.height()) wantW = std::max(right, view.width() - area_->verticalScrollBar()->sizeHint().width());
    resize(wantW, wantH);
    fitting_ = false;
  }

 protected:
  bool event(QEvent* Event) override {
    // Watches each child widget from the moment it is added, as a parent gets no event when a
    // child moves.
    if (Event->type() == QEvent::ChildAdded) {
      if (auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(Event)->child())) w->installEventFilter(this);
    }
    return QWidget::event(Event);
  }
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    const auto t = Event->type();
    if (t == QEvent::Move || t == QEvent::Resize || t == QEvent::Show || t == QEvent::Hide) Fit();
    return QWidget::eventFilter(Watched, Event);
  }

 private:
  QScrollArea* area_;
  bool fitting_ = false;
};

class AreaWidget : public QScrollArea {
 public:
  AreaWidget() {
    content = new ContentWidget(this);
    setWidget(content);
    // Otherwise the scroll area would resize the content itself and undo Fit.
    setWidgetResizable(false);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAutoFillBackground(true);
  }
  ContentWidget* content;

 protected:
  void resizeEvent(QResizeEvent* Event) override {
    QScrollArea::resizeEvent(Event);
    content->Fit();
  }
};

}  // namespace

struct TScrollBox::Impl {
  AreaWidget* area = nullptr;
};

TScrollBox::TScrollBox(TWinControl* Parent) : TWinControl(Parent), impl_(std::make_unique<Impl>()) {
  impl_->area = new AreaWidget();
  AttachWidget(impl_->area);
  impl_->area->content->Fit();
}

TScrollBox::~TScrollBox() = default;

void TScrollBox::SetAlign(TAlign Align) { SetAlignTo(Align); }

void TScrollBox::SetBorder(bool Border) {
  impl_->area->setFrameStyle(Border ? (QFrame::StyledPanel | QFrame::Sunken) : QFrame::NoFrame);
}

// Controls must be children of the content, not of the scroll area, to scroll and be measured by
// Fit.
QWidget* TScrollBox::ClientWidget() const { return impl_->area->content; }

int32_t TScrollBox::RangeWidth() const { return impl_->area->content->width(); }
int32_t TScrollBox::RangeHeight() const { return impl_->area->content->height(); }
