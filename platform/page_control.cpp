/*
 * Shows pages behind tabs and tells the user's choice of a tab from one made by code. A tab sheet
 * adds its own widget to the tab widget when constructed, and from then on finds its position by
 * looking that widget up. settingFromCode_ is raised around changes made by code, which keeps them
 * from reaching OnChange.
 */
#include "platform/page_control.h"

#include <QTabWidget>

#include "platform/application.h"
#include "platform/internal/codec.h"

namespace {
class TabsWidget : public QTabWidget {
 public:
  explicit TabsWidget(TPageControl* Pages) {
    setUsesScrollButtons(true);
    connect(this, &QTabWidget::currentChanged, this, [Pages] {
      if (Pages->settingFromCode_) return;
      DispatchEvent([Pages] { Pages->UserChanged(); });
    });
  }
};
QTabWidget* W(const TPageControl* p) { return static_cast<QTabWidget*>(p->Widget()); }
}  // namespace

TPageControl::TPageControl(TWinControl* Parent) : TWinControl(Parent) { AttachWidget(new TabsWidget(this)); }

void TPageControl::SetAlign(TAlign Align) { SetAlignTo(Align); }

void TPageControl::SetActivePageIndex(int32_t Index) {
  settingFromCode_ = true;
  // Qt ignores an index out of range, so the current page then stays.
  W(this)->setCurrentIndex(Index);
  settingFromCode_ = false;
}

int32_t TPageControl::ActivePageIndex() const { return W(this)->currentIndex(); }

void TPageControl::SetActivePage(TTabSheet* Page) {
  if (Page != nullptr) SetActivePageIndex(Page->PageIndex());
}

// The tab widget knows only Qt widgets, so the current one is matched against the children to find
// its sheet; with no pages the result is null.
TTabSheet* TPageControl::ActivePage() const {
  QWidget* current = W(this)->currentWidget();
  for (const auto& c : Children())
    if (c->Widget() == current) return dynamic_cast<TTabSheet*>(c.get());
  return nullptr;
}

int32_t TPageControl::PageCount() const { return W(this)->count(); }

void TPageControl::UserChanged() {
  if (OnChange) OnChange(this);
}

TTabSheet::TTabSheet(TPageControl* PageControl) : TWinControl(PageControl), pageControl_(PageControl) {
  auto* page = new QWidget();
  page->setAutoFillBackground(false);
  AttachWidget(page);
  // The first tab added becomes current by itself and signals a change; the flag keeps that from
  // passing for the user's choice.
  pageControl_->settingFromCode_ = true;
  W(pageControl_)->addTab(page, QString());
  pageControl_->settingFromCode_ = false;
}

void TTabSheet::SetCaption(const AnsiString& Caption) {
  W(pageControl_)->setTabText(PageIndex(), platform_internal::ToQString(Caption));
}

AnsiString TTabSheet::Caption() const { return platform_internal::FromQString(W(pageControl_)->tabText(PageIndex())); }

// Looked up on each call, so the index stays right when the order of tabs changes.
int32_t TTabSheet::PageIndex() const { return W(pageControl_)->indexOf(Widget()); }

TPageControl* TTabSheet::PageControl() const { return pageControl_; }
