#pragma once

// The declarations of display objects, from just after their keyword.

#include "engine/host.h"
#include "engine/reader/lexer.h"
#include "engine/variable_store.h"

namespace kelvora::engine {

/// variable : operands ;
void read_object(object_type type, lexer& tokens, variable_store& variables,
                 display_objects& objects);

/// file : column , row [, colour] ;
void read_dbform(lexer& tokens, display_objects& objects);

}  // namespace kelvora::engine
