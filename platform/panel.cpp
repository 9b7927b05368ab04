/*
 * Paints a panel with an optional border, two bevels and a centred caption, and keeps the room for
 * its aligned controls in step with that frame. The look is held in the widget's fields; the
 * setters change a field, recompute the margins and realign the children. Painting and margins
 * count the same one-pixel rings, so a change to one needs the other.
 */
#include "platform/panel.h"

#include <QPainter>
#include <QWidget>

#include "platform/internal/align_layout.h"
#include "platform/internal/codec.h"

namespace {

class PanelWidget : public QWidget {
 public:
  PanelWidget() { setAutoFillBackground(true); }
  TBevelCut inner = TBevelCut::bvNone;
  TBevelCut outer = TBevelCut::bvRaised;
  TPanelBorderStyle border = TPanelBorderStyle::bsNone;
  QString caption;

 protected:
  // Works from the outside in: each ring drawn shrinks r by a pixel on every side, so the next
  // ring and the caption fall inside it.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QRect r = rect();
    if (border == TPanelBorderStyle::bsSingle) {
      p.setPen(Qt::black);
      // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so without the
      // -1 the right and bottom edges would be cut off.
      p.drawRect(r.adjusted(0, 0, -1, -1));
      r.adjust(1, 1, -1, -1);
    }
    Bevel(p, r, outer);
    Bevel(p, r, inner);
    if (!caption.isEmpty()) {
      p.setPen(palette().color(QPalette::WindowText));
      p.setFont(font());
      p.drawText(r, Qt::AlignCenter, caption);
    }
  }

 private:
  // A one-pixel bevel: light top and left, dark bottom and right when raised.
  static void Bevel(QPainter& p, QRect& r, TBevelCut cut) {
    // Leaves r as it was when no ring is drawn.
    if (cut == TBevelCut::bvNone || r.width() < 2 || r.height() < 2) return;
    const QColor light = Qt::white, dark = QColor(0xA0, 0xA0, 0xA0);
    const QColor tl = cut == TBevelCut::bvRaised ? light : dark;
    const QColor br = cut == TBevelCut::bvRaised ? dark : light;
    p.setPen(tl);
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom());
    // Drawn second, so the top right and bottom left corner pixels take the bottom and right
    // colour.
    p.setPen(br);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
    r.adjust(1, 1, -1, -1);
  }
};

PanelWidget* W(const TPanel* p) { return static_cast<PanelWidget*>(p->Widget()); }

// Aligned controls stand inside the border and the bevels.
void UpdateMargins(PanelWidget* w) {
  // One pixel for each ring: a new panel has only the outer bevel, so m is 1; a single border with
  // both bevels gives 3.
  const int m = (w->border == TPanelBorderStyle::bsSingle ? 1 : 0) + (w->outer != TBevelCut::bvNone ? 1 : 0) +
                (w->inner != TBevelCut::bvNone ? 1 : 0);
  w->setContentsMargins(m, m, m, m);
  w->update();
}

}  // namespace

TPanel::TPanel(TWinControl* Parent) : TWinControl(Parent) {
  auto* w = new PanelWidget();
  w->setFocusPolicy(Qt::NoFocus);
  AttachWidget(w);
  UpdateMargins(w);
}

void TPanel::SetBevelInner(TBevelCut Bevel) {
  W(this)->inner = Bevel;
  UpdateMargins(W(this));
  // New margins move the inner edges, so aligned children must be placed again.
  platform_internal::Realign(this);
}
void TPanel::SetBevelOuter(TBevelCut Bevel) {
  W(this)->outer = Bevel;
  UpdateMargins(W(this));
  platform_internal::Realign(this);
}
void TPanel::SetBorderStyle(TPanelBorderStyle Style) {
  W(this)->border = Style;
  UpdateMargins(W(this));
  platform_internal::Realign(this);
}
void TPanel::SetAlign(TAlign Align) { SetAlignTo(Align); }
void TPanel::SetCaption(const AnsiString& Caption) {
  W(this)->caption = platform_internal::ToQString(Caption);
  // The caption takes no room from the controls, so a repaint is enough.
  W(this)->update();
}
