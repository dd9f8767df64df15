// Any bytes as a trace file: both viewers show both views, and each picture fits a terminal.

#include "fuzzer.h"
#include "klvtree/klvtree.h"
#include "platform/host/picture_layout.h"
#include "platform/memory/memory_machine.h"

void kelvora::fuzz(std::string_view input) {
    // The room follows from the input's length, so each input always gets the same one: 100 bytes
    // give 11 rows and 4 columns.
    const platform::terminal_size room{static_cast<int>(input.size() % 30) + 1,
                                       static_cast<int>(input.size() % 97) + 1};
    for (const auto viewer : {klvtree::run_cga, klvtree::run_hercules}) {
        platform::memory_machine machine;
        machine.files.put("a.trc", input);
        const auto look = [&] {
            const platform::pixel_screen* picture = machine.console.pixels();
            // There is nothing to lay out when the console has no pixel picture.
            if (!picture) return;
            const platform::terminal_size size = lay_out_picture(*picture, room).grid.size;
            require(size.rows <= room.rows && size.cols <= room.cols, "the picture fits");
        };
        // The check is queued between the keys, so it looks at the screen while the viewer is
        // running.
        machine.user.type("<PgDn> ").on_wait(look).type("<Right><PgUp><Esc>");
        // Only exit code 1 breaks the promise; other codes are let through.
        require(machine.run("viewer", viewer, {"a.trc"}) != 1, "a trace that opens is read");
    }
}
