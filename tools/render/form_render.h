// What a render tool renders: the one main of the render tools
// (render_main.cpp) parses the command line, moves into the data folder, fixes
// the clock and the locale and creates the application; the tool gives its
// name, its clock, the arguments it takes after the picture, and the
// rendering of its form.
#pragma once

#include <string>
#include <vector>

#include "platform/dates.h"

struct FormRender {
  const char* Name;        // the tool's name, for messages
  const char* ExtraUsage;  // the arguments after the picture, for the usage, or ""
  int MaxExtraArgs;
  TDateTime Clock;         // the moment that the forms take as now
  // The reason why the arguments after the picture are refused, or "" when
  // they are taken; nullptr when the tool takes none. Runs before anything
  // is opened.
  std::string (*CheckExtra)(const std::vector<std::string>& Extra);
  // Creates the form in the data folder, renders it to Picture (an absolute
  // path) and returns whether the picture was written.
  bool (*Render)(const std::vector<std::string>& Extra, const std::string& Picture);
};

// Given by each render tool.
const FormRender& TheFormRender();
