#pragma once

// What premises and values come to with the values that the variables have now. Nothing here
// seeks, stores or shows anything.

#include <cstdint>
#include <span>

#include "engine/knowledge_base.h"

namespace kelvora::engine {

/// The result of arithmetic written on that line of the rule base; a fatal error if it is
/// malformed.
value_text evalmath(knowledge_base& kb, const expression& formula, std::uint32_t line);

/// The value that "(name)" or "(@name)" stands for; null if there is none.
const valnode* indirect_value(variable_store& variables, value_kind kind, word name);

/// The certainty with which a premise holds; 0 if it does not.
int testpremise(knowledge_base& kb, const premise& test);

/// Whether every OR group reaches the truth threshold. An empty list holds.
bool evalcond(knowledge_base& kb, std::span<const premise> premises);

/// The certainty that an assignment states. One read from a variable is 100 unless it is 0 to 100.
int stmtcf(variable_store& variables, const stmt& assignment);

}  // namespace kelvora::engine
