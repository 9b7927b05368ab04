#pragma once

#include <memory>

#include "platform/controls.h"
#include "platform/string_list.h"

// A framed group of radio buttons made from its items, one under the other.
// OnClick runs when the user selects another item; ItemIndex set by code, and
// a click on the selected item, run nothing.
class TRadioGroup : public TWinControl {
 public:
  explicit TRadioGroup(TWinControl* Parent);
  ~TRadioGroup() override;

  void SetCaption(const AnsiString& Caption);
  void SetItemIndex(int32_t Index);  // -1: none
  int32_t ItemIndex() const;
  void SetAlign(TAlign Align);

  class TGroupItems : public TStrings {
   public:
    explicit TGroupItems(TRadioGroup* Group) : group_(Group) {}
    void Add(const AnsiString& Text) override;
    void Clear() override;
    int32_t Count() const override;
    AnsiString Strings(int32_t Index) const override;

   private:
    TRadioGroup* group_;
  };
  TGroupItems Items{this};

  TNotifyEvent OnClick;

  // Called by the widget when the user selected item Index.
  void UserSelected(int32_t Index);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};
