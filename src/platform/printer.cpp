#include "platform/printer.h"

namespace kelvora::platform {

bool printer::print(std::string_view bytes) {
    try {
        if (!port_) port_ = files_.open(name_, open_mode::extend);
        // Others may print to the same file: where its end is stays true until the bytes are there.
        const file_lock held(*port_);
        port_->write_at(port_->size(), bytes);
        return true;
    } catch (const file_error&) {
        port_.reset();
        return false;
    }
}

}  // namespace kelvora::platform
