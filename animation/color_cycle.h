#pragma once

#include <cstdint>

#include "animation_state.h"

namespace veltra {

// The line colour of a colour phase from 1 to 5 (0x00BBGGRR).
uint32_t PhaseColor(int16_t phase);

// Picks the line colour from the phase as it stands, then counts the phase down;
// when the count reaches 0 it is reloaded from Interval and the phase steps
// 1, 5, 4, 3, 2, 1, ... The new phase shows from the next frame on.
void AdvanceColorCycle(AnimationState& state);

}  // namespace veltra
