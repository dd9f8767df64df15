/*
 * Holds a loaded rule base and links its rules to the variables they test or conclude. Lists are
 * first copied into the pool by `keep`, then `add_rule` stores the rule and records it with its
 * variables, which is how the inference later finds rules to try or fire. Those links are
 * addresses and positions in `rules_`, so rules are only appended until `clear` drops everything
 * together. Text fields are filled from the same variables.
 */
#include "engine/knowledge_base.h"

#include <algorithm>

#include "base/errors.h"
#include "engine/expression.h"

namespace kelvora::engine {
namespace {

bool is_loop_head(const stmt& statement) {
    return statement.opcode == OP_LOOPKNOWN || statement.opcode == OP_WHILETRUE ||
           statement.opcode == OP_FOR;
}

/// Loops do not nest: an END belongs to the last head before it, whether or not that has another.
void pair_loop_ends(std::span<stmt> list) {
    // With heads at 0 and 1 and ENDs at 2 and 3, both ENDs get head 1, and both heads get END 2. A
    // missing partner is null.
    const stmt* last_head = nullptr;
    for (stmt& each : list) {
        if (is_loop_head(each)) last_head = &each;
        if (each.opcode == OP_END) each.partner = last_head;
    }
    const stmt* next_end = nullptr;
    for (std::size_t i = list.size(); i-- > 0;) {
        if (list[i].opcode == OP_END) next_end = &list[i];
        if (is_loop_head(list[i])) list[i].partner = next_end;
    }
}

void attachwhen(const rule& whenever, variable& tested) {
    // Looking at the last entry is enough, since one rule's premises are all attached before the
    // next rule is added.
    if (tested.whenrules.empty() || tested.whenrules.back() != &whenever) {
        tested.whenrules.push_back(&whenever);
    }
}

void append_values(std::string& text, const variable* holder) {
    // A name without a variable arrives as null and must be caught here, before the loop
    // dereferences it.
    if (!first_value(holder)) {
        text += ' ';
        return;
    }
    for (const valnode& node : holder->values) text += node.text();
}

}  // namespace

knowledge_base::knowledge_base(const message_table& messages, std::string_view kbname)
    : msgtab(messages), goal_(variables.intern_whole_name(kbname)) {}

knowledge_base::~knowledge_base() = default;

const rule* knowledge_base::findrule(std::string_view name) const {
    const auto found = std::ranges::find_if(
        rules_, [name](const rule& each) { return base::nocase_equal(each.name, name); });
    return found == rules_.end() ? nullptr : &*found;
}

std::string knowledge_base::expandtext(std::string_view text) {
    std::string expanded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '{') {
            // Only underscores of the text itself are changed; those inside inserted values stay.
            expanded += options.runtimemode && text[at] == '_' ? ' ' : text[at];
            continue;
        }
        const std::size_t close = text.find('}', at);
        if (close == std::string_view::npos) break;
        std::string name(text.substr(at + 1, close - at - 1));
        std::erase_if(name, base::is_space);
        // A break drops the rest of the text, but what was expanded so far is returned.
        if (name.size() > variable_store::max_name_length) break;
        append_values(expanded, variables.findvar(name));
        at = close;
    }
    return expanded;
}

void knowledge_base::fail(const std::string& text, std::uint32_t line) const {
    throw base::fatal_error(text, {.file = std::string(kbname()), .line = line});
}

void knowledge_base::clear() {
    variables.freetreevals();
    variables.freeattachall();
    options = {};
    rules_.clear();
    expressions_.clear();
    // Emptied last, because the names and lists of the rules lie in it.
    pool_.xfree();
}

void knowledge_base::add_rule(const rule& added) {
    const auto position = static_cast<std::uint32_t>(rules_.size());
    rule& kept = rules_.emplace_back(added);
    kept.name = pool_.xstrdup(added.name);

    if (kept.kind == RT_WHENEVER) {
        for (const premise& test : kept.premises) {
            attachwhen(kept, variables.findormakevar(test.varname));
        }
    }
    for (const stmt& conclusion : kept.conclist) {
        if (conclusion.opcode != OP_ASSIGN) continue;
        // Only conclusions count: a rule that assigns a variable just in its ELSE part is not
        // tried for it. Positions are appended in ascending order, which the binary search in
        // `nextrulefor` needs.
        std::vector<std::uint32_t>& concluders = variables.record_for(conclusion.op1).concluders;
        if (concluders.empty() || concluders.back() != position) concluders.push_back(position);
    }
}

std::span<const premise> knowledge_base::keep(std::span<const premise> list) {
    return pool_.xalloc(list);
}

std::span<const stmt> knowledge_base::keep(std::span<const stmt> list) {
    const std::span<stmt> kept = pool_.xalloc(list);
    // Partners point into the list itself, so they are set on the kept copy and not on the
    // caller's.
    pair_loop_ends(kept);
    return kept;
}

const expression& knowledge_base::compile(std::string_view arithmetic) {
    // Each expression has its own allocation, so the reference holds while the vector grows, until
    // `clear`. A malformed text is kept too, so check `error` before evaluating.
    return *expressions_.emplace_back(std::make_unique<expression>(arithmetic, msgtab, variables));
}

}  // namespace kelvora::engine
