#include "klve/saving.h"

#include "base/file_name.h"
#include "base/format.h"
#include "klve/safe_save.h"

namespace kelvora::klve {
namespace {

/// What the question leaves of the row.
constexpr std::size_t max_shown_name = 58;

/// A name typed without an extension takes that of the file being edited.
std::string with_extension(const std::string& typed, std::string_view edited) {
    if (!base::extension_of(typed).empty()) return typed;
    return typed + std::string(base::extension_of(edited));
}

std::string_view describe(const text_losses& losses) {
    if (!losses.split_lines) return "Characters were dropped on loading.";
    if (!losses.dropped_bytes) return "Long lines were split.";
    return "Characters were dropped and long lines split.";
}

}  // namespace

bool saving::saveas() {
    view_.endrow();
    const answer same_name =
        ask_.askyn(base::format("Save as \"%s\"", shown_name(filename_, max_shown_name)));
    if (same_name != answer::no) return same_name == answer::yes && savefile(filename_);

    const auto name = ask_.askfile("Please enter the file where you want to save your text:  ");
    return name && savefile(with_extension(*name, filename_));
}

bool saving::updatefile() {
    view_.endrow();
    return ask_.askyn("Save your file and continue editing") == answer::yes && savefile(filename_);
}

bool saving::quitedit() {
    console_.beep();
    return ask_.askyn("Quit editor without saving your changes") == answer::yes;
}

bool saving::savefile(const std::string& name) {
    view_.scrtobuf();
    if (drives_.same_file(name, filename_) && !accepts_losses()) return false;
    drives_.attempt(name, [&](platform::file_system& files) {
        status_.show_message("Saving your file, please wait....");
        console_.present();
        replace_with_backup(files, name, [&](platform::file& file) { write_text(file); });
    });
    status_.restore_message_row();
    return true;
}

bool saving::accepts_losses() {
    const text_losses losses = text_.losses();
    if (!losses.dropped_bytes && !losses.split_lines) return true;
    console_.beep();
    return ask_.askyn(std::string(describe(losses)) + "  Replace the file") == answer::yes;
}

void saving::write_text(platform::file& file) const {
    std::uint64_t size = 0;
    text_.bytes().for_each_piece([&](std::string_view piece) {
        const std::string bytes = writeconv(piece);
        file.write_at(size, bytes);
        size += bytes.size();
    });
    file.write_at(size, {&code::end_of_text, 1});
}

}  // namespace kelvora::klve
