#pragma once

#include <string_view>

#include "engine/value.h"

namespace kelvora::engine {

struct variable;

/// A text written in a rule base: a name, a value, an operand. It is a handle to the one copy that
/// the variable store keeps together with what the text means as a number and as a name, so
/// running a statement again reads no number and looks up no name. A word can be absent, and then
/// reads as the empty text.
class word {
public:
    word() = default;

    bool present() const { return entry_ != nullptr; }
    std::string_view text() const { return entry_ ? entry_->value.text() : std::string_view(); }
    operator std::string_view() const { return text(); }

    /// Whether it is an operand like "@name", which `variable_store::resolveat` resolves.
    bool is_indirect() const { return entry_ && entry_->indirect; }

    /// Only for a word that is present.
    const value_text& value() const { return entry_->value; }

private:
    friend class variable_store;

    struct entry {
        value_text value;
        /// The record that the text names, once it has been used as a name without a subscript.
        variable* named = nullptr;
        /// For "@name.ext", the entry of "name".
        entry* indirect = nullptr;

        std::string_view key() const { return value.text(); }
    };

    explicit word(entry* kept) : entry_(kept) {}

    entry* entry_ = nullptr;
};

}  // namespace kelvora::engine
