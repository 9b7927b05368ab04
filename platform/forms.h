#pragma once

#include <memory>

#include "platform/controls.h"

enum class TFormBorderStyle { bsDialog, bsSizeable };

// Where a form appears when it first shows: at its stored place, or centred
// on the main form; afterwards it keeps the place it had.
enum class TPosition { poDesigned, poMainFormCenter };

// A top-level window with a fixed client size in pixels.
//
// Activation: a modally shown form gets one OnActivate after it is shown and
// one OnDeactivate when the showing ends; the calling window then gets the
// focus back without an activation of its own. The main form's OnActivate
// comes once per run, when it first receives the focus. Switching to another
// program and back raises neither.
class TForm : public TWinControl {
 public:
  TForm();
  ~TForm() override;

  void SetCaption(const AnsiString& Caption);
  AnsiString Caption() const;
  void SetClientSize(int32_t Width, int32_t Height);
  int32_t ClientWidth() const;
  int32_t ClientHeight() const;
  void SetBorderStyle(TFormBorderStyle Style);
  // A sizeable form's title bar has a minimise box unless this turns it off.
  void SetMinimizeBox(bool MinimizeBox);
  bool MinimizeBox() const;
  void SetPosition(TPosition Position);
  // The size of the whole window, frame included. The layer draws every
  // frame alike (borders of kFrameBorder pixels, a title bar of
  // kFrameCaption pixels), so the client area is the outer size less them.
  // A sizeable form may then be resized by the user; a dialog frame stays fixed.
  static constexpr int32_t kFrameBorder = 4;
  static constexpr int32_t kFrameCaption = 19;
  void SetOuterSize(int32_t Width, int32_t Height);
  int32_t OuterWidth() const;
  int32_t OuterHeight() const;
  void SetPlace(int32_t Left, int32_t Top);  // outer top-left corner on the screen, for poDesigned
  void SetIcon(const char* ResourcePath);    // a Qt resource path such as ":/mainwindow/icon.png"

  // Modal showing: runs a message loop until ModalResult becomes non-zero or
  // the form is closed (its close box gives mrCancel); returns the result.
  // While it shows, the form belongs to the form it stands over (the
  // innermost form shown modally, else the main form): the window manager
  // keeps it above that form and minimises and restores the two together.
  int32_t ShowModal();
  void SetModalResult(int32_t Result);
  int32_t ModalResult() const;
  void Show();
  void Hide();
  void Close();  // closing the main form ends the application's message loop

  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;

  // The title bar's close box, as the user's click would press it.
  void CloseByUser();
  bool InModalShowing() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
