#include "engine/loader.h"

#include <limits>
#include <new>

#include "engine/reader/declaration_reader.h"
#include "platform/text_stream.h"

namespace kelvora::engine {
namespace {

/// Three lines: where the last syntax error was, its tag, and how often it has come again since.
constexpr std::string_view error_record = "erpack";

std::int64_t repeat_count(platform::file_system& files, const syntax_error& error) {
    const auto earlier = try_open(files, error_record, platform::open_mode::read);
    if (!earlier) return 0;

    std::int64_t line = 0;
    std::string tag;
    std::int64_t count = 0;
    base::scan(read_text(*earlier), "%d %s %d", line, tag, count);
    if (line != error.where().line || tag != error.tag()) return 0;
    return count < std::numeric_limits<std::int64_t>::max() ? count + 1 : count;
}

/// Records an error, or that there was none. A rule base loads from a read-only folder too, so a
/// failure here is of no account.
void update_error_record(platform::file_system& files, const syntax_error* error) try {
    if (error) {
        const std::string record = base::format("%d\n%s\n%d\n", error->where().line, error->tag(),
                                                repeat_count(files, *error));
        replace_file(files, error_record, platform::to_file_text(record));
    } else if (files.status(error_record)) {
        files.remove(error_record);
    }
} catch (const platform::file_error&) {
}

}  // namespace

void loadkb(knowledge_base& kb, std::string_view text, display_objects& objects,
            platform::file_system& files) {
    kb.clear();
    objects.dropobjs();
    try {
        declaration_reader(text, kb, objects).readdecls();
    } catch (const syntax_error& error) {
        update_error_record(files, &error);
        throw;
    } catch (const std::bad_alloc&) {
        kb.clear();
        kb.fail(kb.msgtab[msg::out_of_memory], 0);
    }
    update_error_record(files, nullptr);
}

}  // namespace kelvora::engine
