#pragma once

#include <string_view>

#include "model/twin.h"
#include "texts/refusal_texts.h"

namespace texts {

// Why a twin's change cannot be made; "%1" stands for the square.
const RefusalTexts& TwinFaultTexts(model::TwinFaultCode code);

// "twin b): %1" (the letter as %2), in the three languages; and the reason
// a continued twin is not set up when the one it continues was refused.
const RefusalTexts& TwinRefusalTexts();
const RefusalTexts& ContinuedFromRefusedTexts();

}  // namespace texts
