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
