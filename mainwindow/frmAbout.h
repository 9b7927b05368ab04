#pragma once

#include "button.h"
#include "forms.h"
#include "image.h"
#include "label.h"
#include "panel.h"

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
