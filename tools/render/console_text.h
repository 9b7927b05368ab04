// The window's texts are GB2312 bytes; the console, like the file names,
// speaks UTF-8. A render tool passes the window's messages on through here.
#pragma once

#include <string>

// Text in UTF-8; a byte that is no GB2312 becomes "?".
std::string ConsoleText(const std::string& Gb2312);
