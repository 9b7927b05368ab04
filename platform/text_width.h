#pragma once

#include "platform/vcl_types.h"

// The width in pixels that a control of this font sets a text in, to see
// whether it fits before it is shown.
int32_t TextWidth(const TFont& Font, const AnsiString& Text);
