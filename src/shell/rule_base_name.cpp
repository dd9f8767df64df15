#include "shell/rule_base_name.h"

#include "base/ascii.h"
#include "base/file_name.h"

namespace kelvora::shell {
namespace {

constexpr std::string_view rule_base_extension = ".kbs";

bool has_rule_base_extension(std::string_view name) {
    return name.size() >= rule_base_extension.size() &&
           base::nocase_equal(name.substr(name.size() - rule_base_extension.size()),
                              rule_base_extension);
}

}  // namespace

std::string kbname_of(std::string_view argument) {
    // Here a name may hold several dots, so the first need not begin the extension.
    if (has_rule_base_extension(argument)) return std::string(argument);
    return std::string(base::without_extension(argument)).append(rule_base_extension);
}

std::string_view stem_of(std::string_view kbname) {
    if (!has_rule_base_extension(kbname)) return base::without_extension(kbname);
    return kbname.substr(0, kbname.size() - rule_base_extension.size());
}

}  // namespace kelvora::shell
