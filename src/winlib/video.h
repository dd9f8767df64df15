#pragma once

#include "platform/console.h"
#include "winlib/window.h"

namespace kelvora::winlib {

/// The screen and two copies of it: the background, which is what lies under all windows, and the
/// shadow, where windows are laid over each other before the result is shown.
class video {
public:
    explicit video(platform::console& console) : console_(console) {}

    platform::text_screen& screen() { return console_.text(); }

    /// Takes the screen as it is now for the background.
    void savescreen();

    /// These two change only the shadow.
    void restorebg(box area);
    void draw(const window& shown);

    /// Changes one cell of both the shadow and the screen.
    void put(position where, cell value);
    /// Copies from the shadow to the screen: a whole area, or just its outline.
    void shadowtoscreen(box area);
    void restoreframe(box frame);

    /// Bring a window's box from the shadow to the screen, with the window's effect.
    void openeffect(const window& opened);
    void closeeffect(const window& closed);

private:
    void viewtoshadow(const window& shown);
    void show_ring(box frame, int depth);
    void open_from_centre(box frame);
    void close_to_centre(box frame);
    void open_from_corner(box frame, attribute attr);
    void close_to_corner(box frame, attribute attr);
    void roll_down(box frame);
    void roll_up(box frame);
    void delay(int count);

    platform::console& console_;
    platform::text_screen shadow_;
    platform::text_screen background_;
};

}  // namespace kelvora::winlib
