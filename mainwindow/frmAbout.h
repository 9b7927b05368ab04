#pragma once

#include "platform/button.h"
#include "platform/forms.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/panel.h"

// The about box: the product's name and two lines over a picture, and "OK".
class TAboutBox : public TForm {
 public:
  TAboutBox();

  TPanel* Panel1;
  TButton* OKButton;
  TImage* Image1;
  TLabel* Label1;
  TLabel* Label2;
  TLabel* Label3;
};

extern TAboutBox* AboutBox;
