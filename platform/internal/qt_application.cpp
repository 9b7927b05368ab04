/*
 * Creates the one QApplication on demand, scaling settings first and look last, and deletes it on
 * request; Qt's own instance pointer tells whether it exists.
 */
#include "platform/internal/qt_application.h"

#include <QApplication>
#include <QStyleFactory>

#include "platform/internal/fixed_palette.h"
#include "platform/internal/fonts.h"

namespace platform_internal {

namespace {

// QApplication keeps references to argc and argv for its whole life, so they cannot be locals of
// EnsureQtApplication.
int g_argc = 1;
char g_arg0[] = "velmora";
char* g_argv[] = {g_arg0, nullptr};

void ApplyFixedLook(QApplication* app) {
  app->setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  app->setPalette(FixedPalette());
  app->setFont(ToQFont(kSystemFace, 12, fsNone));
  QApplication::setQuitOnLastWindowClosed(false);
}

}  // namespace

void EnsureQtApplication() {
  if (QApplication::instance() != nullptr) return;
  // Pixel sizes are fixed: no scaling by the screen's resolution.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  qunsetenv("QT_SCALE_FACTOR");
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  qunsetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
  qputenv("QT_FONT_DPI", "96");
  // Qt takes up this policy and the variables above while the application is constructed, so they
  // must precede it.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Floor);
  auto* app = new QApplication(g_argc, g_argv);
  ApplyFixedLook(app);
}

bool QtApplicationExists() { return QApplication::instance() != nullptr; }

void DestroyQtApplication() { delete QApplication::instance(); }

}  // namespace platform_internal
