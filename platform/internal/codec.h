#pragma once

// Internals of the window layer: the texts of the windows as Qt's strings.

#include <QString>

#include "platform/vcl_types.h"

namespace platform_internal {

// GB2312 bytes <-> Unicode. Bytes that are no valid GB2312 become U+FFFD;
// characters outside GB2312 become '?'.
QString ToQString(const AnsiString& Text);
AnsiString FromQString(const QString& Text);

}  // namespace platform_internal
