#pragma once

// Internals of the window layer: controls that stick to an edge of their
// container.

class TWinControl;

namespace platform_internal {

// Lays out the aligned children of a container again: the top ones first,
// then the bottom, left and right ones, and the client one in what is left.
// Done again whenever the container changes size.
void Realign(TWinControl* Parent);

}  // namespace platform_internal
