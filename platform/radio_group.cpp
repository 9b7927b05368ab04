/*
 * Builds a framed column of radio buttons from a list of texts and keeps the selected index. Each
 * button's id in the button group is its item index, which ties together layout, selection and
 * text lookup. The user's choice comes through the group's signal to UserSelected, while
 * SetItemIndex raises settingFromCode and stores the index itself.
 */
#include "platform/radio_group.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>

#include <vector>

#include "platform/application.h"
#include "platform/internal/codec.h"

namespace {

class GroupWidget : public QGroupBox {
 public:
  explicit GroupWidget(TRadioGroup* Group) : group_(Group), buttons(this) {
    buttons.setExclusive(true);
    connect(&buttons, &QButtonGroup::idToggled, this, [this](int Id, bool On) {
      // A change of selection signals twice, once for the item switched off and once for the one
      // switched on; only the second counts.
      if (!On || settingFromCode) return;
      DispatchEvent([this, Id] { group_->UserSelected(Id); });
    });
  }
  void Layout() {
    // The items share the height inside the frame evenly.
    const auto list = buttons.buttons();
    const int n = static_cast<int>(list.size());
    if (n == 0) return;
    const int top = fontMetrics().height();
    const int avail = std::max(0, height() - top - 4);
    // With height 120, a font height of 16 and 3 items, avail is 100 and step 33. Item 1 with a
    // hint of 20 stands at 16 + 33 + 6 = 55, centred in its share.
    const int step = avail / n;
    for (QAbstractButton* b : list) {
      const int i = buttons.id(b);
      const int h = std::max(b->sizeHint().height(), 1);
      b->setGeometry(8, top + i * step + (step - h) / 2, std::max(0, width() - 12), h);
    }
  }
  TRadioGroup* group_;
  QButtonGroup buttons;
  bool settingFromCode = false;

 protected:
  void resizeEvent(QResizeEvent* Event) override {
    QGroupBox::resizeEvent(Event);
    Layout();
  }
};

}  // namespace

struct TRadioGroup::Impl {
  GroupWidget* w = nullptr;
  // Held apart from the buttons' own state, so whatever changes the selection must update it too.
  int32_t index = -1;
};

TRadioGroup::TRadioGroup(TWinControl* Parent) : TWinControl(Parent), impl_(std::make_unique<Impl>()) {
  impl_->w = new GroupWidget(this);
  AttachWidget(impl_->w);
}

TRadioGroup::~TRadioGroup() = default;

void TRadioGroup::SetCaption(const AnsiString& Caption) { impl_->w->setTitle(platform_internal::ToQString(Caption)); }

void TRadioGroup::SetItemIndex(int32_t Index) {
  GroupWidget* w = impl_->w;
  w->settingFromCode = true;
  if (QAbstractButton* b = w->buttons.button(Index)) {
    b->setChecked(true);
    impl_->index = Index;
  } else {
    // An exclusive group refuses to uncheck its selected button, so exclusivity is lifted while
    // all are cleared. An index without a button, such as -1, ends here.
    w->buttons.setExclusive(false);
    for (QAbstractButton* x : w->buttons.buttons()) x->setChecked(false);
    w->buttons.setExclusive(true);
    impl_->index = -1;
  }
  w->settingFromCode = false;
}

int32_t TRadioGroup::ItemIndex() const { return impl_->index; }

void TRadioGroup::SetAlign(TAlign Align) { SetAlignTo(Align); }

void TRadioGroup::UserSelected(int32_t Index) {
  // Stored before the handler runs, so ItemIndex already gives the new item there.
  impl_->index = Index;
  if (OnClick) OnClick(this);
}

void TRadioGroup::TGroupItems::Add(const AnsiString& Text) {
  GroupWidget* w = group_->impl_->w;
  auto* b = new QRadioButton(platform_internal::ToQString(Text), w);
  // The count before adding is the new id: 0, 1, 2 and so on. Clear removes all buttons, so
  // numbering starts at 0 again.
  w->buttons.addButton(b, static_cast<int>(w->buttons.buttons().size()));
  // A child added to a parent already on screen stays hidden until shown.
  b->show();
  w->Layout();
}

void TRadioGroup::TGroupItems::Clear() {
  GroupWidget* w = group_->impl_->w;
  // buttons() returns a list by value, so removing from the group does not disturb the loop.
  for (QAbstractButton* b : w->buttons.buttons()) {
    w->buttons.removeButton(b);
    delete b;
  }
  group_->impl_->index = -1;
}

int32_t TRadioGroup::TGroupItems::Count() const { return static_cast<int32_t>(group_->impl_->w->buttons.buttons().size()); }

AnsiString TRadioGroup::TGroupItems::Strings(int32_t Index) const {
  QAbstractButton* b = group_->impl_->w->buttons.button(Index);
  return b != nullptr ? platform_internal::FromQString(b->text()) : AnsiString();
}
