#include "app/console.h"

namespace tessaril {

// Every program writes to the terminal it was started from.
void attachToConsole() {}

}  // namespace tessaril
