#pragma once

#include "klve/disk.h"
#include "klve/prompts.h"

namespace kelvora::klve {

/// Asks for a pattern and shows the names that match it in place of the text, page by page.
void listdir(disk& drives, platform::text_screen& screen, prompts& ask);

}  // namespace kelvora::klve
