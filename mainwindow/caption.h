#pragma once

// The program's name and version, the caption of the main window and of the
// about box alike.
inline constexpr const char* kProgramCaption = "Velmora V1.3";
