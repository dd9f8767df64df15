#pragma once

#include <string>

#include "klvhelp/packer/manual.h"

namespace kelvora::klvhelp {

/// The manual as one page of Markdown, with a table of contents and related topics as links.
std::string to_markdown(const manual& chapters);

}  // namespace kelvora::klvhelp
