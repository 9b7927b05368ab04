#pragma once

#include "platform/controls.h"

class TTabSheet;

// Pages behind tabs; the tab sheets made on it are its pages, in order.
class TPageControl : public TWinControl {
 public:
  explicit TPageControl(TWinControl* Parent);
  void SetAlign(TAlign Align);
  void SetActivePageIndex(int32_t Index);  // by code: runs no handler
  int32_t ActivePageIndex() const;
  void SetActivePage(TTabSheet* Page);
  TTabSheet* ActivePage() const;
  int32_t PageCount() const;
  TNotifyEvent OnChange;  // the user chose another tab

  // Called by the widget.
  void UserChanged();
  bool settingFromCode_ = false;
};

// One page of a page control, with its tab's caption.
class TTabSheet : public TWinControl {
 public:
  explicit TTabSheet(TPageControl* PageControl);
  void SetCaption(const AnsiString& Caption);
  AnsiString Caption() const;
  int32_t PageIndex() const;
  TPageControl* PageControl() const;

 private:
  TPageControl* pageControl_;
};
