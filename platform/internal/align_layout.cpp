/*
 * Places a container's aligned children by cutting strips off a shrinking rectangle, one edge
 * after another. The first Realign of a container also installs an event filter, which runs the
 * layout again when the container is resized.
 */
#include "platform/internal/align_layout.h"

#include <QEvent>
#include <QObject>
#include <QWidget>

#include <algorithm>

#include "platform/controls.h"

namespace platform_internal {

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

// The height of a control stretched to a width: what its text needs there
// if its height follows its width, else the height it has.
int HeightAt(const QWidget* W, int Width) {
  // A wrapped label may need 40 pixels at width 100 but 20 at width 200, so its height is asked
  // for at the new width.
  return W->hasHeightForWidth() ? std::max(0, W->heightForWidth(Width)) : W->height();
}

}  // namespace

void Realign(TWinControl* Parent) {
  QWidget* client = Parent->ClientWidget();
  // The property marks a container that already has its filter; without it each call would add
  // another. The filter is a child of the client widget and is deleted with it.
  if (client->property("velmoraAlign").isNull()) {
    client->setProperty("velmoraAlign", true);
    client->installEventFilter(new AlignFilter(Parent, client));
  }
  const QRect inside = client->contentsRect();
  // QRect's right and bottom are inclusive, so 1 is added: a width of 200 from 0 has right() 199
  // and an edge of 200.
  int left = inside.left(), top = inside.top(), right = inside.right() + 1, bottom = inside.bottom() + 1;
  // Earlier passes take space from later ones. In 200 x 100, a top child 20 high spans all 200, a
  // left child 50 wide then gets 50 x 80, and the client child 150 x 80. Within a pass, the child
  // listed first lies outermost.
  for (TAlign pass : {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient}) {
    for (const auto& c : Parent->Children()) {
      if (c->Align() != pass || c->Widget() == nullptr) continue;
      QWidget* w = c->Widget();
      switch (pass) {
        case TAlign::alTop: {
          const int height = HeightAt(w, right - left);
          w->setGeometry(left, top, right - left, height);
          top += height;
          break;
        }
        case TAlign::alBottom: {
          const int height = HeightAt(w, right - left);
          w->setGeometry(left, bottom - height, right - left, height);
          bottom -= height;
          break;
        }
        case TAlign::alLeft:
          w->setGeometry(left, top, w->width(), bottom - top);
          left += w->width();
          break;
        case TAlign::alRight:
          w->setGeometry(right - w->width(), top, w->width(), bottom - top);
          right -= w->width();
          break;
        case TAlign::alClient:
          // Strips can use up more than the container holds, so a negative remainder becomes 0.
          w->setGeometry(left, top, std::max(0, right - left), std::max(0, bottom - top));
          break;
        case TAlign::alNone: break;
      }
    }
  }
}

}  // namespace platform_internal
