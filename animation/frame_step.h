#pragma once

#include "animation_state.h"
#include "drawing_surface.h"

namespace veltra {

// Draws the solid's 30 edges between the given vertex points in the pen's
// current colour, each from its first vertex towards its second.
void DrawEdges(DrawingSurface& surface, const VertexPoints& X, const VertexPoints& Y);

// Projects the 20 vertices, turned by Alpha and tilted by Beta, around the
// centre (PosX, PosY) into ScrX and ScrY.
void ProjectVertices(AnimationState& state);

// Advances the animation by one frame and draws it: turns, projects around the
// centre from before this frame's move, moves and bounces the centre, erases the
// previous frame's edges in black, draws the new ones in LineColor.
void StepFrame(AnimationState& state, DrawingSurface& surface);

}  // namespace veltra
