#pragma once

#include "klve/screen_image.h"
#include "klve/status_lines.h"

namespace kelvora::klve {

/// The part of the text that is on the screen, and the cursor in it.
///
/// The image and the text take turns. After buftoscr the image holds the truth about its lines, and
/// the text must not be changed. After scrtobuf the text does, and the image serves only to turn
/// cells into positions. Calling either twice in a row does no harm.
class text_view {
public:
    text_view(text_buffer& text, const edit_settings& settings, platform::text_screen& screen,
              status_lines& status)
        : text_(text), settings_(settings), screen_(screen), status_(status) {}

    screen_image& image() { return image_; }
    cell_index curcell() const { return curcell_; }
    const image_cell& at_cursor() const { return image_[curcell_]; }
    void placecursor(cell_index cell) { curcell_ = cell; }
    bool onsettings() const { return image_[row_start(curcell_)].ch == code::settings_line; }
    /// Scrolls sideways; drawing scrolls on from there until the cursor is seen.
    void sethoffset(int hoffset);

    void scrtobuf();
    /// A cursor below the end of the text moves to that end. Where the text after the top cannot
    /// all be brought in, the whole lines in memory serve, and fail only if they leave rows empty.
    void buftoscr();
    /// buftoscr after a failure. It cannot fail itself, but may show less than a screenful: the
    /// whole lines in memory, from the top or from the line in memory nearest to it.
    void recover();
    /// Gives the text its turn without writing anything back; for an image that is unchanged.
    void discard_image() { images_turn_ = false; }
    /// scrtobuf, and where the byte of a cell is now.
    text_position cellpos(cell_index cell);
    text_position cursor_position() { return cellpos(curcell_); }

    /// Gives the cursor's row a line end if it is open: in Document mode a soft one, except in a
    /// row typed below the whole lines in memory, which gets a hard one.
    void endrow();
    /// Deletes the cells from `first` up to `last`. Deleting a line end joins two lines.
    void erase(cell_index first, cell_index last);
    /// Moves the text under the cursor, which keeps its cell. Where a failure stops the move, the
    /// top is the farthest line in memory that way.
    void scrolllines(std::int64_t lines);
    /// The same after scrtobuf, to the line that starts at `top`. A failure keeps the old top,
    /// unless it could show the new one.
    void scroll_to(text_position top);
    /// Brings the line that holds `p` to the top, and the cursor to `p`. The text keeps its turn.
    void topat(text_position p);

    /// buftoscr, then draws the rows, the ruler and the cursor.
    void drawrows();
    /// Draws the text for a command that is not done with it: no position changes, and the text
    /// keeps its turn.
    void preview();

private:
    void encode_from_top();
    /// The whole lines in memory from the top on; none when the top is not among them.
    std::string_view lines_from_top() const;
    text_position nearest_in_memory(text_position p) const;
    void encode(std::string_view text);
    /// For the lines in memory, when the text after them cannot be brought in.
    void encode_cut_short(std::string_view lines);
    void end_typed_over_row();
    /// A row of the image that was typed below the whole lines in memory.
    bool below_lines_in_memory() const;
    void write_image();
    void follow_cursor();
    void draw();

    text_buffer& text_;
    const edit_settings& settings_;
    platform::text_screen& screen_;
    status_lines& status_;

    screen_image image_;
    bool images_turn_ = false;
    /// The stretch of the text that the image was made from.
    text_position first_byte_ = 0;
    text_position screenbytes_ = 0;
    /// The image ends with rows to spare, and yet the text goes on after it.
    bool cut_short_ = false;
    cell_index curcell_ = 0;
    int hoffset_ = 0;
};

}  // namespace kelvora::klve
