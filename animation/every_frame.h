#pragma once

// Marks a function that runs on every frame of the saver. The compiler gathers
// such functions on pages of code of their own, away from the rest of the
// program: after each frame's sleep those pages are cold, and the first touch
// of a cold page costs a frame more than most of its functions take to run.
#define VELTRA_EVERY_FRAME [[gnu::hot]]
