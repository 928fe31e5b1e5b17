// Actual pressure at the nozzles from a nozzle chart entry and a caught flow.
#pragma once

#include "core/outcome.h"

#include <string>
#include <string_view>

namespace zelk {

// The chart's pressure (double), the flow actually caught (single) and the
// chart's flow (double). The result is the pressure at the nozzles.
Outcome<std::string> PressureDrop(std::string_view chartPressureText,
                                  std::string_view caughtFlowText, std::string_view chartFlowText,
                                  char decimalSeparator);

} // namespace zelk
