// The console of the shell that started the program.
#pragma once

namespace tessaril {

// Lets the program's messages reach the console it was started from, where
// a window program has none of its own; output already redirected to a file
// or pipe is left where it goes.
void attachToConsole();

}  // namespace tessaril
