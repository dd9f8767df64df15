#pragma once

#include <optional>
#include <string_view>

#include "dbase/file_opener.h"
#include "engine/knowledge_base.h"
#include "platform/text_stream.h"

namespace kelvora::engine {

class inference;

/// The statements that read and write lines, facts and the report. A file that does not open is
/// passed over in silence; a write that fails is a platform::file_error.
class text_files {
public:
    text_files(knowledge_base& kb, inference& engine, const dbase::file_opener& opener)
        : kb_(kb), engine_(engine), opener_(opener) {}

    /// Appends the variable's first value, if it has one. False if the file does not open.
    [[nodiscard]] bool writeval(std::string_view file, const variable* holder);
    void fdisplay(std::string_view file, const std::string& line);

    /// Gives a variable the next line, or no value at the end. The file stays open until then,
    /// and is read whatever file later statements name.
    void readline(std::string_view file, std::string_view name);
    void close_input() { readfp_.reset(); }

    /// Writes every value of every variable. If that fails, the file is left as it was.
    void writefacts(std::string_view file);
    /// Stores the values of a facts file, passing over the lines that hold none.
    void readfacts(std::string_view file);

    void open_report(std::string_view file);
    /// Writes a rule's explanation, with its fields expanded, if a report is open.
    void report(std::string_view explanation);
    void close_report() { reportfp_.reset(); }

private:
    knowledge_base& kb_;
    inference& engine_;
    const dbase::file_opener& opener_;
    std::optional<platform::text_reader> readfp_;
    std::optional<platform::text_writer> reportfp_;
};

}  // namespace kelvora::engine
