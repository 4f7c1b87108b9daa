// The same-numbers table, built into the test so that it reads the same under
// Wine and qemu as on the build machine.
#pragma once

#include <string_view>

namespace tessaril::same_numbers {

extern const std::string_view kTable;

}  // namespace tessaril::same_numbers
