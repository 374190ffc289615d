// SPDX-License-Identifier: GPL-3.0-or-later
#include "headless_plan.h"

#include <optional>

#include "numbers.h"

namespace calc {
namespace {

// An unknown name ends in a UsageError, so callers may drop the returned reference and use the
// call purely as a check, as --print and --for do.
const TEdit& NamedField(const TForm& form, std::string_view name) {
    const TEdit* edit = form.FindField(name);
    if (edit == nullptr) {
        throw UsageError(UnknownFieldMessage(form.Fields(), name));
    }
    return *edit;
}

// A field without an entry in the form's table counts as an input.
bool IsResult(const TForm& form, const TEdit& edit) {
    const FieldEntry* entry = FindFieldEntry(form.Fields(), edit.Name());
    return entry != nullptr && entry->role == FieldRole::Result;
}

void CheckButton(const TForm& form, const std::string& button) {
    if (!form.HasHandler(button)) {
        throw UsageError("no button named '" + button + "'");
    }
}

// Only text is folded, and only A to Z, so ending must be given in lower case. For "Plot.PNG" and
// ".png" the first four characters are dropped and ".PNG" is folded letter by letter to a match.
bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
    if (text.size() < ending.size()) {
        return false;
    }
    text.remove_prefix(text.size() - ending.size());
    for (std::size_t i = 0; i < ending.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != ending[i]) {
            return false;
        }
    }
    return true;
}

// Runs when a group closes rather than when it opens, because --for may come anywhere inside the
// group. The button and the side may be missing here.
void CheckSolve(const Solve& solve) {
    if (!solve.hasTarget) {
        throw UsageError("--solve " + solve.request.input + " needs --for RESULT=VALUE");
    }
}


// Adds one option to the plan; solve groups collect their --for, side and the
// --press right after them.
class PlanBuilder {
public:
    PlanBuilder(const ProgramInfo& program, const TForm& form, const HeadlessEnvironment& environment)
        : program_(program), form_(form), environment_(environment) {}

    // In "--solve A --for R=5 --press B --press C", B joins the group because it has no button
    // yet; C finds hasButton set, closes the group and becomes a Press action of its own. The
    // group stays open after B, so a side option may still follow it.
    void Add(const Option& option) {
        Solve* solve = OpenSolve();
        // --for and the side options count as joining even when no group is open, so that Group
        // can reject them with its own message.
        const bool joinsSolve = option.id == OptionId::For || option.id == OptionId::AtLeast ||
                                option.id == OptionId::AtMost || option.id == OptionId::Nearest ||
                                (option.id == OptionId::Press && solve != nullptr && !solve->hasButton);
        // Closing comes before the switch, so a group lacking its --for is reported ahead of any
        // error in the option that ended it. From here on solve is used only by joining options,
        // and these append nothing to the actions that could invalidate the pointer.
        if (!joinsSolve) {
            CloseSolve();
        }
        switch (option.id) {
            case OptionId::Set: AddSet(option.value); break;
            case OptionId::Press:
                CheckButton(form_, option.value);
                if (joinsSolve) {
                    solve->request.button = option.value;
                    solve->hasButton = true;
                } else {
                    plan_.actions.emplace_back(Press{option.value});
                }
                break;
            case OptionId::Print:
                // Called for its exception alone; the plan keeps the name, not the field.
                NamedField(form_, option.value);
                plan_.prints.push_back(option.value);
                break;
            case OptionId::Load: AddLoad(option.value); break;
            case OptionId::Save: plan_.saves.push_back(FileName(option)); break;
            case OptionId::Screenshot:
                if (!environment_.screenshot) {
                    throw UsageError("screenshots are not available");
                }
                plan_.screenshots.push_back(FileName(option));
                break;
            case OptionId::Chart: AddChart(option); break;
            case OptionId::Solve: AddSolve(option.value); break;
            case OptionId::For: AddTarget(solve, option.value); break;
            case OptionId::AtLeast: SideOf(solve, option) = SeekSide::AtLeast; break;
            case OptionId::AtMost: SideOf(solve, option) = SeekSide::AtMost; break;
            case OptionId::Nearest: SideOf(solve, option) = SeekSide::Nearest; break;
            default: throw UsageError(option.spelling + " works only with --batch or --sweep");
        }
    }

    // The last group has no later option to close it, so its check happens here. The plan is moved
    // out, which leaves the builder spent: call this once, after the last Add.
    Plan Finish() {
        CloseSolve();
        return std::move(plan_);
    }

private:
    // The group is remembered by index because appending to the actions may move them. The pointer
    // made from it is good only until the next append.
    Solve* OpenSolve() {
        return openSolve_ ? &std::get<Solve>(plan_.actions[*openSolve_]) : nullptr;
    }

    void CloseSolve() {
        if (Solve* solve = OpenSolve()) {
            CheckSolve(*solve);
        }
        openSolve_.reset();
    }

    static std::string FileName(const Option& option) {
        if (option.value.empty()) {
            throw UsageError(option.spelling + " needs a file name");
        }
        return option.value;
    }

    // The first '=' splits the text: "A=b=c" puts "b=c" into A, and "A=" empties the field.
    void AddSet(const std::string& value) {
        const std::size_t equals = value.find('=');
        if (equals == std::string::npos) {
            throw UsageError("--set needs NAME=TEXT, got '" + value + "'");
        }
        const TEdit& edit = NamedField(form_, value.substr(0, equals));
        plan_.actions.emplace_back(SetField{std::string(edit.Name()), value.substr(equals + 1)});
    }

    // The file is read while planning, so a bad one stops the run before any action has happened.
    // Its error is rethrown as a UsageError, which gives callers of the planner the same type as
    // for a bad option.
    void AddLoad(const std::string& path) {
        try {
            // A script may load from a pipe (--load <(...)); Ctrl+C ends the wait as usual.
            plan_.actions.emplace_back(
                LoadSet{ReadInputSetFile(form_, program_.executable, path, InputSetReading{.streams = true})});
        } catch (const InputSetError& error) {
            throw UsageError(error.what());
        }
    }

    void AddChart(const Option& option) {
        if (!environment_.chart) {
            throw UsageError(std::string(program_.executable) + " has no chart");
        }
        const std::string path = FileName(option);
        if (!EndsWithIgnoringCase(path, ".png") && !EndsWithIgnoringCase(path, ".svg")) {
            throw UsageError("--chart needs a file name ending in .png or .svg, got '" + path + "'");
        }
        plan_.charts.push_back(path);
    }

    void AddSolve(const std::string& name) {
        const TEdit& edit = NamedField(form_, name);
        if (IsResult(form_, edit)) {
            throw UsageError("--solve needs an input field, and '" + name + "' is a result");
        }
        Solve solve;
        solve.request.input = name;
        // Taken before the append, the size is the index the new Solve will get: with two actions
        // already planned, it lands at 2.
        openSolve_ = plan_.actions.size();
        plan_.actions.emplace_back(std::move(solve));
        plan_.anySolve = true;
    }

    static Solve& Group(Solve* solve, const Option& option) {
        if (solve == nullptr) {
            throw UsageError(option.spelling + " belongs to a --solve before it");
        }
        return *solve;
    }

    // Returns a reference into the open group for the caller to assign, so a later side option
    // replaces an earlier one.
    SeekSide& SideOf(Solve* solve, const Option& option) { return Group(solve, option).request.side; }

    void AddTarget(Solve* solve, const std::string& value) {
        // Group takes the spelling for its message from an Option, so one is built here for --for.
        Solve& group = Group(solve, Option{OptionId::For, "--for", value});
        const std::size_t equals = value.find('=');
        if (equals == std::string::npos) {
            throw UsageError("--for needs RESULT=VALUE, got '" + value + "'");
        }
        NamedField(form_, value.substr(0, equals));
        const std::string target = value.substr(equals + 1);
        // The target must be written with the form's own decimal separator: where that is a comma,
        // "2,5" passes and "2.5" is refused. An empty target is no number either. The plan keeps
        // the text, not the parsed value.
        if (!ParseNumber(target, form_.Settings().decimalSeparator).valid) {
            throw UsageError("--for " + value.substr(0, equals) + "=VALUE: '" + target + "' is no number");
        }
        // Stored only after every check has passed; a second --for in the same group overwrites
        // the first.
        group.request.result = value.substr(0, equals);
        group.request.target = target;
        group.hasTarget = true;
    }

    const ProgramInfo& program_;
    const TForm& form_;
    const HeadlessEnvironment& environment_;
    Plan plan_;
    std::optional<std::size_t> openSolve_;
};

}  // namespace

// Options are taken in command-line order and the first bad one throws, discarding the partial
// plan. The form is const here: planning looks up its fields and buttons but changes none. The
// builder keeps references to the arguments, so it must not outlive this call.
Plan MakePlan(const ProgramInfo& program, const TForm& form, const OptionList& options,
              const HeadlessEnvironment& environment) {
    PlanBuilder builder(program, form, environment);
    for (const Option& option : options.options) {
        builder.Add(option);
    }
    return builder.Finish();
}

}  // namespace calc
