/*
 * Carries out the control codes in a stream of characters by moving the cursor, sounding the bell
 * or having the screen cleared. The result tells the caller whether the code is used up or still
 * has to be drawn.
 */
#include "klvtree/text_cursor.h"

#include <algorithm>

#include "klvtree/sound.h"

namespace kelvora::klvtree {
namespace {

constexpr int bell_hertz = 800;
constexpr int bell_ticks = 5;
constexpr int characters_per_tab = 4;

}  // namespace

bool text_cursor::obey(std::uint8_t code, platform::console& console,
                       const std::function<void()>& clear_screen) {
    const int tab = characters_per_tab * pitch;
    switch (code) {
    case '\a': grsound(console, bell_hertz, bell_ticks); break;
    case '\b': at.x = std::max(at.x - pitch, 0); break;
    case '\t':
        // Goes to the next stop even from a stop: with a pitch of 8 the stops are 32 pixels apart,
        // so x 40 and x 32 both lead to 64.
        at.x = (at.x / tab + 1) * tab;
        if (at.x > largest_x) new_line();
        break;
    case '\n': new_line(); break;
    // The callback only has to clear; the fall through sends the cursor to the top left.
    case '\f': clear_screen(); [[fallthrough]];
    case '\v': at = {}; break;
    case '\r': at.x = 0; break;
    default: return false;
    }
    return true;
}

}  // namespace kelvora::klvtree
