/*
 * Turns notes and frequencies into a beep of the console followed by a pause. A note becomes a
 * frequency and a number of ticks, and the frequency a timer divisor, of which only zero or not
 * zero matters in the end.
 */
#include "klvtree/sound.h"

#include <cmath>

namespace kelvora::klvtree {
namespace {

constexpr int timer_hertz = 1'193'180;
constexpr platform::duration tick{55};
constexpr int lowest_hertz = 55;
constexpr int semitones = 12;
constexpr int rest = semitones;
constexpr int octaves = 8;

}  // namespace

void speaker(platform::console& console, int divisor) {
    if (divisor != 0) console.beep();
}

void grsound(platform::console& console, int hertz, int ticks) {
    // Zero is caught before the division, and the pause below still runs, so a rest takes its full
    // time.
    speaker(console, hertz == 0 ? 0 : timer_hertz / hertz);
    console.pause(ticks * tick);
}

void grnote(platform::console& console, int semitone, int octave, int milliseconds) {
    if (semitone < 0 || semitone > rest || octave < 0 || octave >= octaves) return;
    // Each octave doubles the frequency: octave 3, semitone 0 gives 55 * 8 = 440 Hz.
    const double hertz =
        lowest_hertz * std::exp2(octave + static_cast<double>(semitone) / semitones);
    // Part of a tick is lost: 500 milliseconds become 9 ticks, or 495, and fewer than 55 become
    // none.
    grsound(console, semitone == rest ? 0 : static_cast<int>(std::lround(hertz)),
            static_cast<int>(platform::duration(milliseconds) / tick));
}

}  // namespace kelvora::klvtree
