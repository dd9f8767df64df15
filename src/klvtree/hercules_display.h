#pragma once

#include <array>

#include "klvtree/display.h"
#include "klvtree/hercules_graphics.h"

namespace kelvora::klvtree {

/// Both views have the one graphics mode. The mark is a small block at each of its corners.
class hercules_display final : public display {
public:
    explicit hercules_display(platform::console& console) : hercules_(console) {}

    void open(view /*shown*/) override { hercules_.hercscreen(hercules_screen::graphics); }
    void clear() override { hercules_.herccls(); }
    void close() override { hercules_.hercscreen(hercules_screen::text); }

    graphics_package& graphics() override { return hercules_; }
    void write(platform::point where, std::string_view text) override;

    void makemark(platform::rect /*area*/) override {}
    void showmark(platform::rect area) override;
    void hidemark(platform::rect area) override;

private:
    static constexpr int block_size = 5;
    /// The pixels under a block, by column and row.
    using saved_block = std::array<std::array<int, block_size>, block_size>;

    void savecorner(saved_block& saved, platform::point corner);
    void restcorner(const saved_block& saved, platform::point corner);

    hercules_graphics hercules_;
    std::array<saved_block, 4> saved_{};
};

}  // namespace kelvora::klvtree
