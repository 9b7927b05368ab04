// The installed families that draw the faces the windows name, as the
// window layer maps them: a Ming (Song) face for 宋体, and for the system
// face a narrow sans-serif for Latin letters and digits with a sans-serif
// that carries GB2312 for the Chinese. scripts/setup installs all three.
#pragma once

namespace families {

inline constexpr const char* kSong = "AR PL UMing CN";
inline constexpr const char* kNarrowSans = "Liberation Sans Narrow";
inline constexpr const char* kChineseSans = "WenQuanYi Zen Hei";

}  // namespace families
