#include "platform/internal/tab_walk.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/controls.h"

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

}  // namespace platform_internal
