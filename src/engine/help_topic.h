#pragma once

#include <string_view>

#include "dbase/file_opener.h"
#include "engine/host.h"

namespace kelvora::engine {

/// HELPTOPIC: shows one page of the file `base_name`.txt, or nothing if there is no such page.
///
/// The file begins with an index: pairs of a topic and an offset, then the word ".pa". A page
/// starts that many bytes after this word and runs up to a line that begins with ".pa". A line
/// that begins with '~' is a pause.
void show_help_topic(const dbase::file_opener& opener, std::string_view base_name,
                     std::string_view topic, window_statements& windows);

}  // namespace kelvora::engine
