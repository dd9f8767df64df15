#include "platform/memory/memory_file_system.h"

#include <algorithm>

#include "base/ascii.h"
#include "base/file_name.h"
#include "base/text.h"

namespace kelvora::platform {
namespace {

/// Keeps a write at a hostile offset from taking the machine's memory.
constexpr std::uint64_t largest_file = std::uint64_t{1} << 28;

/// Absolute names here have no final separator, which makes the root the empty name.
std::string parent_of(const std::string& path) {
    return path.substr(0, path.rfind('/'));
}

constexpr std::string_view drives = "/drives/";

std::string drive_directory(char letter) {
    return letter == 'C' ? "" : std::string(drives) + letter;
}

/// The directory of the drive that holds `directory`: the root for C:.
std::string drive_holding(const std::string& directory) {
    const std::size_t end = drives.size() + 1;
    const bool on_drive = directory.starts_with(drives) && directory.size() >= end &&
                          (directory.size() == end || directory[end] == '/');
    return on_drive ? directory.substr(0, end) : "";
}

}  // namespace

class memory_file_system::open_file final : public file {
public:
    open_file(memory_file_system& owner, std::shared_ptr<node> contents, std::string_view name,
              open_mode mode)
        : owner_(owner),
          node_(std::move(contents)),
          name_(name),
          path_(owner.absolute(name)),
          mode_(mode) {}

    const std::string& name() const override { return name_; }
    file_type type() const override { return node_->type; }
    std::uint64_t size() override { return is_pipe() ? 0 : node_->bytes.size(); }

    std::size_t read_at(std::uint64_t offset, std::span<char> buffer) override {
        owner_.check(operation::read, path_, name_);
        std::string& bytes = node_->bytes;
        if (is_pipe()) {
            // A pipe knows no offsets: each read takes what comes next.
            const std::size_t taken = bytes.copy(buffer.data(), buffer.size());
            bytes.erase(0, taken);
            return taken;
        }
        return offset < size() ? bytes.copy(buffer.data(), buffer.size(), offset) : 0;
    }

    void write_at(std::uint64_t offset, std::string_view bytes) override {
        check_room(offset + bytes.size());
        try {
            owner_.check(operation::write, path_, name_);
        } catch (const file_error&) {
            store(offset, bytes.substr(0, bytes.size() / 2));
            throw;
        }
        store(offset, bytes);
    }

    void truncate(std::uint64_t new_size) override {
        check_room(new_size);
        owner_.check(operation::truncate, path_, name_);
        node_->bytes.resize(new_size);
    }

    void sync() override { owner_.check(operation::sync, path_, name_); }

    void copy_permissions_from(std::string_view other) override {
        owner_.check(operation::permissions, path_, name_);
        const auto model = owner_.status(other);
        if (!model) throw file_error(dos_error::file_not_found, other);
        node_->writable = model->is_writable;
    }

    // One program alone uses these files, so there is no one to keep out.
    void lock() override {}
    void unlock() override {}

private:
    bool is_pipe() const { return node_->type == file_type::pipe; }

    void check_room(std::uint64_t end) const {
        if (mode_ == open_mode::read) throw file_error(dos_error::bad_handle, name_);
        if (end > largest_file) throw file_error(dos_error::disk_full, name_);
    }

    void store(std::uint64_t offset, std::string_view bytes) {
        if (bytes.empty()) return;
        if (offset > size()) node_->bytes.resize(offset);
        node_->bytes.replace(offset, bytes.size(), bytes);
    }

    memory_file_system& owner_;
    std::shared_ptr<node> node_;
    std::string name_;
    std::string path_;
    open_mode mode_;
};

/// The name from the root, each component spelt as the entry that it matches, if any does.
/// ".." stops at the directory of the name's drive, and a name that begins with '\' is on the
/// drive of the current directory, as on the host.
std::string memory_file_system::absolute(std::string_view name) const {
    const auto drive = base::drive_of(name);
    if (drive) name.remove_prefix(2);
    const bool rooted = !name.empty() && base::is_separator(name.front());
    std::string path = drive                            ? drive_directory(*drive)
                       : rooted && name.front() == '\\' ? drive_holding(current_)
                                                        : "";
    const std::size_t floor = path.size();
    if (!rooted && path.empty()) path = current_;
    for (const std::string_view component : base::split(name, "/\\")) {
        if (component == "..") {
            if (path.size() > floor) path = parent_of(path);
        } else if (component != ".") {
            path = spelling_of(path.append("/").append(component));
        }
    }
    return path;
}

std::string memory_file_system::kept_on_drive(std::string_view directory, std::string_view name) {
    const std::string here = directory.empty() ? current_ : absolute(directory);
    const std::string drive = drive_holding(here);
    if (drive.empty() || !base::climbs_from_here(name)) return base::join_path(directory, name);
    std::string way_down = here.substr(drive.size());
    std::ranges::replace(way_down, '/', '\\');
    return std::string{drive.back(), ':'} + way_down + '\\' + std::string(name);
}

std::string memory_file_system::spelling_of(const std::string& path) const {
    if (files_.contains(path) || directories_.contains(path)) return path;
    for (const std::string& known : entries_of(parent_of(path))) {
        if (base::nocase_equal(known, path)) return known;
    }
    return path;
}

std::set<std::string> memory_file_system::entries_of(const std::string& directory) const {
    std::set<std::string> entries;
    for (const auto& entry : files_) entries.insert(entry.first);
    entries.insert(std::next(directories_.begin()), directories_.end());
    std::erase_if(entries, [&](const std::string& path) { return parent_of(path) != directory; });
    return entries;
}

/// The absolute name, in a directory that exists.
std::string memory_file_system::locate(std::string_view name) const {
    if (name.empty()) throw file_error(dos_error::file_not_found, name);
    const auto drive = base::drive_of(name);
    if (drive && !directories_.contains(drive_directory(*drive))) {
        throw file_error(dos_error::not_ready, name);
    }
    std::string path = absolute(name);
    if (!directories_.contains(parent_of(path))) throw file_error(dos_error::path_not_found, name);
    return path;
}

void memory_file_system::check(operation what, const std::string& path,
                               std::string_view name) const {
    if (const auto error = fault ? fault(what, path) : std::nullopt) throw file_error(*error, name);
}

void memory_file_system::put(std::string_view name, std::string_view contents) {
    const std::string path = absolute(name);
    make_directory(parent_of(path) + '/');
    files_[path] = std::make_shared<node>(node{std::string(contents)});
}

void memory_file_system::put_device(std::string_view name, std::string_view contents) {
    put(name, contents);
    files_.at(absolute(name))->type = file_type::device_node;
}

void memory_file_system::put_pipe(std::string_view name, std::string_view contents) {
    put(name, contents);
    files_.at(absolute(name))->type = file_type::pipe;
}

std::optional<std::string> memory_file_system::get(std::string_view name) const {
    const auto found = files_.find(absolute(name));
    return found == files_.end() ? std::nullopt : std::optional(found->second->bytes);
}

void memory_file_system::make_directory(std::string_view name) {
    for (std::string path = absolute(name); !path.empty(); path = parent_of(path)) {
        directories_.insert(path);
    }
}

void memory_file_system::make_read_only(std::string_view name) {
    files_.at(absolute(name))->writable = false;
}

std::unique_ptr<file> memory_file_system::open(std::string_view name, open_mode mode) {
    const std::string path = locate(name);
    check(operation::open, path, name);
    if (mode == open_mode::scratch) {
        return std::make_unique<open_file>(*this, std::make_shared<node>(), name, mode);
    }
    if (directories_.contains(path)) throw file_error(dos_error::access_denied, name);
    if (!files_.contains(path)) {
        const bool must_exist = mode == open_mode::read || mode == open_mode::update;
        if (must_exist) throw file_error(dos_error::file_not_found, name);
        files_[path] = std::make_shared<node>();
    } else if (mode == open_mode::create_new) {
        throw file_error(dos_error::file_exists, name);
    }
    const std::shared_ptr<node>& found = files_[path];
    if (mode != open_mode::read && !found->writable) {
        throw file_error(dos_error::access_denied, name);
    }
    if (mode == open_mode::create) found->bytes.clear();
    return std::make_unique<open_file>(*this, found, name, mode);
}

std::optional<file_status> memory_file_system::status(std::string_view name) {
    if (name.empty()) return std::nullopt;
    const std::string path = absolute(name);
    if (directories_.contains(path)) {
        return file_status{.is_directory = true, .is_writable = true, .real_name = path};
    }
    const auto found = files_.find(path);
    if (found == files_.end()) return std::nullopt;
    const node& file = *found->second;
    return file_status{.is_device = file.type != file_type::plain,
                       .is_pipe = file.type == file_type::pipe,
                       .is_writable = file.writable,
                       .real_name = path};
}

void memory_file_system::remove(std::string_view name) {
    const std::string path = locate(name);
    check(operation::remove, path, name);
    if (files_.erase(path) == 0) throw file_error(dos_error::file_not_found, name);
}

void memory_file_system::rename(std::string_view from, std::string_view to) {
    const std::string old_path = locate(from);
    const std::string new_path = locate(to);
    check(operation::rename, old_path, from);
    if (directories_.contains(new_path)) throw file_error(dos_error::access_denied, to);
    auto moved = files_.extract(old_path);
    if (!moved) throw file_error(dos_error::file_not_found, from);
    files_[new_path] = moved.mapped();
}

std::vector<std::string> memory_file_system::list(std::string_view pattern) {
    const std::string directory = parent_of(locate(std::string(base::directory_of(pattern)) + '*'));
    check(operation::list, directory, pattern);
    std::vector<std::string> names;
    for (const std::string& path : entries_of(directory)) {
        const std::string_view name = base::last_component(path);
        if (base::matches_wildcards(name, base::last_component(pattern))) names.emplace_back(name);
    }
    return names;
}

void memory_file_system::change_directory(std::string_view name) {
    const std::string path = locate(name);
    if (!directories_.contains(path)) throw file_error(dos_error::path_not_found, name);
    current_ = path;
}

}  // namespace kelvora::platform
