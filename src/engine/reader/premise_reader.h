#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/knowledge_base.h"
#include "engine/reader/lexer.h"

namespace kelvora::engine {

/// The right-hand side of a premise or an assignment.
struct written_value {
    value_kind kind = VK_PLAIN;
    word text;
    const expression* formula = nullptr;
};

/// Reads premise lists, and the values that premises and assignments have in common.
class premise_reader {
public:
    premise_reader(lexer& tokens, knowledge_base& kb) : tokens_(tokens), kb_(kb) {}

    /// One or more premises, and the THEN or ',' that ends them.
    std::span<const premise> readpremises() { return read_from(tokens_.readword()); }
    /// The conditions of a statement: premises, or the word for none.
    std::span<const premise> read_conditions();
    /// The value that begins with this token.
    written_value read_value(std::string_view token);

private:
    std::span<const premise> read_from(std::string_view first_name);
    premise read_premise(std::string_view name);
    std::pair<comparison, std::string> read_operator_and_token();
    written_value readmath();

    lexer& tokens_;
    knowledge_base& kb_;
    std::vector<premise> list_;
};

}  // namespace kelvora::engine
