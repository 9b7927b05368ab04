#pragma once

#include "platform/vcl_types.h"

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation };
enum TMsgDlgBtn : uint32_t { mbYes = 1, mbNo = 2, mbOK = 4, mbCancel = 8 };

// A modal message dialog with the type's icon and the given buttons; returns
// the modal result of the button pressed (mrYes for Yes).
int32_t MessageDlg(const AnsiString& Msg, TMsgDlgType DlgType, uint32_t Buttons);

// The application's default exception box: shows the message modally.
void ShowException(const AnsiString& Msg);

// The system beep.
void Beep();

// Opens a web address in the desktop's default browser; a failure passes silently.
void OpenUrl(const AnsiString& Url);
