// The input is a help file. Its last bytes also choose the keys that the reader presses.

#include <algorithm>

#include "fuzzer.h"
#include "klvhelp/lzw.h"
#include "klvhelp/viewer.h"
#include "platform/memory/memory_machine.h"

namespace kelvora {

void fuzz(std::string_view input) {
    require(klvhelp::Decompress(klvhelp::compress(input), input.size()) == input,
            "what is compressed comes back");

    // How many bytes at the end of the input act as keys, though they remain part of the file as
    // well.
    constexpr std::size_t key_count = 16;
    static const std::vector<platform::keycode> keys = platform::parse_keys(
        "<Enter><Esc><Up><Down><PgUp><PgDn><Home><End><Left><Right><Ctrl-Left><Ctrl-Right>"
        "<Ctrl-PgUp><Ctrl-PgDn><Ctrl-Home><Ctrl-End><F1>pm");

    platform::memory_machine pc;
    pc.files.put("KLVHELP.CHP", input);
    pc.user.type("<Enter>");
    // The smaller of the two sizes keeps the start from going below zero: a 5-byte input gives
    // five keys, and an empty one none.
    for (const unsigned char choice :
         input.substr(input.size() - std::min(input.size(), key_count))) {
        // The remainder maps every byte to a key in the list, so the list's order decides what an
        // input presses.
        pc.user.type(keys[choice % keys.size()]);
    }
    pc.user.type("<Esc><Esc><Esc>");
    const int exit_code = pc.run("klvhelp", klvhelp::run);
    // Any other exit code is accepted only with a message that names the help file.
    require(exit_code == 0 || pc.err.str().starts_with("klvhelp: KLVHELP.CHP: "),
            "only a fault in the file is a failure, and it is reported");
}

}  // namespace kelvora
