/*
 * Shows either a loaded picture or a surface that the program draws on through a TCanvas. The
 * canvas, the widget and the TImage share one Impl: the canvas draws into its QImage, then
 * OnChange asks the widget to repaint. The surface is brought to the widget's size on resize, on
 * paint and when Canvas is called.
 */
#include "platform/image.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include "platform/application.h"

struct TImage::Impl {
  // Declared before canvas, which takes its address; the address stays the same when a new image
  // is assigned.
  QImage surface;
  TCanvas canvas{&surface};
  QPixmap picture;
  bool autoSize = false;
  bool transparent = false;
};

namespace {

// buttons() gives the buttons held down, including the one just pressed, so a left press with Ctrl
// gives ssCtrl | ssLeft.
TShiftState ShiftOf(const QMouseEvent* e) {
  TShiftState s = 0;
  const auto m = e->modifiers();
  if (m & Qt::ShiftModifier) s |= ssShift;
  if (m & Qt::AltModifier) s |= ssAlt;
  if (m & Qt::ControlModifier) s |= ssCtrl;
  const auto b = e->buttons();
  if (b & Qt::LeftButton) s |= ssLeft;
  if (b & Qt::RightButton) s |= ssRight;
  if (b & Qt::MiddleButton) s |= ssMiddle;
  if (e->type() == QEvent::MouseButtonDblClick) s |= ssDouble;
  return s;
}

TMouseButton ButtonOf(Qt::MouseButton b) {
  switch (b) {
    case Qt::RightButton: return TMouseButton::mbRight;
    case Qt::MiddleButton: return TMouseButton::mbMiddle;
    // Extra buttons, such as the side buttons of a mouse, count as the left one.
    default: return TMouseButton::mbLeft;
  }
}

}  // namespace

namespace platform_internal {
class ImageWidget : public QWidget {
 public:
  ImageWidget(TImage* Image, QImage* Surface, const QPixmap* Picture) : image_(Image), surface_(Surface), picture_(Picture) { setFocusPolicy(Qt::NoFocus); }

  // The surface follows the control's size; a new size starts white.
  void SyncSurface() {
    // An unchanged size keeps the drawing. Otherwise a new white image replaces it, so whatever
    // was drawn is lost and has to be drawn again.
    if (surface_->size() == size()) return;
    *surface_ = QImage(size().expandedTo(QSize(0, 0)), QImage::Format_RGB32);
    surface_->fill(Qt::white);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // A loaded picture hides the surface, though drawing on the canvas still changes it.
    if (!picture_->isNull()) {
      p.drawPixmap(0, 0, *picture_);
      return;
    }
    SyncSurface();
    p.drawImage(0, 0, *surface_);
  }
  void resizeEvent(QResizeEvent*) override { SyncSurface(); }
  void mousePressEvent(QMouseEvent* Event) override {
    const TMouseButton button = ButtonOf(Event->button());
    const TShiftState shift = ShiftOf(Event);
    const QPoint pos = Event->position().toPoint();
    DispatchEvent([this, button, shift, pos] {
      if (image_->OnMouseDown) image_->OnMouseDown(image_, button, shift, pos.x(), pos.y());
    });
  }
  // A double click arrives as another OnMouseDown after that of the first press; ShiftOf adds
  // ssDouble from the event's type.
  void mouseDoubleClickEvent(QMouseEvent* Event) override { mousePressEvent(Event); }

 private:
  TImage* image_;
  QImage* surface_;
  const QPixmap* picture_;
};
}  // namespace platform_internal

using platform_internal::ImageWidget;

TImage::TImage(TWinControl* Parent) : TControl(Parent), impl_(std::make_unique<Impl>()) {
  auto* w = new ImageWidget(this, &impl_->surface, &impl_->picture);
  AttachWidget(w);
  impl_->canvas.OnChange = [w] { w->update(); };
}

TImage::~TImage() = default;

void TImage::LoadPicture(const char* ResourcePath) {
  // If loading fails the pixmap is null: the control keeps its size and shows the canvas surface
  // again.
  impl_->picture = QPixmap(QString::fromLatin1(ResourcePath));
  if (impl_->autoSize && !impl_->picture.isNull()) Widget()->resize(impl_->picture.size());
  Widget()->update();
}

void TImage::SetAutoSize(bool AutoSize) {
  impl_->autoSize = AutoSize;
  if (AutoSize && !impl_->picture.isNull()) Widget()->resize(impl_->picture.size());
}

void TImage::SetTransparent(bool Transparent) {
  impl_->transparent = Transparent;
  Widget()->setAttribute(Qt::WA_TranslucentBackground, Transparent);
}

TCanvas* TImage::Canvas() {
  // Qt may hold back the resize event of a hidden widget until it is shown, so the surface is
  // matched here before the caller draws.
  static_cast<ImageWidget*>(Widget())->SyncSurface();
  return &impl_->canvas;
}
