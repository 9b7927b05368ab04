#pragma once

#include <memory>

#include "platform/controls.h"
#include "platform/string_list.h"

// csDropDownList: a closed box that drops its list down and cannot be typed
// into. csSimple: an edit field over a list that is always shown.
enum class TComboBoxStyle { csDropDownList, csSimple };

// A choice among texts. OnChange runs when the user picks an item; an item
// index set by code runs nothing.
class TComboBox : public TWinControl {
 public:
  explicit TComboBox(TWinControl* Parent, TComboBoxStyle Style = TComboBoxStyle::csDropDownList);
  ~TComboBox() override;

  TComboBoxStyle Style() const;
  void SetItemHeight(int32_t Height);  // pixels of one item in the list
  void SetItemIndex(int32_t Index);    // -1: none
  int32_t ItemIndex() const;
  AnsiString Text() const;  // the selected item's text, "" for none

  class TComboItems : public TStrings {
   public:
    explicit TComboItems(TComboBox* Combo) : combo_(Combo) {}
    void Add(const AnsiString& Text) override;
    void Clear() override;
    int32_t Count() const override;
    AnsiString Strings(int32_t Index) const override;

   private:
    TComboBox* combo_;
  };
  TComboItems Items{this};

  TNotifyEvent OnChange;

  // The user's pick; called by the widget.
  void UserPicked(int32_t Index);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};
