#include "platform/memo.h"

#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

#include <vector>

#include "platform/application.h"
#include "platform/internal/codec.h"
#include "platform/internal/colors.h"

namespace {

class MemoWidget : public QPlainTextEdit {
 public:
  explicit MemoWidget(TMemo* Memo) {
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(1);
    // No flag separates code from typing here, so SetText, Lines.Add and Lines.Clear reach
    // OnChange too. A handler that changes the text again re-enters itself.
    connect(this, &QPlainTextEdit::textChanged, this, [Memo] {
      DispatchEvent([Memo] {
        if (Memo->OnChange) Memo->OnChange(Memo);
      });
    });
  }

 protected:
  // Every paste comes here: Ctrl+V, a middle click, the context menu, a drop.
  // Qt 6.4's text control reads the first format of what it is given without
  // asking whether there is one, and so dies on a clipboard that no program
  // owns; a paste without text inserts nothing.
  void insertFromMimeData(const QMimeData* Source) override {
    if (Source == nullptr || !Source->hasText() || Source->text().isEmpty()) return;
    QPlainTextEdit::insertFromMimeData(Source);
  }
};

MemoWidget* W(const TMemo* m) { return static_cast<MemoWidget*>(m->Widget()); }

// CR LF, a lone CR and a lone LF all break lines; on screen a break is LF.
QString ToScreen(const AnsiString& Text) {
  QString s = platform_internal::ToQString(Text);
  // The pairs go first: were lone CRs replaced before them, "a\r\nb" would become two breaks with
  // an empty line between.
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QChar(u'\r'), QChar(u'\n'));
  return s;
}

// "a\nb\n" splits into "a", "b" and "", and the last is dropped, leaving 2 lines. "a\n\n" keeps
// one empty line after "a", and an empty text gives 0 lines.
std::vector<AnsiString> LinesOf(const TMemo* m) {
  const QString text = W(m)->toPlainText();
  QStringList parts = text.split(QChar(u'\n'));
  // The text after the final line break is no line when it is empty.
  if (!parts.isEmpty() && parts.back().isEmpty()) parts.removeLast();
  std::vector<AnsiString> out;
  out.reserve(static_cast<size_t>(parts.size()));
  for (const QString& p : parts) out.push_back(platform_internal::FromQString(p));
  return out;
}

}  // namespace

TMemo::TMemo(TWinControl* Parent) : TWinControl(Parent) {
  AttachWidget(new MemoWidget(this));
  platform_internal::MarkAsTextField(Widget());
}
TMemo::~TMemo() = default;

void TMemo::SetScrollBars(TScrollStyle ScrollBars) {
  const bool h = ScrollBars == TScrollStyle::ssHorizontal || ScrollBars == TScrollStyle::ssBoth;
  const bool v = ScrollBars == TScrollStyle::ssVertical || ScrollBars == TScrollStyle::ssBoth;
  W(this)->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  W(this)->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TMemo::SetWordWrap(bool WordWrap) {
  W(this)->setLineWrapMode(WordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TMemo::SetReadOnly(bool ReadOnly) { W(this)->setReadOnly(ReadOnly); }
void TMemo::SetAlign(TAlign Align) { SetAlignTo(Align); }

void TMemo::SetText(const AnsiString& Text) { W(this)->setPlainText(ToScreen(Text)); }

AnsiString TMemo::Text() const {
  QString s = W(this)->toPlainText();
  s.replace(QChar(u'\n'), QStringLiteral("\r\n"));
  return platform_internal::FromQString(s);
}

void TMemo::TMemoLines::Add(const AnsiString& Text) {
  MemoWidget* w = W(memo_);
  // A cursor of its own appends at the end without replacing what the user has selected.
  QTextCursor c(w->document());
  c.movePosition(QTextCursor::End);
  // A new line starts after whatever the text ends with.
  const QString existing = w->toPlainText();
  QString piece;
  // After SetText("a"), Add("b") gives "a\nb\n"; without this break the two would join as "ab".
  if (!existing.isEmpty() && !existing.endsWith(QChar(u'\n'))) piece += QChar(u'\n');
  piece += ToScreen(Text) + QChar(u'\n');
  c.insertText(piece);
}

void TMemo::TMemoLines::Clear() { W(memo_)->clear(); }

int32_t TMemo::TMemoLines::Count() const { return static_cast<int32_t>(LinesOf(memo_).size()); }

// An index out of range gives an empty string, just as an empty line does. The whole text is split
// on each call, so a loop over many lines is costly.
AnsiString TMemo::TMemoLines::Strings(int32_t Index) const {
  const auto lines = LinesOf(memo_);
  if (Index < 0 || Index >= static_cast<int32_t>(lines.size())) return AnsiString();
  return lines[static_cast<size_t>(Index)];
}
