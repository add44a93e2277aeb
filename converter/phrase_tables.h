// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "converter/phrase_engine.h"

// OpenCC's Taiwan-standard configurations, compiled in at build time by tools/gen_phrase_tables.cpp
// (phrase_tables.cpp in the build folder): s2tw.json to traditional, tw2s.json to simplified.
namespace tessly::phrases {

extern const Chain kToTraditional;
extern const Chain kToSimplified;

}  // namespace tessly::phrases
