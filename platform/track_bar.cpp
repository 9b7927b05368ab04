/*
 * Puts a horizontal QSlider behind a TWinControl and replaces its handling of the step keys and of
 * left presses on the channel. The widget passes these to HandleKey and PageToward, which work out
 * a new position from the stored step sizes and hand it to SetPosition. QSlider holds the value
 * and limits it to the range; its valueChanged signal raises OnChange through DispatchEvent, so
 * moves by code and by the user take the same path.
 */
#include "platform/track_bar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>

#include "platform/application.h"
#include "platform/internal/qt_call.h"

// The steps that HandleKey and PageToward use. The starting values match those the constructor
// gives the slider, and each setter writes both.
struct TTrackBar::Impl {
  int32_t lineSize = 1;
  int32_t pageSize = 2;
};

namespace {

class TrackWidget : public QSlider {
 public:
  explicit TrackWidget(TTrackBar* Track) : QSlider(Qt::Horizontal), track_(Track) {
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QSlider::valueChanged, this, [this] {
      DispatchEvent([this] {
        if (track_->OnChange) track_->OnChange(track_);
      });
    });
  }

 protected:
  void keyPressEvent(QKeyEvent* Event) override {
    if (!track_->HandleKey(Event->key())) QSlider::keyPressEvent(Event);
  }
  void mousePressEvent(QMouseEvent* Event) override {
    // A press on the channel beside the thumb moves it one page toward the
    // press, once; a press on the thumb starts a drag.
    if (Event->button() == Qt::LeftButton && !OnThumb(Event->position().toPoint())) {
      setFocus(Qt::MouseFocusReason);
      DispatchEvent([this, x = Event->position().toPoint().x()] { track_->PageToward(x); });
      // The base class is not called here: QSlider would page by itself and repeat while the
      // button is held.
      Event->accept();
      return;
    }
    QSlider::mousePressEvent(Event);
  }

 private:
  bool OnThumb(const QPoint& P) const {
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    return style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this).contains(P);
  }

 public:
  int ThumbCentreX() const {
    QStyleOptionSlider opt;
    initStyleOption(&opt);
    return style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this).center().x();
  }

 private:
  TTrackBar* track_;
};

// The cast relies on the constructor attaching a TrackWidget.
TrackWidget* W(const TTrackBar* t) { return static_cast<TrackWidget*>(t->Widget()); }

}  // namespace

TTrackBar::TTrackBar(TWinControl* Parent) : TWinControl(Parent), impl_(std::make_unique<Impl>()) {
  auto* w = new TrackWidget(this);
  w->setRange(0, 10);
  w->setSingleStep(1);
  w->setPageStep(2);
  w->setTickPosition(QSlider::TicksBelow);
  w->setTickInterval(1);
  AttachWidget(w);
}

TTrackBar::~TTrackBar() = default;

// A narrower range pulls the value in: position 8 under the range 0 to 5 becomes 5, which raises
// OnChange.
void TTrackBar::SetRange(int32_t Min, int32_t Max) {
  platform_internal::CallQt([&] { W(this)->setRange(Min, Max); });
}
void TTrackBar::SetPosition(int32_t Position) {
  platform_internal::CallQt([&] { W(this)->setValue(Position); });
}
int32_t TTrackBar::Position() const { return W(this)->value(); }
int32_t TTrackBar::Min() const { return W(this)->minimum(); }
int32_t TTrackBar::Max() const { return W(this)->maximum(); }
void TTrackBar::SetFrequency(int32_t Frequency) { W(this)->setTickInterval(std::max(1, Frequency)); }

void TTrackBar::SetTickMarks(TTickMark TickMarks) {
  switch (TickMarks) {
    case TTickMark::tmBottomRight: W(this)->setTickPosition(QSlider::TicksBelow); break;
    case TTickMark::tmTopLeft: W(this)->setTickPosition(QSlider::TicksAbove); break;
    case TTickMark::tmBoth: W(this)->setTickPosition(QSlider::TicksBothSides); break;
  }
}

void TTrackBar::SetLineSize(int32_t LineSize) {
  impl_->lineSize = LineSize;
  W(this)->setSingleStep(LineSize);
}

void TTrackBar::SetPageSize(int32_t PageSize) {
  impl_->pageSize = PageSize;
  W(this)->setPageStep(PageSize);
}

bool TTrackBar::HandleKey(int QtKey) {
  // Left and Up move toward the minimum, Right and Down toward the maximum.
  switch (QtKey) {
    case Qt::Key_Left:
    case Qt::Key_Up: SetPosition(Position() - impl_->lineSize); return true;
    case Qt::Key_Right:
    case Qt::Key_Down: SetPosition(Position() + impl_->lineSize); return true;
    // The slider limits the result: from 1 with page size 2 this asks for -1 and gets 0 in the
    // default range. At 0 another press changes nothing and raises no OnChange.
    case Qt::Key_PageUp: SetPosition(Position() - impl_->pageSize); return true;
    case Qt::Key_PageDown: SetPosition(Position() + impl_->pageSize); return true;
    case Qt::Key_Home: SetPosition(Min()); return true;
    case Qt::Key_End: SetPosition(Max()); return true;
    default: return false;
  }
}

void TTrackBar::PageToward(int32_t X) {
  // A press just above or below the thumb also misses its rectangle, so X can equal the centre; it
  // then pages toward the maximum.
  if (X < W(this)->ThumbCentreX())
    SetPosition(Position() - impl_->pageSize);
  else
    SetPosition(Position() + impl_->pageSize);
}
