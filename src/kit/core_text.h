// The core's texts in the program's language. The core returns them in
// English, marked for lupdate under a context (core/texts.h); the windows
// show them through these.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace zelk::ui {

// The text in the program's language, or as it is when it has no
// translation. A text ending in a number ("… Nozzle 7") is also found as
// its marked form with %1 in the number's place.
QString fromCore(const char* context, std::string_view text);

// The same as the core's Translate, for BuildReport.
std::string TranslateCore(const char* context, std::string_view text);

// The user's decimal separator as the core's calculations take it: the
// locale's when it is one ASCII character, else the point.
char CoreDecimalSeparator();

} // namespace zelk::ui
