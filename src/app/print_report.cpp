#include "app/print_report.h"

#include "core/job_record.h"
#include "core/report.h"
#include "editor/text_editor.h"
#include "kit/core_text.h"
#include "kit/screen_registry.h"

namespace zelk {

void PrintReport(Services& services) {
    // What is on screen counts as if its screen had just closed; the job
    // record itself changes only when a screen really closes.
    JobRecord shown = services.record;
    services.screens.storeShownGroups(shown);
    TextEditor& editor = services.screens.get<TextEditor>();
    editor.insertAfterSelection(QString::fromStdString(BuildReport(shown, ui::TranslateCore)));
    editor.showEditor();
}

} // namespace zelk
