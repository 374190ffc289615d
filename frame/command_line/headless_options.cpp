// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/command_line/headless_options.h"

#include <algorithm>

namespace calc {
namespace {

// Splits the raw arguments into known options with the help of one table that gives each name its
// id and says whether a value follows. ReadOptions goes on after a mistake and keeps the good
// options, so a caller must look at the error before it acts on the list. Values are stored as
// text and not checked here.
struct OptionEntry {
    std::string_view name;
    OptionId id;
    bool takesValue;
};

// Names are compared whole, so an abbreviation such as "--out" is unknown.
constexpr OptionEntry kOptions[] = {
    {"--set", OptionId::Set, true},
    {"--press", OptionId::Press, true},
    {"--print", OptionId::Print, true},
    {"--load", OptionId::Load, true},
    {"--save", OptionId::Save, true},
    {"--screenshot", OptionId::Screenshot, true},
    {"--chart", OptionId::Chart, true},
    {"--solve", OptionId::Solve, true},
    {"--for", OptionId::For, true},
    {"--at-least", OptionId::AtLeast, false},
    {"--at-most", OptionId::AtMost, false},
    {"--nearest", OptionId::Nearest, false},
    {"--from", OptionId::From, true},
    {"--to", OptionId::To, true},
    {"--step", OptionId::Step, true},
    {"--list-fields", OptionId::ListFields, false},
    {"--help", OptionId::Help, false},
    {"-h", OptionId::Help, false},
    {"--version", OptionId::Version, false},
    {"--batch", OptionId::Batch, true},
    {"--sweep", OptionId::Sweep, true},
    {"--output", OptionId::Output, true},
    {"--delimiter", OptionId::Delimiter, true},
    {"--decimal", OptionId::Decimal, true},
    {"--max-rows", OptionId::MaxRows, true},
    {"--matchups", OptionId::Matchups, true},
};

const OptionEntry* FindOption(std::string_view name) {
    for (const OptionEntry& option : kOptions) {
        if (option.name == name) {
            return &option;
        }
    }
    return nullptr;
}

}  // namespace

bool OptionList::Has(OptionId id) const {
    return std::any_of(options.begin(), options.end(), [id](const Option& option) { return option.id == id; });
}

OptionList ReadOptions(std::span<const std::string> args) {
    OptionList list;
    // Later mistakes are dropped, so the message is about the leftmost one.
    const auto fail = [&list](std::string message) {
        if (!list.error) {
            list.error = std::move(message);
        }
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Only an argument that begins with "--" is split, at its first '='. "--set=Edit1=5" gives
        // the name "--set" and the value "Edit1=5", while "-h=x" is looked up whole and is
        // unknown.
        const std::size_t equals = arg.rfind("--", 0) == 0 ? arg.find('=') : std::string::npos;
        const std::string name = arg.substr(0, equals);
        const OptionEntry* entry = FindOption(name);
        if (entry == nullptr) {
            fail(arg.rfind('-', 0) == 0 ? "unknown option '" + arg + "'" : "unexpected argument '" + arg + "'");
            continue;
        }
        Option option{entry->id, name, {}};
        if (equals != std::string::npos) {
            if (!entry->takesValue) {
                fail(name + " takes no value");
                continue;
            }
            option.value = arg.substr(equals + 1);
        } else if (entry->takesValue) {
            if (i + 1 >= args.size()) {
                fail(name + " needs a value");
                continue;
            }
            // Stepping i here keeps the value from being read as an option of its own: in "--set
            // --help" the second argument is the value of --set.
            option.value = args[++i];
        }
        list.options.push_back(std::move(option));
    }
    return list;
}

}  // namespace calc
