/*
 * Shows a row of section titles with a QHeaderView that stands alone, without a table. The view
 * needs a model, so the widget carries a small one holding columns and no rows; titles go to the
 * model, widths to the view.
 */
#include "platform/header.h"

#include <QHeaderView>
#include <QStandardItemModel>

#include "platform/internal/codec.h"

namespace {

class HeaderWidget : public QHeaderView {
 public:
  // The model is both a member and a child of the view. Members are destroyed before QObject
  // deletes its children, so it has left the child list by then and is not deleted twice.
  HeaderWidget() : QHeaderView(Qt::Horizontal), model_(0, 0, this) {
    setModel(&model_);
    setSectionsClickable(false);
    setHighlightSections(false);
    setStretchLastSection(false);
    setMinimumSectionSize(0);
    setSectionResizeMode(QHeaderView::Interactive);
    setDefaultAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::NoFocus);
  }
  QStandardItemModel model_;
};

HeaderWidget* W(const THeader* h) { return static_cast<HeaderWidget*>(h->Widget()); }

}  // namespace

THeader::THeader(TWinControl* Parent) : TWinControl(Parent) { AttachWidget(new HeaderWidget()); }

void THeader::SetSections(const std::vector<AnsiString>& Titles) {
  auto& m = W(this)->model_;
  // Set first because setting labels adds columns but does not remove them: going from five titles
  // to three would leave two old sections.
  m.setColumnCount(static_cast<int>(Titles.size()));
  QStringList labels;
  for (const auto& t : Titles) labels << platform_internal::ToQString(t);
  m.setHorizontalHeaderLabels(labels);
}

int32_t THeader::SectionCount() const { return W(this)->count(); }

void THeader::SetSectionWidth(int32_t Index, int32_t Width) {
  // An index outside the sections is ignored, and SectionWidth gives 0 for one.
  if (Index >= 0 && Index < W(this)->count()) W(this)->resizeSection(Index, Width);
}

int32_t THeader::SectionWidth(int32_t Index) const {
  if (Index < 0 || Index >= W(this)->count()) return 0;
  return W(this)->sectionSize(Index);
}

void THeader::SetAlign(TAlign Align) { SetAlignTo(Align); }

void THeader::SetBorder(bool Border) {
  W(this)->setFrameStyle(Border ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
}
