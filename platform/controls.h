#pragma once

#include <memory>
#include <vector>

#include "platform/vcl_types.h"

class QWidget;
class TWinControl;

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// Base of every visible control: a rectangle in its parent's client area, in
// pixels, with a font, colours, a cursor and a hint. Created with its parent
// and owned by it; the form owns everything on it.
class TControl : public TObject {
 public:
  explicit TControl(TWinControl* Parent);
  ~TControl() override;
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  void SetBounds(int32_t Left, int32_t Top, int32_t Width, int32_t Height);
  int32_t Left() const;
  int32_t Top() const;
  int32_t Width() const;
  int32_t Height() const;

  // A control takes its parent's font until it is given one of its own, and
  // follows the parent's later changes until then.
  void SetFont(const TFont& Font);
  const TFont& Font() const;
  void SetColor(TColor Color);  // background
  void SetCursor(TCursor Cursor);
  void SetHint(const AnsiString& Hint);  // shown while the pointer rests on the control
  void SetShowHint(bool ShowHint);       // false: the hint is kept but never shown

  void SetVisible(bool Visible);
  bool Visible() const;
  void SetEnabled(bool Enabled);

  TWinControl* Parent() const;
  QWidget* Widget() const;  // for the layer itself and its test driver

  // The edge of the parent this control sticks to (alNone: its own bounds).
  TAlign Align() const;
  int32_t TabOrder() const;

 protected:
  // Each control makes its own Qt widget and hands it over here once.
  void AttachWidget(QWidget* Widget);
  // Controls that may be aligned (panels, headers) offer this as SetAlign.
  void SetAlignTo(TAlign Align);

 private:
  friend class TWinControl;
  void SetInheritedFont(const TFont& Font);  // keeps parentFont_
  TWinControl* parent_;
  QWidget* widget_ = nullptr;
  TFont font_;
  bool parentFont_ = true;
  TAlign align_ = TAlign::alNone;
  int32_t tabOrder_ = -1;
  AnsiString hint_;
  bool showHint_ = true;
};

// A control that holds other controls and may take the keyboard focus.
class TWinControl : public TControl {
 public:
  explicit TWinControl(TWinControl* Parent);
  ~TWinControl() override;

  // The keyboard focus order among the siblings, 0 first.
  void SetTabOrder(int32_t Order);
  void SetTabStop(bool TabStop);
  void SetFocus();
  bool Focused() const;

  // Client area for children (the widget itself unless a control says otherwise).
  virtual QWidget* ClientWidget() const;

  // The controls on this one, in the order they were made.
  const std::vector<std::unique_ptr<TControl>>& Children() const;

 private:
  friend class TControl;
  std::vector<std::unique_ptr<TControl>> children_;
  bool destroying_ = false;
};
