// Whether bytes are UTF-8: shared by every reader of the program's files.
#pragma once

#include <cstddef>
#include <string_view>

namespace zelk {

// Offset of the first byte that is not part of well-formed UTF-8 (no
// overlong forms, no surrogates, nothing above U+10FFFF), or npos.
std::size_t FirstBadUtf8(std::string_view text);

} // namespace zelk
