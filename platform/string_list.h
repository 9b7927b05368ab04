#pragma once

#include <vector>

#include "platform/vcl_types.h"

// A list of texts held by a control (the lines of a memo, the items of a list
// box, a combo box or a radio group). The control supplies the storage; this
// is the face the windows use: Items.Add(...) and, as with a pointer,
// Items->Add(...).
class TStrings {
 public:
  virtual ~TStrings() = default;
  virtual void Add(const AnsiString& Text) = 0;
  virtual void Clear() = 0;
  virtual int32_t Count() const = 0;
  virtual AnsiString Strings(int32_t Index) const = 0;  // "" outside 0..Count-1
  AnsiString operator[](int32_t Index) const { return Strings(Index); }
  // Every item, each followed by CR LF.
  AnsiString Text() const;
  void Assign(const std::vector<AnsiString>& Items);
  TStrings* operator->() { return this; }
  const TStrings* operator->() const { return this; }
};
