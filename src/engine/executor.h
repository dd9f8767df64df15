#pragma once

#include <string>
#include <string_view>

#include "engine/host.h"
#include "engine/text_files.h"

namespace kelvora::engine {

/// Carries out every statement but assignments, FIND and loops: resolves its operands, then does
/// the work or hands it to the host.
class executor {
public:
    executor(knowledge_base& kb, inference& engine, const host& surroundings,
             const dbase::file_opener& opener)
        : kb_(kb),
          engine_(engine),
          host_(surroundings),
          opener_(opener),
          files_(kb, engine, opener) {}

    void execstmt(const stmt& statement);

    text_files& files() { return files_; }

private:
    // Each of these returns whether the statement was one of its own.
    bool value_statement(const stmt& s);
    bool window_statement(const stmt& s);
    bool file_statement(const stmt& s);
    bool program_statement(const stmt& s);
    bool data_statement(const stmt& s);
    void graphics_statement(const stmt& s);

    void forget(word operand);
    void popval(word source, word target);
    void numformat(word operand, std::string_view layout);
    void windef(const stmt& s);
    void threshold(const stmt& s);
    void assign_number(word target, std::size_t number);
    void assign_character(word target, char code);

    std::string text(word operand) { return kb_.variables.resolveat(operand); }
    std::string expanded(word operand) { return kb_.expandtext(text(operand)); }
    int number(word operand);
    variable* named(word operand) { return kb_.variables.findvar_at(operand); }

    knowledge_base& kb_;
    inference& engine_;
    host host_;
    const dbase::file_opener& opener_;
    text_files files_;
    /// DISPLAY also goes to the printer.
    bool printecho_ = false;
};

}  // namespace kelvora::engine
