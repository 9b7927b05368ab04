#pragma once

#include <memory>

#include "platform/canvas.h"
#include "platform/controls.h"

// A picture or a drawing surface. With a picture loaded from a Qt resource it
// shows that picture from its top-left corner at its natural size; otherwise
// it shows its Canvas, whose surface takes the control's size when the bounds
// are set (it is cleared to white then).
class TImage : public TControl {
 public:
  explicit TImage(TWinControl* Parent);
  ~TImage() override;

  void LoadPicture(const char* ResourcePath);
  void SetAutoSize(bool AutoSize);  // size the control to its picture
  void SetTransparent(bool Transparent);
  TCanvas* Canvas();

  TMouseEvent OnMouseDown;  // any button, with the position in the image

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
