// The colour picker answers what the test scripted and logs what it was asked.
#include "dialogs/ColorPickerState.h"

#include <algorithm>
#include <utility>

#include "core/Arguments.h"
#include "core/FaultList.h"
#include "core/World.h"
#include "dialogs/SystemText.h"
#include "events/Waits.h"
#include "mac/ColorPicker.h"
#include "mac/MacErrors.h"
#include "window/WindowGeometry.h"
#include "window/WindowRecord.h"
#include "window/WindowState.h"

namespace dialogs {

namespace {

// Visits the whole window order and needs one window that is both visible and floating; an empty
// order gives false.
bool AnyFloatingWindowVisible() {
  const std::vector<OpaqueWindowPtr*>& order = window::State().order;
  return std::any_of(order.begin(), order.end(), [](const OpaqueWindowPtr* window) {
    return window->visible && window::IsFloating(*window);
  });
}

}  // namespace

ColorPickerState& ColorPicker() {
  return core::TheWorld().colorPicker;
}

}  // namespace dialogs

Boolean GetColor(Point where, ConstStr255Param prompt, const RGBColor* inColor,
                 RGBColor* outColor) {
  constexpr const char* kApi = "GetColor";
  if (!core::Given(inColor, kApi) || !core::Given(outColor, kApi)) return false;
  // Refused and failed calls return before the queue is touched, so the scripted answer is still
  // there for the next call.
  if (core::InjectedFailure(sim::Api::GetColor, paramErr)) return false;
  events::ThrowIfPoisoned();
  dialogs::ColorPickerState& state = dialogs::ColorPicker();
  if (state.answers.empty()) events::StarveForAnswer(kApi, "colour answer");
  // Copied out before the pop, because the answer is needed again for the log and the result.
  const sim::ColorAnswer answer = state.answers.front();
  state.answers.pop_front();
  // Logged before *outColor is written, so the log keeps the original colour even when both
  // pointers name the same variable. An answer that is not ok hands the input colour back.
  state.log.push_back({where, dialogs::UTF8OfPascal(prompt), *inColor,
                       dialogs::AnyFloatingWindowVisible(), answer});
  *outColor = answer.ok ? answer.color : *inColor;
  return answer.ok;
}
