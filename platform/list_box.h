#pragma once

#include "platform/controls.h"
#include "platform/string_list.h"

// A list of texts of which one may be selected. A click on an item, or a
// selection by the keyboard, raises OnClick; ItemIndex set by code raises
// nothing.
class TListBox : public TWinControl {
 public:
  explicit TListBox(TWinControl* Parent);
  ~TListBox() override;

  void SetItemIndex(int32_t Index);  // -1: none
  int32_t ItemIndex() const;
  void SetAlign(TAlign Align);

  class TListItems : public TStrings {
   public:
    explicit TListItems(TListBox* List) : list_(List) {}
    void Add(const AnsiString& Text) override;
    void Clear() override;
    int32_t Count() const override;
    AnsiString Strings(int32_t Index) const override;

   private:
    TListBox* list_;
  };
  TListItems Items{this};

  TNotifyEvent OnClick;

  // The user's selection; called by the widget.
  void UserSelected();
  bool settingFromCode_ = false;
};
