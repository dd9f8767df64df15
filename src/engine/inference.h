#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "dbase/file_opener.h"
#include "engine/host.h"
#include "engine/knowledge_base.h"

namespace kelvora::engine {

class executor;

/// Runs consultations on a knowledge base. A mistake that shows only when a rule base runs is a
/// base::fatal_error, and so is running out of memory.
class inference {
public:
    /// Searches nest at most this deep, and so do WHENEVER rules.
    static constexpr int max_depth = 20;

    inference(knowledge_base& kb, const dbase::file_opener& opener);
    ~inference();

    /// Call before anything else. It is a step of its own because most of the host is made
    /// with a reference to this object.
    void connect(const host& surroundings);

    /// Seeks the goal, which runs the ACTIONS block, and then closes the file of READLINE. Values
    /// that are there already stay: `variable_store::freetreevals` makes a fresh start.
    void consult();
    /// Ends the report that a REPORT statement began. It outlasts `consult`, for what-if.
    void close_report();

    /// Seeks a variable, unless it has been sought: tries the rules that conclude it, then asks.
    void backchain(std::string_view name);

    /// Stores an answer or a piece of data: redraws the variable's display objects, stores and
    /// shows the value, and fires the WHENEVER rules. A value that begins with '(' and is sound
    /// arithmetic over existing variables is replaced by its result.
    void assignval(variable& target, std::string_view value, int cf = certain);
    /// The same by name, which resolves a subscript and makes the variable if need be.
    void assignval(std::string_view name, std::string_view value, int cf = certain);
    /// What `assignval` would now store in place of `given`; nothing if it would store it as it is.
    std::optional<value_text> result_of_data(const value_text& given);

    /// 0 outside a search.
    int finddepth() const { return finddepth_; }
    /// While a question is asked, the level of the trace lines for its answers.
    int tracedepth() const { return tracedepth_; }
    /// For WHY: the rule whose premise or statement needs the variable being sought, or null.
    const rule* whyref() const { return finddepth_ > 0 ? whyref_[finddepth_ - 1] : nullptr; }

private:
    // Backward chaining
    void backchain(variable& wanted, std::string_view name);
    bool try_rules(const variable& wanted, std::string_view name);
    const rule* nextrulefor(const variable& wanted, std::string_view name, std::uint32_t& from);
    void try_rule(const rule& tried);
    std::optional<int> seek_premises(std::span<const premise> premises);

    // Storing values
    void store(variable& target, const value_text& value, std::string_view shown, int cf,
               const rule* source);
    void firewhen(const variable& changed);

    // Statement lists
    void runlist(const rule& owner, std::span<const stmt> list, int cf);
    const stmt* run_statement(const rule& owner, const stmt& statement, int cf);
    void run_assignment(const rule& owner, const stmt& assignment, int rule_cf);
    bool repeats(const stmt& loop_head);
    bool step_counter(const stmt& for_head);
    static bool waits_for_the_user(const stmt& loop_end);

    knowledge_base& kb_;
    const dbase::file_opener& opener_;
    std::optional<host> host_;
    std::unique_ptr<executor> executor_;

    int finddepth_ = 0;
    int tracedepth_ = 0;
    int whendepth_ = 0;
    /// The rule being tried at each depth.
    std::array<const rule*, max_depth + 1> whyref_{};
    /// The premise tables of the rules being tried, the innermost last.
    std::vector<int> premise_tables_;
    /// The line of the statement or premise begun last.
    std::uint32_t line_ = 0;
};

}  // namespace kelvora::engine
