// The program's texts are GB2312 bytes; the tools' consoles, messages and
// sources speak UTF-8.
#pragma once

#include <string>

namespace tools {

// Gb2312 in UTF-8; a byte that starts no GB2312 character, or a character
// cut at the end, becomes "?".
std::string Gb2312ToUtf8(const std::string& Gb2312);

}  // namespace tools
