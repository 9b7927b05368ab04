#include "platform/internal/fonts.h"

#include <QFontMetrics>
#include <QPalette>
#include <QWidget>

#include <algorithm>

#include "platform/internal/codec.h"
#include "platform/internal/colors.h"

namespace platform_internal {

QStringList MapFontFace(const AnsiString& Name) {
  // Faces the windows name, mapped to installed faces, the first that has a
  // character drawing it. The system font's sizes were laid out for the
  // narrow Latin letters and digits of a classic UI sans-serif: a narrow
  // Helvetica-like face sets them, a sans-serif that carries every GB2312
  // character the Chinese. 宋体 is a Ming (Song) face throughout.
  if (Name == kSystemFace || Name == "System" || Name == "Tahoma" || Name == "Arial" || Name.empty())
    return {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("WenQuanYi Zen Hei")};
  if (Name == kSongFace || Name == "SimSun" || Name == "新宋体" || Name == "NSimSun")
    return {QStringLiteral("AR PL UMing CN")};
  if (Name == "黑体" || Name == "SimHei") return {QStringLiteral("WenQuanYi Zen Hei")};
  return {ToQString(Name)};
}

QFont ToQFont(const AnsiString& Name, int32_t PixelHeight, uint8_t Style) {
  QFont f;
  f.setFamilies(MapFontFace(Name));
  f.setPixelSize(PixelHeight > 0 ? PixelHeight : (PixelHeight < 0 ? -PixelHeight : 12));
  f.setBold((Style & fsBold) != 0);
  f.setItalic((Style & fsItalic) != 0);
  f.setUnderline((Style & fsUnderline) != 0);
  f.setStyleHint(QFont::SansSerif);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
}

LineMetrics LineMetricsOf(const QFont& Font) {
  LineMetrics line;
  for (const QString& family : Font.families()) {
    QFont face = Font;
    face.setFamilies({family});
    const QFontMetrics fm(face);
    line.Ascent = std::max(line.Ascent, fm.ascent());
    line.Height = std::max(line.Height, fm.height());
  }
  if (line.Height == 0) {
    const QFontMetrics fm(Font);
    line = {fm.ascent(), fm.height()};
  }
  return line;
}

void ApplyFont(QWidget* Widget, const TFont& Font) {
  Widget->setFont(ToQFont(Font.Name, Font.Height, Font.Style));
  QPalette pal = Widget->palette();
  const QColor c = ToQColor(Font.Color);
  pal.setColor(QPalette::WindowText, c);
  pal.setColor(QPalette::Text, c);
  pal.setColor(QPalette::ButtonText, c);
  Widget->setPalette(pal);
}

}  // namespace platform_internal
