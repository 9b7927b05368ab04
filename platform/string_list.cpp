/*
 * Joins and refills a list purely through the virtual calls its control implements.
 */
#include "platform/string_list.h"

AnsiString TStrings::Text() const {
  AnsiString out;
  for (int32_t i = 0; i < Count(); ++i) out += Strings(i) + "\r\n";
  return out;
}

void TStrings::Assign(const std::vector<AnsiString>& Items) {
  Clear();
  for (const auto& s : Items) Add(s);
}
