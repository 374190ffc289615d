// SPDX-License-Identifier: GPL-3.0-or-later
// The headless command line as a list of options. An option that takes a value
// takes the next argument whatever it looks like ("--screenshot -h" names a file
// "-h"), or the text after '=' ("--set=NAME=TEXT").
#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

// A command line that cannot run: exit status 2, nothing ran. A mistake in the
// options points the user to --help; a file they name that cannot be read does not.
class UsageError : public std::runtime_error {
public:
    enum class Hint { TryHelp, None };

    explicit UsageError(const std::string& message, Hint hint = Hint::TryHelp)
        : std::runtime_error(message), hint_(hint) {}

    bool PointsToHelp() const { return hint_ == Hint::TryHelp; }

private:
    Hint hint_;
};

enum class OptionId {
    Set, Press, Print, Load, Save, Screenshot, Chart, Solve, For, AtLeast, AtMost, Nearest,
    From, To, Step,  // the range and step of a --solve
    ListFields, Help, Version,
    Batch, Sweep, Output, Delimiter, Decimal, MaxRows,  // batch runs
    Matchups,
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
