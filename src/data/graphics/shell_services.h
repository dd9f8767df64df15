#pragma once

#include <string>

#include "engine/variable.h"

namespace kelvora::data {

/// What graphics need from the program around them.
class shell_services {
public:
    virtual ~shell_services() = default;

    /// Closes every text window, if any is open.
    virtual void restorescrn() = 0;
    /// Opens the consultation windows on a blank text screen.
    virtual void openwins() = 0;
    /// Choice `n`, from 1, as it is displayed; empty past the last one that can be offered.
    virtual std::string choicetext(int n, const engine::variable& asked) const = 0;
};

}  // namespace kelvora::data
