/*
 * Draws small pictures of known pixels, has lay_out_picture fit each into a terminal of a given
 * size, and checks the resulting grid of characters and colours. The helpers fill a pixel_screen
 * with shapes and with text on a grid of square cells, and row_text reads a row of the result back
 * as UTF-8. Besides the grid, a layout holds the pixel extents of its rows and columns, which the
 * tests use to get from a pixel to a cell and back. Shapes are drawn in order, later ones over
 * earlier ones.
 */
#include "platform/host/picture_layout.h"

#include <gmock/gmock.h>

#include <functional>

#include "base/format.h"
#include "base/text.h"
#include "platform/code_page.h"
#include "platform/glyphs.h"
#include "platform/raster.h"

namespace kelvora::platform {
namespace {

/// A picture whose text has square cells of `pitch` pixels.
pixel_screen picture(int number, int pitch = 8) {
    graphics_mode mode = find_graphics_mode(number).value();
    mode.cell_width = mode.cell_height = pitch;
    return pixel_screen(mode);
}

// Uses the cell width for both axes, which holds because picture makes cells square. With a pitch
// of 8, position {12, 7} starts at pixel x = 56, y = 96, and each further character is 8 pixels to
// the right.
void write(pixel_screen& screen, position where, std::string_view text) {
    const int pitch = screen.mode().cell_width;
    for (const char c : text)
        draw_character(screen, {where.col++ * pitch, where.row * pitch}, c, 1);
}

// Fills the whole area and then clears all but its outermost pixels. Text inside a frame therefore
// has to be written after the frame, or the second fill wipes it out.
void frame(pixel_screen& screen, rect area) {
    screen.fill(area, 1);
    screen.fill({area.left + 1, area.top + 1, area.right - 1, area.bottom - 1}, 0);
}

// Blanks at the end are dropped, so an expected row ends at its last visible character, while
// blanks at the start still count. A cell that shows only a background colour counts as a blank
// too.
std::string row_text(const terminal_layout& layout, int row) {
    std::string text;
    for (int col = 0; col < layout.grid.size.cols; ++col) {
        text += to_utf8(layout.grid.at({row, col}).ch);
    }
    return std::string(base::trim_right(text));
}

// A cell covers 8 by 8 pixels here. The one-pixel line fills cells 0 and 1 with upper dots, the
// pixel at x = 23, y = 7 is the bottom right dot of cell 2, and the red shape from x = 28 covers
// the upper right quarter of cell 3 and the upper halves of cells 4 and 5. The blue square fills
// cell 6 completely, so it appears as a background colour and not in the row's text.
TEST(PictureLayout, DrawsLinesAsDotsAndFilledShapesAsBlocks) {
    pixel_screen screen = picture(14);
    screen.fill({0, 0, 15, 0}, colour::red);
    screen.set({23, 7}, colour::red);
    screen.fill({28, 0, 47, 3}, colour::red);
    screen.fill({48, 0, 55, 7}, colour::blue);
    const terminal_layout layout = lay_out_picture(screen, {25, 80});
    EXPECT_EQ(row_text(layout, 0), "⠉⠉⢀▝▀▀");
    EXPECT_EQ(layout.grid.at({0, 0}).foreground, pc_palette[colour::red]);
    EXPECT_EQ(layout.grid.at({0, 6}).background, pc_palette[colour::blue]);
}

TEST(PictureLayout, ShowsASpotOfFiveByFivePixelsAsABlockWhereverItFallsAndLinesCrossIt) {
    for (const point corner : {point{8, 4}, {12, 9}, {16, 12}, {68, 50}}) {
        SCOPED_TRACE(base::format("spot at %d, %d", corner.x, corner.y));
        pixel_screen screen = picture(video_mode::hercules);
        // Fifteen lines fan out from the left edge and meet at {120, 60}, so that the spots lie
        // among lines at many slopes.
        for (int y = 0; y < 100; y += 7) {
            trace_line({0, y}, {120, 60}, screen.bounds(), [&](point p) { screen.set(p, 1); });
        }
        screen.fill({corner.x, corner.y, corner.x + 4, corner.y + 4}, 1);
        const terminal_layout layout = lay_out_picture(screen, {25, 80});
        // Finds the cell through the layout's own extents, looking for the spot's middle pixel, so
        // the test need not assume how many pixels a row or column covers.
        const auto holds = [](int pixel) {
            return [=](const terminal_layout::extent& cell) {
                return cell.first <= pixel && pixel <= cell.last;
            };
        };
        const auto row = std::ranges::find_if(layout.row_pixels, holds(corner.y + 2));
        const auto col = std::ranges::find_if(layout.col_pixels, holds(corner.x + 2));
        const char32_t shown = layout.grid
                                   .at({static_cast<int>(row - layout.row_pixels.begin()),
                                        static_cast<int>(col - layout.col_pixels.begin())})
                                   .ch;
        // The string holds the fifteen ways to fill at least one quarter of a cell; a dot pattern
        // or a blank fails.
        EXPECT_NE(std::u32string_view(U"▘▝▀▖▌▞▛▗▚▐▜▄▙▟█").find(shown), std::u32string_view::npos)
            << to_utf8(shown);
    }
}

/// A node of a tree, as the trace viewer draws it small: a ring of three by three pixels on a
/// line through its middle.
void node(pixel_screen& screen, point middle, int from_x, int to_x) {
    screen.fill({middle.x - 1, middle.y - 1, middle.x + 1, middle.y + 1}, 1);
    screen.fill({from_x, middle.y, to_x, middle.y}, 1);
}

/// The left end of a strip chart: its frame's edge, and columns three pixels wide filled up to
/// a value, each topped with a line of another colour that ends in a black pixel.
void chart_columns(pixel_screen& screen, point corner, std::initializer_list<int> tops) {
    screen.fill({corner.x, corner.y - 50, corner.x, corner.y}, colour::green);
    int x = corner.x + 1;
    for (const int top : tops) {
        // The order matters: the yellow line replaces the top row of the green column, and the
        // black pixel then replaces the right end of that line.
        screen.fill({x, top, x + 2, corner.y}, colour::green);
        screen.fill({x, top, x + 2, top}, colour::yellow);
        screen.set({x + 2, top}, colour::black);
        x += 3;
    }
}

TEST(PictureLayout, KeepsLinesAsLinesWhereTheyRunCloseAndBesideASpot) {
    struct example {
        const char* what;
        int mode;
        std::function<void(pixel_screen&)> draw;
        int row;
        const char* shown;
    };
    // A blue box with a white edge one pixel thick, since growing the area by -1 takes one pixel
    // off each side.
    const auto field = [](pixel_screen& screen, rect area) {
        screen.fill(area, colour::white);
        screen.fill(area.grown_by(-1), colour::blue);
    };
    const example examples[] = {
        {"the top of a filled box", 16,
         [&](pixel_screen& s) {
             // Rows are 14 pixels high in this mode, so the edge at y = 82 lies near the bottom of
             // row 5, which covers 70 to 83, and shows as the lowest dots. Its ends at x = 103 and
             // x = 160 are the last pixel of cell 12 and the first of cell 20, hence the
             // half-filled corners.
             field(s, {103, 82, 160, 99});
         },
         5, "            ⢀⣀⣀⣀⣀⣀⣀⣀⡀"},
        {"the edges of two filled boxes 10 pixels apart", 16,
         [&](pixel_screen& s) {
             // The first box ends at y = 99 and the second begins at y = 110. Both edges fall in
             // row 7, pixels 98 to 111, and must show as separate upper and lower dots.
             field(s, {103, 82, 160, 99});
             field(s, {103, 110, 160, 127});
         },
         7, "            ⢈⣉⣉⣉⣉⣉⣉⣉⡁"},
        {"a frame's edge over two marks and a node", video_mode::hercules,
         [](pixel_screen& s) {
             // Cells are 9 pixels wide. The mark at x = 188 to 192 has one pixel column in cell 20
             // and four in cell 21, so cell 21 becomes a block and cell 20 keeps its line of dots.
             s.fill({1, 1, 250, 1}, 1);
             s.fill({1, 1, 1, 60}, 1);
             s.fill({8, 4, 12, 8}, 1);
             s.fill({188, 4, 192, 8}, 1);
             node(s, {68, 9}, 13, 68);
         },
         0, "⡿█⣉⣉⣉⣉⣉⣩⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠹▛⠉⠉⠉⠉⠉⠉"},
        {"two nodes close together", video_mode::hercules,
         [](pixel_screen& s) {
             // Both nodes fall in row 2. The second line starts at x = 122, in the right half of
             // cell 13, so that cell has only its right lower dot.
             node(s, {128, 34}, 110, 160);
             node(s, {128, 39}, 122, 160);
         },
         2, "            ⠤⢤⣦⣤⣤⣤"},
        {"a strip chart's frame beside its columns", 14,
         [](pixel_screen& s) {
             // The five columns cover x = 418 to 432. Cell 53 is green all over at this height and
             // so reads as a blank, and cell 54 holds only the last pixel column, x = 432.
             chart_columns(s, {417, 163}, {154, 153, 151, 151, 150});
         },
         19, "                                                    ⡟ ⡇"},
    };
    // Each row shows its lines as dots, and a spot as a block that leaves the lines beside it
    // whole.
    for (const auto& [what, mode, draw, row, shown] : examples) {
        SCOPED_TRACE(what);
        pixel_screen screen = picture(mode);
        draw(screen);
        EXPECT_EQ(row_text(lay_out_picture(screen, {25, 80}), row), shown);
    }
}

TEST(PictureLayout, ShowsEveryLineOfTextAndTheWholePictureInAShortTerminal) {
    const std::string help = "PGUP,PGDN,ARROWS TO MOVE  SPACE TO ZOOM";
    for (const auto& [mode, pitch] : {std::pair{6, 8}, {4, 8}, {4, 6}, {8, 8}, {17, 8}}) {
        pixel_screen screen = picture(mode, pitch);
        for (int row = 0; row < 22; ++row) write(screen, {row, 3}, base::format("line %02d", row));
        // The help goes into the last whole row of text, such as row 24 for 200 pixels at a pitch
        // of 8, or row 32 at a pitch of 6.
        write(screen, {screen.mode().height / pitch - 1, 0}, help);
        // The 22 lines and the help need 23 rows, so the smallest terminal has none to spare and
        // the empty rows above the help have to give way.
        for (const int rows : {25, 24, 23}) {
            SCOPED_TRACE(base::format("mode %d, pitch %d, %d rows", mode, pitch, rows));
            const terminal_layout layout = lay_out_picture(screen, {rows, 80});
            ASSERT_EQ(layout.grid.size, (terminal_size{rows, 80}));
            for (int row = 0; row < 22; ++row) {
                EXPECT_EQ(base::trim(row_text(layout, row)), base::format("line %02d", row));
            }
            EXPECT_THAT(row_text(layout, rows - 1),
                        testing::MatchesRegex("PGUP,PGDN,ARROWS TO MOVE +SPACE TO ZOOM"));
            // The row extents must tile the picture from top to bottom: each starts one pixel
            // after the last one ended, and the final one ends at the picture's height. A gap or
            // an overlap breaks the chain.
            int next = 0;
            for (const auto& ys : layout.row_pixels)
                EXPECT_EQ(std::exchange(next, ys.last + 1), ys.first);
            EXPECT_EQ(next, screen.mode().height);
        }
    }
}

TEST(PictureLayout, KeepsTheBlanksBetweenPhrasesWhereTheRowHasRoom) {
    const std::string overview = "PGUP,PGDN,ARROWS TO MOVE  SPACE TO ZOOM  ESC TO QUIT";
    const std::string detail = "USE ARROWS, PGUP, PGDN TO MOVE    SPACE TO ZOOM OUT";
    struct example {
        std::string text;
        int cols;
        std::string shown;
    };
    // The overview is 52 characters long and starts in column 1, so 53 columns just hold it. With
    // 50 columns it fits only if both double blanks shrink to one and it moves to column 0.
    for (const auto& [text, cols, shown] :
         {example{overview, 80, overview},
          {detail, 80, detail},
          {overview, 53, overview},
          {overview, 50, "PGUP,PGDN,ARROWS TO MOVE SPACE TO ZOOM ESC TO QUIT"}}) {
        SCOPED_TRACE(base::format("%d columns: %s", cols, text.c_str()));
        pixel_screen screen = picture(video_mode::hercules);
        write(screen, {38, 1}, text);
        const terminal_layout layout = lay_out_picture(screen, {25, cols});
        // Looks for the first row with text, as row 38 of the picture lands on some earlier row of
        // the terminal. The search stops at the last row, so the index stays inside the grid.
        int row = 0;
        while (row < layout.grid.size.rows - 1 && base::trim(row_text(layout, row)).empty()) ++row;
        EXPECT_EQ(base::trim(row_text(layout, row)), shown);
    }
}

// Both lines have "rule" in text column 22, after 4 blanks in one and 18 in the other. Shrinking
// each gap by itself would pull the two apart.
TEST(PictureLayout, KeepsTheColumnsOfATableInLineRatherThanTheBlanksBeforeThem) {
    pixel_screen screen = picture(video_mode::hercules);
    write(screen, {0, 0}, "the goal of it all    rule");
    write(screen, {1, 0}, "goal                  rule");
    const terminal_layout layout = lay_out_picture(screen, {25, 80});
    EXPECT_EQ(row_text(layout, 0).find("rule"), row_text(layout, 1).find("rule"));
}

TEST(PictureLayout, KeepsWordsInsideTheirBoxesAndFindsTheirPixelsAgain) {
    pixel_screen screen = picture(13);
    frame(screen, {6, 94, 48, 105});
    frame(screen, {54, 94, 72, 105});
    write(screen, {12, 1}, "Go on");
    write(screen, {12, 7}, "No");
    const terminal_layout layout = lay_out_picture(screen, {23, 80});
    EXPECT_EQ(row_text(layout, 10), " ⢀⣀⣀⣀⣀⣀⣀⣀⣀⣀⣀⡀⢀⣀⣀⣀⣀⡀");
    EXPECT_EQ(row_text(layout, 11), " ⢸Go on     ⡇⢸No  ⡇");
    EXPECT_EQ(row_text(layout, 12), " ⠈⠉⠉⠉⠉⠉⠉⠉⠉⠉⠉⠁⠈⠉⠉⠉⠉⠁");
    // A drawn character is 8 pixels wide but a terminal column only 4, so the words take up less
    // room than in the picture. Column 6 holds the final "n" of "Go on", and pixels_at must return
    // the place where that letter was drawn, x = 40 to 47, not 24 to 27.
    EXPECT_EQ(layout.pixels_at({11, 6}), (rect{40, 96, 47, 103}));
}

TEST(PictureLayout, WrapsALineThatIsTooLongUnlessTheTerminalIsWider) {
    pixel_screen screen = picture(8);
    const std::string first(70, 'a');
    const std::string second(18, 'b');
    // The line has 70 + 1 + 18 = 89 characters, too many for 80 columns. The wider terminal gets a
    // grid of only 43 by 90, one cell for each cell of the picture's text, and there the line
    // stays whole.
    write(screen, {0, 0}, first + ' ' + second);

    const terminal_layout narrow = lay_out_picture(screen, {25, 80});
    EXPECT_EQ(row_text(narrow, 0), first);
    EXPECT_EQ(base::trim(row_text(narrow, 1)), second);
    const terminal_layout wide = lay_out_picture(screen, {60, 200});
    EXPECT_EQ(wide.grid.size, (terminal_size{43, 90}));
    EXPECT_EQ(row_text(wide, 0), first + ' ' + second);
}

TEST(PictureLayout, LetsShortLinesShareARowAndKeepsTheLastOfLongOnes) {
    pixel_screen screen = picture(6);
    for (int row = 0; row < 25; ++row) write(screen, {row, row == 5 ? 0 : 20}, "short");
    EXPECT_EQ(row_text(lay_out_picture(screen, {24, 80}), 5), "short               short");

    // Lines of 50 characters from column 0 cannot share a row. With 23 rows, the V line is
    // followed directly by the Y line, the last one, and W and X get no row.
    for (int row = 0; row < 25; ++row) write(screen, {row, 0}, std::string(50, 'A' + row));
    const terminal_layout full = lay_out_picture(screen, {23, 80});
    EXPECT_EQ(row_text(full, 21), std::string(50, 'A' + 21));
    EXPECT_EQ(row_text(full, 22), std::string(50, 'A' + 24));
}

TEST(PictureLayout, GivesTextItsColoursAndLeavesOutWhatCannotBeSeen) {
    pixel_screen screen = picture(14);
    draw_character(screen, {0, 0}, 'a', colour::yellow, colour::blue);
    // Black on black cannot be seen, so the row reads as "a" alone.
    draw_character(screen, {8, 0}, 'b', colour::black, colour::black);
    const terminal_layout layout = lay_out_picture(screen, {25, 80});
    EXPECT_EQ(row_text(layout, 0), "a");
    EXPECT_EQ(layout.grid.at({0, 0}),
              (terminal_cell{U'a', pc_palette[colour::yellow], pc_palette[colour::blue]}));
}

TEST(PictureLayout, FitsEvenAnAbsurdTerminal) {
    pixel_screen screen = picture(4);
    // Some characters hang over the edges or miss the picture: i = -4 gives x = -148, as the
    // remainder keeps its sign, and i = 35 gives x = 323.
    for (int i = -4; i < 200; ++i) draw_character(screen, {i * 37 % 324, i}, 'x', 1);
    for (const terminal_size room : {terminal_size{1, 1}, {2, 3}, {1, 500}, {500, 1}, {500, 500}}) {
        const terminal_grid grid = lay_out_picture(screen, room).grid;
        // The grid may be smaller than the terminal but never larger, and it has to hold exactly
        // one cell for each place.
        EXPECT_TRUE(grid.size.rows <= room.rows && grid.size.cols <= room.cols);
        EXPECT_EQ(std::ssize(grid.cells), grid.size.rows * grid.size.cols);
    }
}

}  // namespace
}  // namespace kelvora::platform
