/*
 * Presents one choice list through either of two Qt widgets, picked once in the constructor by the
 * style. The texts live in the Qt widget and are reached through Items, while the selected index
 * is kept in Impl. Code and user both select through Impl::Show, which blocks the widget's
 * signals; a user's pick arrives through DispatchEvent and UserPicked, which then also runs
 * OnChange.
 */
#include "platform/combo_box.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "platform/application.h"
#include "platform/internal/codec.h"
#include "platform/internal/colors.h"

namespace {

// Items as plain text of a fixed height.
class FixedHeightDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Read at each size query, so SetItemHeight needs only to store a new value here; the width
  // stays the one Qt works out.
  int height = 16;
  QSize sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    QSize s = QStyledItemDelegate::sizeHint(Option, Index);
    s.setHeight(height);
    return s;
  }
};

class DropDownWidget : public QComboBox {
 public:
  explicit DropDownWidget(TComboBox* Combo) {
    setEditable(false);
    delegate = new FixedHeightDelegate(this);
    setItemDelegate(delegate);
    // activated comes only from the user's pick, never from code.
    connect(this, &QComboBox::activated, this, [Combo](int Index) { DispatchEvent([Combo, Index] { Combo->UserPicked(Index); }); });
  }
  FixedHeightDelegate* delegate;
};

// An edit field showing the selected item, over the list of all items. The
// edit field takes the height it needs for a line of its font first; the list
// takes what is left of the control's height, if anything.
class SimpleWidget : public QWidget {
 public:
  explicit SimpleWidget(TComboBox* Combo) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    edit = new QLineEdit(this);
    edit->setReadOnly(true);
    list = new QListWidget(this);
    // With its vertical size hint ignored, the list makes no claim on the height that could
    // squeeze the edit field.
    list->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    delegate = new FixedHeightDelegate(list);
    list->setItemDelegate(delegate);
    layout->addWidget(edit);
    layout->addWidget(list, 1);
    // Sent for a mouse click on an item, not for setCurrentRow, so a selection made by code does
    // not come back as a pick.
    connect(list, &QListWidget::itemClicked, this, [this, Combo](QListWidgetItem* Item) {
      const int index = list->row(Item);
      DispatchEvent([Combo, index] { Combo->UserPicked(index); });
    });
    // Focus given to the outer widget goes to the edit field; TWinControl::Focused takes this
    // proxy into account.
    setFocusProxy(edit);
  }
  QLineEdit* edit;
  QListWidget* list;
  FixedHeightDelegate* delegate;
};

}  // namespace

// Exactly one of drop and simple is set once the constructor is done, and the methods tell the
// style by which one is null. Both are plain pointers: the widget belongs to TControl, which
// deletes it after this struct is gone.
struct TComboBox::Impl {
  TComboBoxStyle style;
  DropDownWidget* drop = nullptr;
  SimpleWidget* simple = nullptr;
  int32_t index = -1;

  // Takes an index that is already checked, or -1 for no selection. In the simple style, item(-1)
  // gives null, which empties the edit field.
  void Show(int32_t Index) {
    index = Index;
    if (drop != nullptr) {
      const QSignalBlocker block(drop);
      drop->setCurrentIndex(Index);
    } else {
      const QSignalBlocker block(simple->list);
      simple->list->setCurrentRow(Index);
      QListWidgetItem* item = simple->list->item(Index);
      simple->edit->setText(item != nullptr ? item->text() : QString());
    }
  }
};

TComboBox::TComboBox(TWinControl* Parent, TComboBoxStyle Style) : TWinControl(Parent), impl_(std::make_unique<Impl>()) {
  impl_->style = Style;
  if (Style == TComboBoxStyle::csDropDownList) {
    impl_->drop = new DropDownWidget(this);
    AttachWidget(impl_->drop);
  } else {
    impl_->simple = new SimpleWidget(this);
    AttachWidget(impl_->simple);
  }
  platform_internal::MarkAsTextField(Widget());
}

// Defined here because the header only declares Impl, and unique_ptr needs the complete type to
// delete it.
TComboBox::~TComboBox() = default;

TComboBoxStyle TComboBox::Style() const { return impl_->style; }

void TComboBox::SetItemHeight(int32_t Height) {
  if (impl_->drop != nullptr) impl_->drop->delegate->height = Height;
  if (impl_->simple != nullptr) impl_->simple->delegate->height = Height;
}

void TComboBox::SetItemIndex(int32_t Index) {
  // An index past the end selects nothing rather than the last item: with 3 items, 2 is kept but 3
  // becomes -1.
  if (Index < -1 || Index >= Items.Count()) Index = -1;
  impl_->Show(Index);
}

int32_t TComboBox::ItemIndex() const { return impl_->index; }

// With nothing selected the index is -1, for which Strings returns an empty text.
AnsiString TComboBox::Text() const { return Items.Strings(impl_->index); }

void TComboBox::UserPicked(int32_t Index) {
  impl_->Show(Index);
  if (OnChange) OnChange(this);
}

void TComboBox::TComboItems::Add(const AnsiString& Text) {
  const QString t = platform_internal::ToQString(Text);
  Impl* impl = combo_->impl_.get();
  if (impl->drop != nullptr) {
    const QSignalBlocker block(impl->drop);
    impl->drop->addItem(t);
    // Qt selects the first item added to an empty combo box by itself. Putting the kept index back
    // leaves it at -1 until code or the user chooses.
    impl->drop->setCurrentIndex(impl->index);
  } else {
    impl->simple->list->addItem(t);
  }
}

void TComboBox::TComboItems::Clear() {
  Impl* impl = combo_->impl_.get();
  if (impl->drop != nullptr) {
    const QSignalBlocker block(impl->drop);
    impl->drop->clear();
  } else {
    impl->simple->list->clear();
    impl->simple->edit->clear();
  }
  // The old index would otherwise point into the items added next.
  impl->index = -1;
}

int32_t TComboBox::TComboItems::Count() const {
  Impl* impl = combo_->impl_.get();
  return impl->drop != nullptr ? impl->drop->count() : impl->simple->list->count();
}

AnsiString TComboBox::TComboItems::Strings(int32_t Index) const {
  if (Index < 0 || Index >= Count()) return AnsiString();
  Impl* impl = combo_->impl_.get();
  return platform_internal::FromQString(impl->drop != nullptr ? impl->drop->itemText(Index)
                                                              : impl->simple->list->item(Index)->text());
}
