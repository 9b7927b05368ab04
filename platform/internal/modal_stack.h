#pragma once

// Internals of the window layer: the modal showings under way.

#include <cstdint>

class QMessageBox;
class TForm;

namespace platform_internal {

// A message loop of its own (a modal form or dialog) is an outermost level of
// event dispatch: handlers run inside it catch their exceptions there.
class ModalLoopScope {
 public:
  ModalLoopScope();
  ~ModalLoopScope();
  ModalLoopScope(const ModalLoopScope&) = delete;
  ModalLoopScope& operator=(const ModalLoopScope&) = delete;

 private:
  int savedDepth_;
};

// The stack of modal showings, innermost last: a form or a message box.
struct ModalEntry {
  TForm* Form = nullptr;
  QMessageBox* Box = nullptr;
  int FirstButtonResult = 0;  // for a box
};
void PushModal(const ModalEntry& Entry);
void PopModal();
const ModalEntry* InnermostModal();
// The innermost form shown modally, or null when no form is.
TForm* InnermostModalForm();
// Ends the innermost modal showing with the given modal result.
void EndInnermostModal(int32_t ModalResult);

}  // namespace platform_internal
