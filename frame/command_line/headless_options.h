// SPDX-License-Identifier: GPL-3.0-or-later
// The headless command line as a list of options. An option that takes a value
// takes the next argument whatever it looks like ("--screenshot -h" names a file
// "-h"), or the text after '=' ("--set=NAME=TEXT").
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

enum class OptionId {
    Set, Press, Print, Load, Save, Screenshot, Chart, Solve, For, AtLeast, AtMost, Nearest,
    ListFields, Help, Version,
    Batch, Sweep, Output, Delimiter, Decimal,  // batch runs
};

struct Option {
    OptionId id;
    std::string spelling;  // "--set", as the user wrote it
    std::string value;     // empty for options without a value
};

struct OptionList {
    std::vector<Option> options;
    std::optional<std::string> error;  // the first argument that is no option, or a missing value

    bool Has(OptionId id) const;
};

// Never throws for bad arguments: they land in error, so --help further on still
// counts.
OptionList ReadOptions(std::span<const std::string> args);

}  // namespace calc
