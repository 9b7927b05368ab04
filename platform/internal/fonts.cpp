#include "platform/internal/fonts.h"

#include <QPalette>
#include <QWidget>

#include "platform/internal/codec.h"
#include "platform/internal/colors.h"

namespace platform_internal {

QString MapFontFace(const AnsiString& Name) {
  // Faces the windows name, mapped to installed faces that carry every GB2312
  // character: a sans-serif for the system font, a Ming (Song) face for 宋体.
  if (Name == kSystemFace || Name == "System" || Name == "Tahoma" || Name == "Arial" || Name.empty())
    return QStringLiteral("WenQuanYi Zen Hei");
  if (Name == kSongFace || Name == "SimSun" || Name == "新宋体" || Name == "NSimSun")
    return QStringLiteral("AR PL UMing CN");
  if (Name == "黑体" || Name == "SimHei") return QStringLiteral("WenQuanYi Zen Hei");
  return ToQString(Name);
}

QFont ToQFont(const AnsiString& Name, int32_t PixelHeight, uint8_t Style) {
  QFont f(MapFontFace(Name));
  f.setPixelSize(PixelHeight > 0 ? PixelHeight : (PixelHeight < 0 ? -PixelHeight : 12));
  f.setBold((Style & fsBold) != 0);
  f.setItalic((Style & fsItalic) != 0);
  f.setUnderline((Style & fsUnderline) != 0);
  f.setStyleHint(QFont::SansSerif);
  f.setHintingPreference(QFont::PreferFullHinting);
  return f;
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
