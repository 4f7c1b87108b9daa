// Characters that show nothing and may be dropped from a text unseen: Unicode's
// Default_Ignorable_Code_Point set (zero-width spaces and joiners, direction
// marks, variation selectors, fillers, tags and the like).
#pragma once

namespace tessaril {

bool isDefaultIgnorable(char32_t code);

}  // namespace tessaril
