#pragma once

#include <memory>

#include "platform/controls.h"
#include "platform/string_list.h"

enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// A text box of several lines. Lines.Add appends a text and a line break; a
// CR LF (or a lone CR or LF) inside the text breaks it into lines there.
// Lines.Count counts the lines before the final line break.
class TMemo : public TWinControl {
 public:
  explicit TMemo(TWinControl* Parent);
  ~TMemo() override;

  void SetScrollBars(TScrollStyle ScrollBars);
  void SetWordWrap(bool WordWrap);
  void SetReadOnly(bool ReadOnly);
  void SetAlign(TAlign Align);

  // The whole text, lines separated by CR LF.
  void SetText(const AnsiString& Text);
  AnsiString Text() const;

  class TMemoLines : public TStrings {
   public:
    explicit TMemoLines(TMemo* Memo) : memo_(Memo) {}
    void Add(const AnsiString& Text) override;
    void Clear() override;
    int32_t Count() const override;
    AnsiString Strings(int32_t Index) const override;

   private:
    TMemo* memo_;
  };
  TMemoLines Lines{this};

  TNotifyEvent OnChange;  // the text changed, by typing or by code
};
