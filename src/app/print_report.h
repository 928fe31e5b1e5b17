// "Print Report": the job report into the editor's document, after the selection.
#pragma once

namespace zelk {

struct Services;

// Inserts the report just after the editor's selection, or at its caret (the
// editor is created when it does not exist), and shows the editor. The report
// is built from a copy of the job record into which every screen that exists,
// shown or hidden, stored its lines as its close would. Nothing of the
// document is replaced; the job record is not changed.
void PrintReport(Services& services);

} // namespace zelk
