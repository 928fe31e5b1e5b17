// The core's texts for a person are English and stay so here: the core has no
// translator. ZELK_TR_NOOP marks each for lupdate (declared to it as an alias
// of QT_TRANSLATE_NOOP) under a context the windows translate it in:
//   "Entry"   an entry error's prompt and title,
//   "Report"  the report's headings and the labels and units of its lines,
//   "Core"    any other message or caption the core returns.
// What is stored in the job record keeps its English form, so a job file
// reads the same under every language; the report translates while it is
// built, through the Translate function the program hands in.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#define ZELK_TR_NOOP(context, text) text

namespace zelk {

// A marked text in the program's language (the text itself when none).
using Translate = std::function<std::string(const char* context, std::string_view text)>;

// Leaves every text English: the report as it has always been.
std::string Untranslated(const char* context, std::string_view text);

// A translated pattern with %1, %2 … replaced by the arguments in order, so
// a translator may move them within the sentence.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args);

} // namespace zelk
