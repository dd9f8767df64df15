#pragma once

#include <string>
#include <string_view>

namespace kelvora::shell {

/// The file that the command line means. A name that ends in ".kbs", in any case, is taken as it
/// stands; in any other name an extension gives way to ".kbs".
std::string kbname_of(std::string_view argument);

/// The rule base's name without its ".kbs", for the files that are named after it.
std::string_view stem_of(std::string_view kbname);

}  // namespace kelvora::shell
