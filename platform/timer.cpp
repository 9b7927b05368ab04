/*
 * Passes each timeout of a repeating QTimer to OnTimer through DispatchEvent. An owner's widget is
 * the timer's Qt parent and may delete it first; the QPointer then reads null, which the setters
 * and the destructor check.
 */
#include "platform/timer.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/internal/qt_application.h"

struct TTimer::Impl {
  QPointer<QTimer> timer;
  // Kept apart from the QTimer so that Enabled() still answers after that has gone.
  bool enabled = true;
};

TTimer::TTimer(TWinControl* Owner) : impl_(std::make_unique<Impl>()) {
  platform_internal::EnsureQtApplication();
  // The owner's window holds the Qt timer, so none fires after it has gone.
  impl_->timer = new QTimer(Owner != nullptr ? static_cast<QObject*>(Owner->Widget()) : nullptr);
  impl_->timer->setInterval(1000);
  impl_->timer->setTimerType(Qt::PreciseTimer);
  QObject::connect(impl_->timer, &QTimer::timeout, impl_->timer, [this] {
    DispatchEvent([this] {
      if (OnTimer) OnTimer(this);
    });
  });
  impl_->timer->start();
}

TTimer::~TTimer() {
  if (impl_->timer) delete impl_->timer.data();
}

void TTimer::SetInterval(int32_t Milliseconds) {
  if (impl_->timer) impl_->timer->setInterval(Milliseconds);
}

void TTimer::SetEnabled(bool Enabled) {
  impl_->enabled = Enabled;
  if (!impl_->timer) return;
  // Starting a running timer begins its interval anew.
  if (Enabled)
    impl_->timer->start();
  else
    impl_->timer->stop();
}

bool TTimer::Enabled() const { return impl_->enabled; }
