#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/message_table.h"
#include "engine/record_pool.h"
#include "engine/records.h"
#include "engine/variable_store.h"

namespace kelvora::engine {

/// What a rule base sets for itself. Every load starts from these defaults.
struct run_options {
    /// A variable without a question is asked for all the same.
    bool askall = false;
    bool autorun = false;
    bool runtimemode = false;
    /// The answer to a single-valued question is marked first and then accepted.
    bool confirmans = true;
    /// 0 to 7, if this rule base declares one.
    std::optional<int> bgcolor;
    /// A group of premises less certain than this fails.
    int truthmin = 20;
};

/// The rules of the loaded rule base, and the variables with their present values.
class knowledge_base {
public:
    /// `kbname` is the name of the rule-base file, which is also the name of the goal.
    knowledge_base(const message_table& messages, std::string_view kbname);
    ~knowledge_base();

    const message_table& msgtab;
    variable_store variables;
    run_options options;

    std::string_view kbname() const { return goal_; }
    word goal() const { return goal_; }

    /// In file order, the ACTIONS block included.
    const std::deque<rule>& rules() const { return rules_; }
    /// The first rule of that name, or null.
    const rule* findrule(std::string_view name) const;

    /// Replaces each {name} by all values of that variable, or by a blank if it has none. In
    /// runtime mode the underscores of the text itself become blanks. An unclosed field, or one
    /// with too long a name, ends the text.
    std::string expandtext(std::string_view text);

    /// Throws the base::fatal_error for a mistake that shows when that line of the rule base runs.
    [[noreturn]] void fail(const std::string& text, std::uint32_t line) const;

    // For the reader.

    /// Drops the rules, the options and all values. Variables keep what was declared about them.
    void clear();
    /// Appends a rule, whose lists come from `keep`, and attaches it to its variables.
    void add_rule(const rule& added);
    /// A copy that lasts until `clear`.
    std::span<const premise> keep(std::span<const premise> list);
    /// The same, with the ends of each loop paired.
    std::span<const stmt> keep(std::span<const stmt> list);
    const expression& compile(std::string_view arithmetic);

private:
    word goal_;
    std::deque<rule> rules_;
    std::vector<std::unique_ptr<expression>> expressions_;
    record_pool pool_;
};

}  // namespace kelvora::engine
