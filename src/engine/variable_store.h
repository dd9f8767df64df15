#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ascii.h"
#include "engine/text_table.h"
#include "engine/variable.h"
#include "engine/word.h"

namespace kelvora::engine {

/// Where the '[' of a name's subscript is; nothing if the name has no subscript.
std::optional<std::size_t> findbracket(std::string_view name);

/// All variables, by name without regard to case. Once made, a variable stays.
///
/// A name like price[item] has a subscript: it stands for price[3] while the first value of `item`
/// is 3, and for itself while `item` has no value. Of any other name 40 characters count.
class variable_store {
public:
    static constexpr std::size_t max_name_length = 40;

    /// Null if there is no such variable. The forms that take a word, which must be present, are
    /// the faster.
    variable* findvar(std::string_view name);
    variable* findvar(word name) {
        variable* const known = name.entry_->named;
        return known && known->exists ? known : find_unmade(name);
    }
    variable& findormakevar(std::string_view name);
    variable& findormakevar(word name) {
        variable* const known = name.entry_->named;
        return known && known->exists ? *known : make_unmade(name);
    }

    /// The newest value of a variable; null if it has none or does not exist.
    const valnode* first_value(std::string_view name) { return engine::first_value(findvar(name)); }
    const valnode* first_value(word name) { return engine::first_value(findvar(name)); }

    /// The name with its subscript resolved.
    std::string substindex(std::string_view name) { return resolve(name, 0); }

    /// For an operand "@name" or "@name.ext", the first value of `name` followed by ".ext". Any
    /// other operand, and one whose variable has no value, stays as it is.
    std::string resolveat(word operand);

    /// The variable that an operand names after `resolveat`.
    variable* findvar_at(word operand);
    variable& findormakevar_at(word operand);

    /// Every variable, the hidden ones too, in the order of nocasecmp.
    std::vector<const variable*> in_name_order() const;
    /// Every variable, the hidden ones too, in pre-order of the binary search tree that adding
    /// them one by one, as they were made, builds. This is the order of the pick lists.
    std::vector<const variable*> in_tree_order() const;

    /// Before a consultation: drops all values, and the choices that came from databases.
    void freetreevals();
    /// Drops all values.
    void clearallvals();
    /// For what-if: drops the values of each variable whose first value a rule concluded. Those
    /// variables, and those without a value, will be sought again.
    void forgetderived();
    /// Before a rule base is read: detaches rules and display objects from all variables.
    void freeattachall();

    /// The word for a text, valid as long as the store lives.
    word intern(std::string_view text);
    /// The same, but as a name this text is never cut.
    word intern_whole_name(std::string_view name);
    /// The record for a name as it is written, subscript and all. This makes no variable.
    variable& record_for(word name);

private:
    word::entry& entry_for(std::string_view text);
    variable* find_unmade(word name);
    variable& make_unmade(word name);
    variable* find_resolved(std::string_view name);
    variable& record_of_resolved(std::string_view name);
    variable& make(variable& record, std::string_view spelling);
    std::string resolve(std::string_view name, int depth);

    text_table<variable, base::nocase_hash, base::nocase_equal_to> records_;
    /// The records that exist as variables, oldest first.
    std::vector<variable*> made_;

    text_table<word::entry, std::hash<std::string_view>, std::equal_to<>> words_;
};

}  // namespace kelvora::engine
