// The platform's own modal dialogs (alerts, the colour picker, Navigation Services) take no
// input from the script: each call that may run one finds an answer drawn from the input.
#pragma once

#include <array>

#include <mac/Dialogs.h>
#include <sim/Alerts.h>
#include <sim/ColorPicker.h>
#include <sim/Navigation.h>

#include "InputReader.h"

inline void QueuePlatformAnswers(InputReader& input) {
  sim::AnswerAlert(input.Pick(std::array<DialogItemIndex, 4>{1, 2, 3, 0}));
  const bool accepted = input.Choose(2) == 0;
  sim::AnswerColor(accepted, {input.Raw<uint16_t>(), input.Raw<uint16_t>(), 0});
  // A choice must be one of the shown candidates, which the input cannot know.
  constexpr std::array<sim::NavOutcome, 2> kOutcomes = {sim::NavOutcome::kCancel,
                                                        sim::NavOutcome::kError};
  sim::AnswerNav({.outcome = input.Pick(kOutcomes), .error = -43});
}
