#include "core/texts.h"

namespace zelk {

std::string Untranslated(const char* context, std::string_view text) {
    (void)context;
    return std::string(text);
}

} // namespace zelk
