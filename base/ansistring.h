#pragma once

#include <string>

// Every text of the program is a GB2312 byte string: lengths, cuts and
// positions count bytes, two to a Chinese character. Only the window layer
// converts them, to Unicode for the screen.
using AnsiString = std::string;
