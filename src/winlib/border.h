#pragma once

#include "winlib/window.h"

namespace kelvora::winlib {

/// Draws a window's border with its title and scroll marks.
void drawborder(platform::text_screen& target, const window& framed);

/// Draws an outline in single lines.
void drawframe(platform::text_screen& target, box frame, attribute attr);

/// How far from the top or left corner a scroll mark stands; 0 when all of the buffer is in view.
/// A mark is at either end only when the view is.
int vmarkpos(const window& marked);
int hmarkpos(const window& marked);

}  // namespace kelvora::winlib
