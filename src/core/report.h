// The job report: the whole job record as one fixed-layout text.
#pragma once

#include "core/job_record.h"
#include "core/texts.h"

#include <string>

namespace zelk {

// Line feeds only; the record is not changed. The headings and the labels of
// the record's lines are given in the language of translate.
std::string BuildReport(const JobRecord& record, const Translate& translate = Untranslated);

// One of the record's lines ("Label - value unit") in the language of
// translate, as the report prints it.
std::string TranslateRecordLine(const std::string& stored, const Translate& translate);

} // namespace zelk
