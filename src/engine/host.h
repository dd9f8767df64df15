#pragma once

// What the engine needs from the program around it. Operands arrive with "@name" resolved and
// numbers read (0 for a text without digits), but otherwise unchecked: any int can come. Every
// operation may store values through the inference, and may throw.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/records.h"
#include "engine/variable.h"

namespace kelvora::engine {

/// Follows the search and answers its questions. The three `show` operations are called for hidden
/// names and rules and in runtime mode too, and very often: when they show nothing they should
/// format nothing.
class dialogue {
public:
    virtual ~dialogue() = default;

    /// The search for a variable begins. The name is as the rule base wrote it.
    virtual void showfinding(std::string_view name) = 0;
    /// A rule is about to be tried.
    virtual void showrule(const rule& tried) = 0;
    /// A value was stored. For arithmetic, `value` is the expression and not its result.
    virtual void showresult(const variable& holder, std::string_view value, int cf) = 0;
    /// No rule gave the variable a value. Called whether or not it has a question.
    virtual void askvar(variable& wanted) = 0;

    /// Whether `traceline` should be called.
    virtual bool traceon() const = 0;
    /// `tracedepth` is 1 for the goal, 2 for the ACTIONS block, 3 for what that seeks, and so on.
    virtual void traceline(int tracedepth, std::string_view text) = 0;
};

enum class text_destination { window = 0, printer = 1, both = 2 };

/// The operands of WINDEF. The box reaches `height` rows below `row` and `width` columns right of
/// `column`, border included.
struct window_definition {
    static constexpr int last_row = 24;
    static constexpr int last_column = 79;
    static constexpr int smallest_side = 2;

    int number = 0;
    int row = 0;
    int column = 0;
    int height = 0;
    int width = 0;
    int colour = 0;

    /// Whether a side that starts at `from` and reaches `length` further lies within 0 to `last`.
    static constexpr bool side_fits(std::int64_t from, std::int64_t length, int last) {
        return from >= 0 && length >= smallest_side && length <= last - from;
    }
    constexpr bool fits_screen() const {
        return side_fits(row, height, last_row) && side_fits(column, width, last_column);
    }
};

/// The statements that use the text windows, the printer and the keyboard.
class window_statements {
public:
    virtual ~window_statements() = default;

    /// DISPLAY and PRINT. The fields of the text are not yet expanded.
    virtual void displaytext(std::string_view text, text_destination destination) = 0;
    virtual void formfeed() = 0;
    virtual void textcolor(int colour) = 0;
    virtual void clearwin() = 0;
    /// The box fits the screen.
    virtual void windef(const window_definition& window) = 0;
    virtual void winselect(int number) = 0;
    virtual void winclose(int number) = 0;
    virtual void winlocate(int row, int column) = 0;

    /// For HELPTOPIC: writes a text into the consultation window as it is; '\r' ends a line.
    virtual void put_text(std::string_view text) = 0;
    /// For HELPTOPIC: waits for any key.
    virtual void wait_for_key() = 0;
    /// GETCH: waits for one byte of keyboard input. An extended key is two: 0 and its scan code.
    virtual char getch() = 0;
};

/// The statements that start other programs.
class program_statements {
public:
    virtual ~program_statements() = default;

    /// RUNEXE and RUNCOM. The fields of `arguments` are already expanded.
    virtual void runprogram(std::string_view program, std::string_view arguments) = 0;
    virtual void rundos(std::string_view command) = 0;
    virtual void runsheet(std::string_view directory, std::string_view argument) = 0;
    /// WORKSHEET: chooses the program that RUNSHEET starts.
    virtual void worksheet(std::string_view choice) = 0;
    /// CLRON and CLROFF.
    virtual void clear_around_programs(bool clear) = 0;
    /// CHAINKB: ends the program by throwing.
    virtual void chainkb(std::string_view rule_base) = 0;
};

/// The statements that work on dBASE files. File names have their extension.
class database_statements {
public:
    virtual ~database_statements() = default;

    virtual void dbget(std::string_view file, std::string_view field,
                       std::span<const premise> conditions) = 0;
    /// The engine calls `dbclose` afterwards.
    virtual void dbchoices(std::string_view name, std::string_view file, std::string_view field,
                           std::span<const premise> conditions) = 0;
    virtual void dbclose(std::string_view file) = 0;
    virtual void dbrewrite(std::string_view file) = 0;
    virtual void dbappend(std::string_view file) = 0;
    virtual void dbindex(std::string_view index_file, std::string_view key_field) = 0;
};

/// The operands of WKSREAD and WKSWRITE.
struct worksheet_operands {
    /// Of the variable.
    std::string name;
    /// A cell, or the word for a column, a row or a named range.
    std::string first;
    /// A cell, a label or a range name; or, ending in ')', the variable that holds one.
    std::string last;
    std::string file;
};

class worksheet_statements {
public:
    virtual ~worksheet_statements() = default;

    virtual void wksread(const worksheet_operands& operands) = 0;
    virtual void wkswrite(const worksheet_operands& operands) = 0;
    virtual void wformat(std::string_view style, int decimals) = 0;
};

class graphics_statements {
public:
    virtual ~graphics_statements() = default;

    /// OP_GMODE to OP_MOVETO, except OP_GDISPLAY. Operands that a statement lacks are 0.
    virtual void gstmt(op_code code, int a, int b, int c, int d) = 0;
    /// GDISPLAY. The fields of the text are already expanded.
    virtual void gouttext(std::string_view text) = 0;
};

enum class object_type : std::uint8_t {
    button = 12,
    meter = 13,
    hgauge = 14,
    vgauge = 15,
    formfield = 16,
    hotregion = 18,
    lbutton = 19,
    hypertext = 20,
    track = 21,
};

/// The operands of a display object, a1 to a7, as written. The colour of a form field is a5. The
/// colours of a gauge or track are a6 and a7, and come with an empty a5.
using object_operands = std::array<std::optional<std::string>, 7>;

/// Keeps the display objects.
class display_objects {
public:
    virtual ~display_objects() = default;

    /// A load begins: there are no objects any more, and every `variable::objects` is empty.
    virtual void dropobjs() = 0;
    /// Makes an object and adds its number to `bound.objects`.
    virtual void makeobj(variable& bound, object_type type, const object_operands& operands) = 0;
    /// `name` is the dBASE file's, without its extension.
    virtual void makedbform(std::string_view name, int column, int row,
                            const std::optional<std::string>& colour) = 0;

    /// A variable that has objects is about to get this value.
    virtual void drawobjs(variable& bound, std::string_view value) = 0;
    /// FORGET: erases those objects of a variable that are drawn.
    virtual void eraseobjs(variable& bound) = 0;
    /// Deals with waiting keys and clicks. Called before every statement, so it must be cheap.
    virtual void pollobjs() = 0;
    /// Called by a WHILETRUE loop with nothing inside, whose condition only the user can change:
    /// sleeps until a key or a click is waiting, for the next `pollobjs`.
    virtual void await_input() = 0;
};

/// All of the above. Each must outlive the inference that it is connected to.
struct host {
    dialogue& user;
    window_statements& windows;
    program_statements& programs;
    database_statements& databases;
    worksheet_statements& worksheets;
    graphics_statements& graphics;
    display_objects& objects;
};

}  // namespace kelvora::engine
