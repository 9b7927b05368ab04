#include "platform/list_box.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

#include "platform/application.h"
#include "platform/internal/codec.h"
#include "platform/internal/colors.h"

namespace {

bool SelectsTheFirstLine(int Key) {
  return Key == Qt::Key_Up || Key == Qt::Key_Down || Key == Qt::Key_Home || Key == Qt::Key_PageUp;
}

class ListWidget : public QListWidget {
 public:
  explicit ListWidget(TListBox* List) : list_(List) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // A line wider than the box shows its start and is clipped at the edge:
    // its text is never rewritten, and there is no horizontal scroll bar.
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A keyboard move of the selection is the user's selection too. Focus
    // alone makes a row current without selecting it, which selects nothing.
    connect(this, &QListWidget::currentRowChanged, this, [this] {
      if (list_->settingFromCode_ || mouseDown_ || list_->ItemIndex() < 0) return;
      DispatchEvent([this] { list_->UserSelected(); });
    });
  }

 protected:
  // With no line selected, a first Up, Down, Home or Page Up selects the
  // first line, where Qt would move on from a current row it never selected.
  void keyPressEvent(QKeyEvent* Event) override {
    const bool firstMove = list_->ItemIndex() < 0 && count() > 0 && Event->modifiers() == Qt::NoModifier;
    if (firstMove && SelectsTheFirstLine(Event->key())) {
      list_->SetItemIndex(0);
      DispatchEvent([this] { list_->UserSelected(); });
      return;
    }
    QListWidget::keyPressEvent(Event);
  }

  void mousePressEvent(QMouseEvent* Event) override {
    mouseDown_ = true;
    QListWidget::mousePressEvent(Event);
    mouseDown_ = false;
    if (Event->button() == Qt::LeftButton && itemAt(Event->position().toPoint()) != nullptr)
      DispatchEvent([this] { list_->UserSelected(); });
  }

 private:
  TListBox* list_;
  bool mouseDown_ = false;
};

ListWidget* W(const TListBox* l) { return static_cast<ListWidget*>(l->Widget()); }

}  // namespace

TListBox::TListBox(TWinControl* Parent) : TWinControl(Parent) {
  AttachWidget(new ListWidget(this));
  platform_internal::MarkAsTextField(Widget());
}
TListBox::~TListBox() = default;

void TListBox::SetItemIndex(int32_t Index) {
  settingFromCode_ = true;
  if (Index < 0 || Index >= W(this)->count()) {
    W(this)->setCurrentRow(-1);
    W(this)->clearSelection();
  } else {
    W(this)->setCurrentRow(Index);
  }
  settingFromCode_ = false;
}

int32_t TListBox::ItemIndex() const {
  const int row = W(this)->currentRow();
  if (row < 0 || W(this)->item(row) == nullptr || !W(this)->item(row)->isSelected()) return -1;
  return row;
}

void TListBox::SetAlign(TAlign Align) { SetAlignTo(Align); }

void TListBox::UserSelected() {
  if (OnClick) OnClick(this);
}

void TListBox::TListItems::Add(const AnsiString& Text) {
  list_->settingFromCode_ = true;
  W(list_)->addItem(platform_internal::ToQString(Text));
  list_->settingFromCode_ = false;
}

void TListBox::TListItems::Clear() {
  list_->settingFromCode_ = true;
  W(list_)->clear();
  list_->settingFromCode_ = false;
}

int32_t TListBox::TListItems::Count() const { return W(list_)->count(); }

AnsiString TListBox::TListItems::Strings(int32_t Index) const {
  QListWidgetItem* item = W(list_)->item(Index);
  return item != nullptr ? platform_internal::FromQString(item->text()) : AnsiString();
}
