#pragma once

// Tones. The speaker is the terminal's bell, so they all sound alike and differ only in length.

#include "platform/console.h"

namespace kelvora::klvtree {

/// Starts the tone that the timer makes with this divisor; 0 is silence.
void speaker(platform::console& console, int divisor);

/// Sounds for `ticks` ticks of the timer, which has about 18 a second. 0 Hz is a rest.
void grsound(platform::console& console, int hertz, int ticks);

/// Semitone 0-11, or 12 for a rest, of octave 0-7 above 55 Hz. Other values do nothing.
void grnote(platform::console& console, int semitone, int octave, int milliseconds);

}  // namespace kelvora::klvtree
