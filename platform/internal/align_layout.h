#pragma once

// Internals of the window layer: controls that stick to an edge of their
// container.

class TWinControl;

namespace platform_internal {

// The widget property that holds the TAlign of an aligned control.
inline constexpr const char* kAlignedEdgeProperty = "velmoraAlignedEdge";

// Lays out the aligned children of a container again: the top ones first,
// then the bottom, left and right ones, and the client one in what is left.
// Done again whenever the container changes size. A top or bottom control
// whose height follows its width (a word-wrapped label sized to its text)
// takes the height its text needs at the width it gets.
void Realign(TWinControl* Parent);

}  // namespace platform_internal
