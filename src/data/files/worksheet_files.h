#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/files/sheet_range.h"
#include "dbase/file_opener.h"
#include "engine/host.h"
#include "engine/inference.h"

namespace kelvora::data {

/// The statements that read and write worksheets. The cells of a range go with the variables
/// name[1], name[2] and so on; a single cell goes with `name` itself. A label or a
/// named range that the worksheet lacks gives and takes nothing.
class worksheet_files final : public engine::worksheet_statements {
public:
    worksheet_files(engine::knowledge_base& kb, engine::inference& inference,
                    const dbase::file_opener& opener)
        : kb_(kb), inference_(inference), opener_(opener) {}

    /// In file order; empty cells take no number. A single cell also reports its type.
    void wksread(const engine::worksheet_operands& operands) override;
    /// Row by row, up to the first element without a value.
    void wkswrite(const engine::worksheet_operands& operands) override;
    /// `style` is "sci", "curr", or anything else for fixed point. `decimals` is kept within 0-15.
    void wformat(std::string_view style, int decimals) override;

private:
    /// Fixed point with two decimals.
    static constexpr std::uint8_t default_format = 0x82;

    /// Nothing when the variable that should hold the label or the name has no value.
    std::optional<sheet_range> range_of(const engine::worksheet_operands& operands) const;
    sheet_range range_between_cells(const engine::worksheet_operands& operands) const;
    std::unique_ptr<platform::file> open(std::string_view file) const;
    std::string records_for(const engine::worksheet_operands& operands, range_mode mode,
                            dbase::cell_range cells) const;
    void report_type(dbase::record_type type);

    engine::knowledge_base& kb_;
    engine::inference& inference_;
    const dbase::file_opener& opener_;
    std::uint8_t wkformat_ = default_format;
};

}  // namespace kelvora::data
