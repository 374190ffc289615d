// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/command_line/headless_plan.h"

#include <optional>

#include "frame/numbers/numbers.h"
#include "frame/chart_model/chart_file_type.h"
#include "frame/command_line/headless_option_checks.h"

namespace calc {
namespace {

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

    void Add(const Option& option) {
        Solve* solve = OpenSolve();
        const bool joinsSolve = option.id == OptionId::For || option.id == OptionId::AtLeast ||
                                option.id == OptionId::AtMost || option.id == OptionId::Nearest ||
                                (option.id == OptionId::Press && solve != nullptr && !solve->hasButton);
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
                NamedField(form_, option.value);
                plan_.prints.push_back(option.value);
                break;
            case OptionId::Load: AddLoad(option.value); break;
            case OptionId::Save: plan_.saves.push_back(FileName(option)); break;
            case OptionId::Screenshot:
                if (!environment_.screenshot) {
                    throw UsageError(environment_.withoutWindow.empty() ? "screenshots are not available"
                                                                         : "--screenshot: " + environment_.withoutWindow);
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

    Plan Finish() {
        CloseSolve();
        return std::move(plan_);
    }

private:
    Solve* OpenSolve() {
        return openSolve_ ? &std::get<Solve>(plan_.actions[*openSolve_]) : nullptr;
    }

    void CloseSolve() {
        if (Solve* solve = OpenSolve()) {
            CheckSolve(*solve);
        }
        openSolve_.reset();
    }

    void AddSet(const std::string& value) {
        auto [edit, text] = FieldAndText(form_, value);
        plan_.actions.emplace_back(SetField{std::move(edit), std::move(text)});
    }

    void AddLoad(const std::string& path) {
        plan_.actions.emplace_back(LoadSet{LoadedFields(form_, program_.executable, path)});
    }

    void AddChart(const Option& option) {
        if (!environment_.chart) {
            throw UsageError(std::string(program_.executable) + " has no chart");
        }
        const std::string path = FileName(option);
        const ChartFileType type = ChartFileTypeOf(path);
        if (type == ChartFileType::Unknown) {
            throw UsageError("--chart needs a file name ending in .png, .svg or .csv, got '" + path + "'");
        }
        if (type == ChartFileType::Png && !environment_.withoutWindow.empty()) {
            throw UsageError("--chart " + path + ": " + environment_.withoutWindow + "; .svg and .csv need none");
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

    SeekSide& SideOf(Solve* solve, const Option& option) { return Group(solve, option).request.side; }

    void AddTarget(Solve* solve, const std::string& value) {
        Solve& group = Group(solve, Option{OptionId::For, "--for", value});
        const std::size_t equals = value.find('=');
        if (equals == std::string::npos) {
            throw UsageError("--for needs RESULT=VALUE, got '" + value + "'");
        }
        CheckSolveResult(NamedField(form_, value.substr(0, equals)), value.substr(0, equals));
        const std::string target = value.substr(equals + 1);
        if (!ParseNumber(target, form_.Settings().decimalSeparator).valid) {
            throw UsageError("--for " + value.substr(0, equals) + "=VALUE: '" + target + "' is no number");
        }
        group.request.result = value.substr(0, equals);
        group.request.target = target;
        group.hasTarget = true;
    }

    // A field no button writes never moves, so the search could only fail.
    void CheckSolveResult(const TEdit& edit, const std::string& name) const {
        const FieldEntry* entry = FindFieldEntry(form_.Fields(), edit.Name());
        if (entry != nullptr && entry->role == FieldRole::Input && entry->writtenBy.empty()) {
            throw UsageError("--for needs a result field, and '" + name + "' is an input no button writes");
        }
    }

    const ProgramInfo& program_;
    const TForm& form_;
    const HeadlessEnvironment& environment_;
    Plan plan_;
    std::optional<std::size_t> openSolve_;
};

}  // namespace

Plan MakePlan(const ProgramInfo& program, const TForm& form, const OptionList& options,
              const HeadlessEnvironment& environment) {
    PlanBuilder builder(program, form, environment);
    for (const Option& option : options.options) {
        builder.Add(option);
    }
    return builder.Finish();
}

}  // namespace calc
