#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/value_list.h"
#include "engine/word.h"

namespace kelvora::engine {

/// `sought` also stands for "was given a value": either way the variable is not sought again.
enum class search_state : std::uint8_t { not_sought, sought };

/// A variable keeps its address as long as its store lives.
struct variable {
    std::string name;
    search_state state = search_state::not_sought;
    /// It may hold several values.
    bool plural = false;
    /// A typed answer must lie between `low` and `high`.
    bool hasrange = false;
    /// Its name has a '.', which keeps it out of the results and the pick lists.
    bool hidden = false;
    /// `choices` was collected from a database, and lasts for this consultation only.
    bool choicesrun = false;
    /// False while the store merely holds the record ready for a name in the rule base.
    bool exists = false;
    value_list values;

    /// The WHENEVER rules that test it, in file order. They fire in the reverse order.
    std::vector<const rule*> whenrules;
    /// The rules whose conclusions assign it, as ascending positions in the rule list.
    std::vector<std::uint32_t> concluders;
    /// The display objects bound to it, by whatever numbers their owner gives them.
    std::vector<std::size_t> objects;

    word question;
    std::vector<std::string> choices;
    word low;
    word high;

    std::string_view key() const { return name; }

    /// Drops the values, so that the variable will be sought again.
    void freevals() {
        values.clear();
        state = search_state::not_sought;
    }
    void freechoices() { choices.clear(); }
};

/// The newest value; null if there is none, or no variable.
inline const valnode* first_value(const variable* holder) {
    return holder && !holder->values.empty() ? &holder->values.front() : nullptr;
}

}  // namespace kelvora::engine
