/*
 * Carries out the commands on the marked block, and inserts recalled text or a file at the cursor.
 * A command checks that there is a block, takes the cursor's position while showing the wait
 * notice, reads the block into a string, and only then changes the text. Size limits are therefore
 * met before any change. The `recall` string is shared with other commands, and which closing step
 * runs decides whether it survives.
 */
#include "klve/blocks.h"

#include "base/format.h"
#include "klve/navigation.h"

namespace kelvora::klve {
namespace {

// Copy, move and delete take blocks of up to 2047 bytes; a style change may yield up to 2048.
constexpr std::size_t block_buffer_size = 2048;
constexpr std::size_t file_piece_size = 1920;
/// What the error about a file to insert leaves of the row for its name.
constexpr std::size_t max_shown_missing_name = 39;

// 'N' falls to the default, and with_style then adds nothing and so strips the old styles.
char style_of_letter(char letter) {
    switch (letter) {
    case 'B': return code::bold;
    case 'U': return code::underline;
    case 'C': return code::bold_underline;
    default: return code::no_style;
    }
}

// A style is a code behind each character it applies to. Bold turns "ab c" into seven bytes: a,
// bold, b, bold, blank, c, bold. Hidden codes are dropped first, so a new style replaces the old
// one.
std::string with_style(std::string_view text, char style) {
    std::string styled;
    bool in_settings_line = false;
    for (const char c : text) {
        if (is_hidden(c)) continue;
        styled += c;
        // From its code to its line end, a settings line gets no style codes.
        if (c == code::settings_line || is_line_end(c)) in_settings_line = !is_line_end(c);
        const bool takes_style = base::is_printable(c) && c != ' ' && !in_settings_line;
        if (takes_style && style != code::no_style) styled += style;
    }
    return styled;
}

}  // namespace

void blocks::needblock() const {
    if (!text_.blockset()) throw command_error("No block defined.");
}

/// Gives the cursor's position.
text_position blocks::begin_work() {
    status_.showwait();
    return view_.cursor_position();
}

void blocks::end_work() {
    recall_.clear();
    status_.endwait();
}

bool blocks::in_block(text_position p) const {
    return p > text_.blockstart() && p < text_.blockend();
}

// Gives what lies between the markers, without them. Finding both marker codes in place first
// keeps a wrong position from cutting out other text.
std::string blocks::block_text() {
    if (text_.getbufchr(text_.blockend()) != code::block_end ||
        text_.getbufchr(text_.blockstart()) != code::block_start) {
        throw command_error("Block Sync error.");
    }
    if (text_.blockend() - text_.blockstart() >= paged_buffer::wincap) {
        throw command_error("Block cannot fit in memory.");
    }
    return std::string(text_.read(text_.blockstart() + 1, text_.blockend()));
}

std::string blocks::blocktobuf() {
    std::string block = block_text();
    if (block.size() >= block_buffer_size) {
        throw command_error("Block is too large to copy, delete or move.");
    }
    return block;
}

/// The markers go too. The top of the screen may have been in the block, so it finds its line anew.
void blocks::replace_block(std::string_view replacement) {
    // The + 1 takes in the end marker.
    text_.bufreplace(text_.blockstart(), text_.blockend() + 1, replacement);
    text_.set_topline(movelines(text_, text_.topline(), 0));
}

void blocks::blockcopy() {
    needblock();
    const text_position cursor = begin_work();
    // The block is read as an argument, before the insertion can shift it.
    text_.insert(cursor, blocktobuf());
    end_work();
}

void blocks::blockmove() {
    needblock();
    const text_position cursor = begin_work();
    if (in_block(cursor)) throw command_error("You cannot move a block within itself.");
    // The copy comes first: a failure half-way then leaves the text twice, not never.
    text_.insert(cursor, blocktobuf());
    // This asks for the markers' positions anew, as an insertion in front of the block moves them.
    replace_block({});
    end_work();
}

void blocks::blockdel() {
    needblock();
    if (!in_block(begin_work())) throw command_error("Cursor must be within block to delete.");
    // The block is read in full before `recall` changes, so one that is too large leaves the old
    // contents there.
    recall_ = blocktobuf();
    replace_block({});
    // Not end_work, which would empty `recall` again.
    status_.endwait();
}

void blocks::blockattr() {
    needblock();
    const std::optional<char> letter =
        ask_.askletter("Normal(N), Bold(B), Underline(U) or Combined Bold & U'line(C)? ", "NBUC");
    if (!letter) return;
    const char style = style_of_letter(*letter);

    begin_work();
    const std::string block = block_text();
    const std::string styled = with_style(block, style);
    if (styled.size() > block_buffer_size) {
        throw command_error("Block is too large for attribute change.");
    }
    std::optional<text_position> new_top;
    // Styling changes the length of the text above the top line, so the new top is found by
    // styling that part alone. With the start marker at 100 and the top at 104, three characters
    // lie above; in bold they take six bytes, and as the marker goes too, the new top is 106. This
    // must come before replace_block, which removes the markers it is measured from.
    if (in_block(text_.topline())) {
        const std::string above = block.substr(0, text_.topline() - text_.blockstart() - 1);
        new_top = text_.blockstart() + std::ssize(with_style(above, style));
    }
    replace_block(styled);
    if (new_top) text_.set_topline(*new_top);
    end_work();
}

void blocks::recall() {
    if (recall_.empty()) throw command_error("There is no block to recall.");
    text_.insert(begin_work(), recall_);
    // Emptying `recall` here means that a text can be recalled once.
    end_work();
}

void blocks::insfile() {
    auto file = askexisting("Enter the name of the file you wish to insert:  ");
    if (!file) return;
    text_loader source(drives_, std::move(file));
    // Each piece goes in behind the one before. An empty file passes through once with an empty
    // piece.
    for (text_position p = begin_work(); source.moresource();) {
        const std::string piece = source.readconv(file_piece_size);
        text_.insert(p, piece);
        p += std::ssize(piece);
    }
    end_work();
}

/// Asks until a file opens. Null when the user gives no name.
std::unique_ptr<platform::file> blocks::askexisting(std::string_view prompt) {
    while (const auto name = ask_.askfile(prompt)) {
        try {
            if (auto file = drives_.dosopen(*name)) return file;
            ask_.showerr(base::format("The file \"%s\" does not exist.",
                                      shown_name(*name, max_shown_missing_name)));
        } catch (const command_error& error) {
            // Cancelling a retry also arrives here, as `cancelled` is a command_error, and leads
            // back to the question for a name.
            ask_.report(error);
        }
    }
    return nullptr;
}

}  // namespace kelvora::klve
