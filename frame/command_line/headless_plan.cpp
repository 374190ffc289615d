// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/command_line/headless_plan.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "frame/numbers/numbers.h"
#include "frame/chart_model/chart_file_type.h"
#include "frame/command_line/headless_option_checks.h"
#include "frame/form/derived_results.h"
#include "frame/goal_seek/result_text.h"

namespace calc {
namespace {

// Builds a Plan from the option list, checking options against the form and the environment as
// they are added, without running anything. MakePlan feeds them in order to one PlanBuilder:
// field, load, press and solve options become actions, while prints, screenshots, charts and saves
// go to lists of their own. The state that links the calls is the open solve: --solve opens it,
// the options that describe it fill it in, and the next unrelated option or Finish closes it.
// Closing calls CheckSolve, because a missing --for shows only once the group has ended.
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
        // Points into plan_.actions, so it holds only until an action is appended; the cases that
        // use it append none.
        Solve* solve = OpenSolve();
        // A --press joins the solve only while that has no button. "--solve A --for R=5 --press
        // Button1 --press Button2" gives a solve with Button1, then a separate press of Button2.
        const bool joinsSolve = option.id == OptionId::For || option.id == OptionId::AtLeast ||
                                option.id == OptionId::AtMost || option.id == OptionId::Nearest ||
                                option.id == OptionId::From || option.id == OptionId::To ||
                                option.id == OptionId::Step ||
                                (option.id == OptionId::Press && solve != nullptr && !solve->hasButton);
        if (!joinsSolve) {
            // Even an output option ends the group: "--solve A --print B --for R=5" fails here
            // because A has no target yet.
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
                CheckPrintable(form_, option.value);
                plan_.prints.push_back(option.value);
                break;
            case OptionId::Load: AddLoad(option.value); break;
            case OptionId::Save: plan_.saves.push_back(FileName(option)); break;
            case OptionId::Screenshot:
                if (!environment_.screenshot) {
                    throw UsageError(environment_.withoutWindow.empty() ? "screenshots are not available"
                                                                         : "--screenshot: " + environment_.withoutWindow);
                }
                plan_.screenshots.push_back(ScreenshotName(option));
                break;
            case OptionId::Chart: AddChart(option); break;
            case OptionId::Solve: AddSolve(option.value); break;
            case OptionId::For: AddTarget(Once(solve, option, "--for"), option.value); break;
            case OptionId::AtLeast: Once(solve, option, "side").request.side = SeekSide::AtLeast; break;
            case OptionId::AtMost: Once(solve, option, "side").request.side = SeekSide::AtMost; break;
            case OptionId::Nearest: Once(solve, option, "side").request.side = SeekSide::Nearest; break;
            // The right side of an assignment is evaluated first, so text that is no number is
            // reported before a missing --solve or a repeated option.
            case OptionId::From: Once(solve, option, "--from").request.from = Number(option); break;
            case OptionId::To: Once(solve, option, "--to").request.to = Number(option); break;
            case OptionId::Step: Once(solve, option, "--step").request.step = Number(option); break;
            // Ids without a case above end here, so a new option for single runs needs its own
            // case.
            default: throw UsageError(option.spelling + " works only with --batch or --sweep");
        }
    }

    // No option follows the last solve to close it, so that happens here. The plan is moved out,
    // which leaves the builder spent.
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
        // The file is read while planning, and the action keeps its assignments instead of the
        // path. A bad file therefore stops the run before any action.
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
        // A non-empty withoutWindow is the reason there is no window, and it goes into the
        // message. Of the chart types only PNG is refused for it.
        if (type == ChartFileType::Png && !environment_.withoutWindow.empty()) {
            throw UsageError("--chart " + path + ": " + environment_.withoutWindow + "; .svg and .csv need none");
        }
        plan_.charts.push_back(path);
    }

    // A screenshot is PNG: a name promising another picture type would mislead.
    static std::string ScreenshotName(const Option& option) {
        std::string path = FileName(option);
        const std::size_t dot = path.rfind('.');
        std::string ending = dot == std::string::npos ? std::string() : path.substr(dot + 1);
        // The cast to unsigned char matters because tolower is undefined for negative char values.
        // "shot.JPG" becomes "jpg" and is refused, while a name without a dot has an empty ending
        // and passes.
        std::ranges::transform(ending, ending.begin(), [](unsigned char c) { return std::tolower(c); });
        for (const char* other : {"jpg", "jpeg", "gif", "bmp", "webp", "tif", "tiff", "svg"}) {
            if (ending == other) {
                throw UsageError("--screenshot writes PNG; give a name ending in .png, not '" + path + "'");
            }
        }
        return path;
    }

    void AddSolve(const std::string& name) {
        const TEdit& edit = NamedField(form_, name);
        if (IsResult(form_, edit)) {
            throw UsageError("--solve needs an input field, and '" + name + "' is a result");
        }
        Solve solve;
        solve.request.input = name;
        // Taken before the append, the size is the index the new solve will get: after two actions
        // it is 2.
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

    // A solve takes each of its options once, and one side: a second would
    // silently overrule the first. `kind` names what may come once.
    static Solve& Once(Solve* solve, const Option& option, const std::string& kind) {
        // The three side options share the kind "side", so --at-least followed by --nearest finds
        // the earlier entry, and its stored spelling goes into the message. Repeating the same
        // side is refused too.
        Solve& group = Group(solve, option);
        const auto given = std::find_if(group.given.begin(), group.given.end(),
                                        [&](const auto& earlier) { return earlier.first == kind; });
        if (given != group.given.end()) {
            throw UsageError("--solve " + group.request.input + " takes " +
                             (kind == "side" ? "one of --at-least, --at-most and --nearest, got " + given->second +
                                                   " and " + option.spelling
                                             : "one " + kind));
        }
        group.given.emplace_back(kind, option.spelling);
        return group;
    }

    // A number as the form reads it (the run's decimal separator).
    std::string Number(const Option& option) const {
        // The parse is only a check; the text is handed on as typed.
        if (!ParseNumber(option.value, form_.Settings().decimalSeparator).valid) {
            throw UsageError(option.spelling + ": '" + option.value + "' is no number");
        }
        return option.value;
    }

    // --for RESULT=VALUE, or RESULT=OTHER_RESULT to make two results meet.
    void AddTarget(Solve& group, const std::string& value) {
        const std::size_t equals = value.find('=');
        if (equals == std::string::npos) {
            throw UsageError("--for needs RESULT=VALUE, got '" + value + "'");
        }
        const std::string result = value.substr(0, equals);
        CheckSolveResult(result);
        const std::string target = value.substr(equals + 1);
        // The order of these tests decides the meaning: "---" and numbers are values, and only
        // then is the text tried as a result name.
        if (target == "---" || ParseNumber(target, form_.Settings().decimalSeparator).valid) {
            group.request.target = target;
        } else if (IsResultName(form_, target)) {
            // Keys are compared because one result can be named in two ways, by its key or by its
            // EditN.
            if (ResultKey(form_, target) == ResultKey(form_, result)) {
                throw UsageError("--for " + value + ": a result cannot meet itself");
            }
            group.request.targetResult = target;
        } else if (target.empty() || target.find_first_of("0123456789+-.,") == 0) {
            throw UsageError("--for " + result + "=VALUE: '" + target + "' is no number");
        } else {
            throw UsageError("--for " + result + "=VALUE: '" + target + "' is no number, and " +
                             UnknownNameMessage(form_, target));
        }
        group.request.result = result;
        group.hasTarget = true;
    }

    // A field no button writes never moves, so the search could only fail.
    void CheckSolveResult(const std::string& name) const {
        if (!IsResultName(form_, name)) {
            throw UsageError(UnknownNameMessage(form_, name));
        }
        const TEdit* edit = form_.FindField(name);
        // A result that no field shows has no edit and so no entry, and it is accepted. An input
        // that some button writes is accepted too.
        const FieldEntry* entry = edit != nullptr ? FindFieldEntry(form_.Fields(), edit->Name()) : nullptr;
        if (entry != nullptr && entry->role == FieldRole::Input && entry->writtenBy.empty()) {
            throw UsageError("--for needs a result field, and '" + name + "' is an input no button writes");
        }
    }

    const ProgramInfo& program_;
    const TForm& form_;
    const HeadlessEnvironment& environment_;
    Plan plan_;
    // An index and not a pointer, because the vector may move its elements as it grows. Empty
    // while no solve is open.
    std::optional<std::size_t> openSolve_;
};

}  // namespace

Plan MakePlan(const ProgramInfo& program, const TForm& form, const OptionList& options,
              const HeadlessEnvironment& environment) {
    // A throw from Add or Finish discards the partial plan, so the caller gets a fully checked
    // plan or none. options.error is not looked at, so it has to be handled earlier.
    PlanBuilder builder(program, form, environment);
    for (const Option& option : options.options) {
        builder.Add(option);
    }
    return builder.Finish();
}

}  // namespace calc
