/*
 * Reads a dBASE file record by record and writes changed or added records into it in place. A
 * record number becomes a byte position, the read buffer supplies the bytes there, and the leading
 * flag byte decides whether the record is passed over as deleted. Both kinds of write first build
 * the complete record, so that a value refused by a field stops them before the file is touched,
 * then drop the read-ahead and hand the bytes to apply_patches.
 */
#include "dbase/dbslot.h"

#include <algorithm>
#include <utility>

#include "base/ascii.h"
#include "base/bytes.h"
#include "base/errors.h"
#include "base/format.h"
#include "base/text.h"
#include "dbase/patch.h"

namespace kelvora::dbase {
namespace {

constexpr char live_flag = ' ';
constexpr char deleted_flag = '*';
// Follows the last record. The next append begins at this very byte and overwrites it, so one mark
// remains however many records are added.
constexpr char end_of_file_mark = '\x1A';

/// What a dBASE reader takes for a number: blanks around an optional sign, digits and at most
/// one decimal point, with a digit at least. An exponent is not among them. Blanks alone are
/// an empty field, as an unknown variable leaves it.
bool is_dbase_number(std::string_view text) {
    std::string_view number = base::trim(text, " ");
    if (number.empty()) return true;
    if (number.starts_with('+') || number.starts_with('-')) number.remove_prefix(1);
    const auto is_digit_or_point = [](char c) { return base::is_digit(c) || c == '.'; };
    // "-.5" passes, while "-" and "." fail for want of a digit and "1.2.3" for its second point.
    return std::ranges::all_of(number, is_digit_or_point) && std::ranges::count(number, '.') <= 1 &&
           std::ranges::any_of(number, base::is_digit);
}

/// Whether cutting a number's text to `width` characters would lose more than decimals.
bool cut_changes_size(std::string_view text, std::size_t width) {
    if (text.size() <= width) return false;
    const std::string_view whole_part = text.substr(0, text.find('.'));
    // In 5 places "1234.56" loses only decimals, as its whole part takes 4; "123456" would lose
    // its 6.
    return whole_part.size() > width &&
           std::ranges::any_of(whole_part.substr(width), base::is_digit);
}

}  // namespace

std::string_view trimfield(std::string_view bytes) {
    // Some programs pad a field with NULs in place of blanks.
    const std::string_view padded = bytes.substr(0, bytes.find('\0'));
    const std::string_view text = base::trim(padded, " ");
    return text.empty() ? padded.substr(0, 1) : text;
}

dbslot::dbslot(std::string_view name, std::unique_ptr<platform::file> handle)
    : name_(name), handle_(std::move(handle)), header_(dbreadhdr(*handle_)), buffer_(*handle_) {}

const field* dbslot::find_field(std::string_view field_name) const {
    const auto found = std::find_if(
        header_.fields.rbegin(), header_.fields.rend(),
        [&](const field& candidate) { return base::nocase_equal(candidate.name, field_name); });
    return found == header_.fields.rend() ? nullptr : &*found;
}

std::optional<std::string_view> dbslot::dbnextrec() {
    // A deleted record still moves recno_ on, so the loop advances. At the highest 32-bit number
    // the sum wraps to 0, which holds() turns down.
    while (!endflag_ && holds(recno_ + 1)) {
        if (const auto record = read_record(recno_ + 1)) return record;
    }
    endflag_ = true;
    return std::nullopt;
}

std::optional<std::string_view> dbslot::read_record(std::uint32_t number) {
    recno_ = number;
    const std::string_view stored = buffer_.view(position_of(number), stride());
    if (stored.size() < stride() || stored.front() == deleted_flag) return std::nullopt;
    return stored.substr(1);
}

bool dbslot::holds(std::uint32_t number) {
    return number >= 1 && number <= header_.reccount &&
           buffer_.view(position_of(number), stride()).size() == stride();
}

void dbslot::rewrite(const file_opener& opener, std::uint32_t number, const field_texts& texts) {
    // Skips the flag byte, which a rewrite therefore leaves alone. The bytes come straight from
    // the file rather than from buffer_, whose read-ahead may be out of date.
    const std::uint64_t position = position_of(number) + 1;
    const std::string before = platform::read_bytes(*handle_, position, header_.reclen);
    if (before.size() < header_.reclen) refuse_write("the record is no longer there");

    const std::string after = filled_in(before, texts);
    if (after == before) return;

    const std::unique_ptr<platform::file> target = opener.reopen_for_update(*handle_);
    // The file was opened again by name, and the name may lead elsewhere by now, so the record's
    // old bytes must be found at the same place.
    if (platform::read_bytes(*target, position, before.size()) != before) {
        refuse_write("another file has taken its place");
    }
    refresh();
    apply_patches(*target, {{position, after}});
}

void dbslot::append(const field_texts& texts) {
    const std::uint64_t number = std::uint64_t{header_.reccount} + 1;
    // With a 2-byte count, 65535 shifts to 0 and passes, while 65536 shifts to 1 and is refused.
    if (number >> (8 * header_.count_size) != 0) {
        refuse_write(base::format("it is full, with %d records", header_.reccount));
    }
    // What goes into the padding is known only to the program that wrote the file.
    if (!header_.fields_fill_record()) refuse_write("its records are longer than its fields");
    if (header_.reccount > 0 && !holds(header_.reccount)) {
        refuse_write("it holds fewer records than its header counts");
    }

    const std::string record =
        live_flag + filled_in(std::string(header_.reclen, ' '), texts) + end_of_file_mark;
    const std::string count = base::le_bytes<std::uint64_t>(number).substr(0, header_.count_size);
    refresh();
    // The count goes last: until it is written, the header still counts the old records alone. A
    // failure throws past the increment below, which keeps reccount in step with the file.
    apply_patches(*handle_, {{position_of(number), record}, {header_.count_offset, count}});
    ++header_.reccount;
}

std::string dbslot::filled_in(std::string record, const field_texts& texts) const {
    for (std::size_t i = 0; i < header_.fields.size(); ++i) {
        const field& target = header_.fields[i];
        if (const auto& text = texts.at(i)) {
            record.replace(target.offset, target.length, dbputfield(target, *text));
        }
    }
    return record;
}

std::string dbslot::dbputfield(const field& target, std::string_view text) const {
    if (target.is_numeric()) {
        if (!is_dbase_number(text)) {
            refuse_write(base::format("%s is not a number for field %s", text, target.name));
        }
        if (text.size() > target.length) text = base::trim(text, " ");
        if (cut_changes_size(text, target.length)) {
            refuse_write(base::format("%s does not fit the %d places of field %s", text,
                                      target.length, target.name));
        }
    }
    // Decimals are cut, not rounded: "3.14159" in 4 places becomes "3.14". The result has exactly
    // target.length bytes, so the replacement in filled_in leaves the offsets of later fields
    // valid.
    const std::string kept(text.substr(0, target.length));
    const std::string padding(target.length - kept.size(), ' ');
    return target.is_numeric() ? padding + kept : kept + padding;
}

void dbslot::refuse_write(std::string_view reason) const {
    throw base::fatal_error(base::format("Can't write to %s: %s", name_, reason));
}

}  // namespace kelvora::dbase
