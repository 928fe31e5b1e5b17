/*
 * Untranslated hands back each marked text unchanged and ignores its context, while Fill builds a
 * string by substituting arguments into numbered placeholders.
 */
#include "core/texts.h"

namespace zelk {

std::string Untranslated(const char* context, std::string_view text) {
    (void)context;
    return std::string(text);
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            // %1 picks the first argument, so Fill("%2 of %1", {"a", "b"}) gives "b of a"; a digit
            // past the argument count leaves the placeholder as written.
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < args.size()) {
                out += *(args.begin() + n);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace zelk
