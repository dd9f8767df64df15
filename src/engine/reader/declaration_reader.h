/*
 * Holds what the reading of one rule base needs. The premise and statement readers draw on the
 * same lexer as the declarations, so each goes on where the last one stopped.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/host.h"
#include "engine/reader/statement_reader.h"

namespace kelvora::engine {

/// Reads a whole rule base into a knowledge base.
class declaration_reader {
public:
    declaration_reader(std::string_view text, knowledge_base& kb, display_objects& objects)
        : kb_(kb), objects_(objects), tokens_(text, kb.kbname(), kb.msgtab) {}

    /// Stops at the first mistake, with a syntax_error.
    void readdecls();

private:
    struct declaration;

    void read_declaration(const declaration& found);
    void read_named_rule(rule_kind kind);
    void readrule(std::string_view name, rule_kind kind);
    void read_choices();
    void read_ask();
    void read_multivalued();
    void read_range();
    void read_bgcolor();
    void read_option(bool& option, bool setting);
    std::vector<variable*> read_variables(msg too_many);

    knowledge_base& kb_;
    display_objects& objects_;
    // Has to stay above premises_ and statements_: members are initialised in the order of
    // declaration, and both take this one.
    lexer tokens_;
    premise_reader premises_{tokens_, kb_};
    statement_reader statements_{tokens_, kb_, premises_};
    // Work space for one statement list at a time, cleared by readrule before each.
    std::vector<stmt> list_;
};

}  // namespace kelvora::engine
