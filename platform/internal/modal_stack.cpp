/*
 * Keeps the modal showings under way as a stack and lets code inside a loop end the innermost one.
 * Whoever starts a showing is expected to push its entry before the loop and pop it after;
 * EndInnermostModal only asks the box or form to finish and leaves the entry in place.
 */
#include "platform/internal/modal_stack.h"

#include <QMessageBox>

#include <vector>

#include "platform/forms.h"
#include "platform/internal/dispatch_depth.h"

namespace platform_internal {

namespace {

std::vector<ModalEntry>& ModalStack() {
  static std::vector<ModalEntry> stack;
  return stack;
}

QMessageBox::StandardButton ButtonOfResult(int32_t Result) {
  switch (Result) {
    case mrYes: return QMessageBox::Yes;
    case mrNo: return QMessageBox::No;
    case mrOk: return QMessageBox::Ok;
    case mrCancel: return QMessageBox::Cancel;
    default: return QMessageBox::Cancel;
  }
}

}  // namespace

// A depth of 2 outside becomes 0 inside the loop and 2 again at its end.
ModalLoopScope::ModalLoopScope() : savedDepth_(DispatchDepth()) { DispatchDepth() = 0; }
ModalLoopScope::~ModalLoopScope() { DispatchDepth() = savedDepth_; }

void PushModal(const ModalEntry& Entry) { ModalStack().push_back(Entry); }
void PopModal() {
  if (!ModalStack().empty()) ModalStack().pop_back();
}
const ModalEntry* InnermostModal() { return ModalStack().empty() ? nullptr : &ModalStack().back(); }

TForm* InnermostModalForm() {
  // Boxes carry no form, so the search passes through them to the form beneath.
  for (auto e = ModalStack().rbegin(); e != ModalStack().rend(); ++e)
    if (e->Form != nullptr) return e->Form;
  return nullptr;
}

void EndInnermostModal(int32_t ModalResult) {
  const ModalEntry* e = InnermostModal();
  if (e == nullptr) return;
  if (e->Box != nullptr) {
    e->Box->done(ButtonOfResult(ModalResult));
  } else if (e->Form != nullptr) {
    e->Form->SetModalResult(ModalResult == mrNone ? mrCancel : ModalResult);
  }
}

}  // namespace platform_internal
