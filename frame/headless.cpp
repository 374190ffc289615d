/*
 * Runs one form from command-line options, writing answers to one stream and problems to another,
 * and returns an exit status. RunHeadless reads the options and hands them to RunOptions, which
 * answers help, version, batch and field listing itself. For the rest, PlanBuilder checks every
 * option against the form and collects them in a Plan before anything is pressed, so a mistyped
 * name stops the run with the form untouched. RunPlan then performs the actions in order, prints
 * fields and writes files last. A UsageError from any of these steps ends in RunHeadless as the
 * usage status.
 */
#include "headless.h"

#include <cerrno>
#include <optional>
#include <stdexcept>
#include <variant>
#include <vector>

#include "atomic_file.h"
#include "batch_command.h"
#include "escapes.h"
#include "field_listing.h"
#include "goal_seek.h"
#include "headless_options.h"
#include "input_set.h"
#include "numbers.h"

namespace calc {
namespace {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The field is stored under its own name, taken from the edit that was found, and not as the user
// spelled it, because RunActions looks it up with Edit.
struct SetField {
    std::string edit;
    std::string text;
};
struct Press {
    std::string button;
};
// The file is read while the plan is built, so an unreadable set is reported before any action has
// run. Its texts reach the form when its turn among the actions comes.
struct LoadSet {
    std::vector<FieldAssignment> assignments;
};
// The two flags record which parts the command line supplied: a missing target is an error when
// the group closes, and a button already given makes the next press an action of its own.
struct Solve {
    SeekRequest request;
    bool hasTarget = false;
    bool hasButton = false;
};
using Action = std::variant<SetField, Press, LoadSet, Solve>;

// Only the actions keep their order relative to each other. The other lists are worked through
// after all actions, wherever their options stood.
struct Plan {
    std::vector<Action> actions;
    std::vector<std::string> prints;  // names as the user wrote them
    std::vector<std::string> screenshots;
    std::vector<std::string> charts;
    std::vector<std::string> saves;
    bool anySolve = false;
};

// One line on the error stream, whatever the message holds.
void ErrorLine(std::ostream& err, std::string_view prefix, std::string_view message) {
    err << prefix << ": " << EscapeFieldText(message) << '\n';
}

// The reference points into the form and is valid as long as the form is. Some callers use the
// call just for its exception, to reject an unknown name early.
const TEdit& NamedField(const TForm& form, std::string_view name) {
    const TEdit* edit = form.FindField(name);
    if (edit == nullptr) {
        throw UsageError(UnknownFieldMessage(form.Fields(), name));
    }
    return *edit;
}

bool IsResult(const TForm& form, const TEdit& edit) {
    const FieldSpec* spec = FindFieldSpec(form.Fields(), edit.Name());
    return spec != nullptr && spec->role == FieldRole::Result;
}

void CheckButton(const TForm& form, const std::string& button) {
    if (!form.HasHandler(button)) {
        throw UsageError("no button named '" + button + "'");
    }
}

// Only the text is folded to lower case, and only for ASCII letters, so the ending must be passed
// in lower case. For "Plot.PNG" and ".png" the first four characters are dropped and the rest
// compares equal.
bool EndsWithIgnoringCase(std::string_view text, std::string_view ending) {
    // Without this check the subtraction below would wrap around for a text shorter than the
    // ending.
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
        // This pointer leads into the actions vector, and appending an action may move its
        // elements. It is fetched anew for each option and not used after an append.
        Solve* solve = OpenSolve();
        // A --for or a side counts as joining even when no solve is open, so that Group can reject
        // it with a message. A press joins while the solve has no button: after --solve x --for
        // y=5, the first --press names its button and a second one becomes a separate action.
        const bool joinsSolve = option.id == OptionId::For || option.id == OptionId::AtLeast ||
                                option.id == OptionId::AtMost || option.id == OptionId::Nearest ||
                                (option.id == OptionId::Press && solve != nullptr && !solve->hasButton);
        // Any other option ends the group, and a solve still lacking its target fails here. With
        // --solve x --print y --for y=5 the error arises at --print.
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
            // RunOptions hands batch and sweep runs over before a builder exists, so an option
            // that belongs to them has nothing to act on here.
            default: throw UsageError(option.spelling + " works only with --batch or --sweep");
        }
    }

    // The last solve has no later option to close it, so its target is checked here. The plan is
    // moved out, which makes this the builder's final call.
    Plan Finish() {
        CloseSolve();
        return std::move(plan_);
    }

private:
    // The open solve is kept as an index, since a pointer would not survive growth of the vector.
    // The index is set in AddSolve alone, so the element it names is a Solve.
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

    void AddSet(const std::string& value) {
        // The split is at the first equals sign, so the text may contain more of them: Edit1=a=b
        // sets "a=b". Nothing after the sign sets an empty text.
        const std::size_t equals = value.find('=');
        if (equals == std::string::npos) {
            throw UsageError("--set needs NAME=TEXT, got '" + value + "'");
        }
        const TEdit& edit = NamedField(form_, value.substr(0, equals));
        plan_.actions.emplace_back(SetField{std::string(edit.Name()), value.substr(equals + 1)});
    }

    void AddLoad(const std::string& path) {
        try {
            plan_.actions.emplace_back(LoadSet{ReadInputSetFile(form_, program_.executable, path)});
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
        // The index is the size before the append, which is where the new solve will stand.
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
        // The Option is made up here just to give Group the spelling for its message.
        Solve& group = Group(solve, Option{OptionId::For, "--for", value});
        const std::size_t equals = value.find('=');
        if (equals == std::string::npos) {
            throw UsageError("--for needs RESULT=VALUE, got '" + value + "'");
        }
        NamedField(form_, value.substr(0, equals));
        const std::string target = value.substr(equals + 1);
        // The target is read with the form's separator, so the form must have its setting before
        // options are added. It is kept as text, and a second --for in the same group replaces the
        // first.
        if (!ParseNumber(target, form_.Settings().decimalSeparator).valid) {
            throw UsageError("--for " + value.substr(0, equals) + "=VALUE: '" + target + "' is no number");
        }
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

// Runs the plan's actions in order; the answers of solves are printed first.
// Returns false when a solve found nothing, which ends the run.
bool RunActions(const ProgramInfo& program, TForm& form, const Plan& plan, std::vector<std::string>& answers,
                std::ostream& err, int& status) {
    for (const Action& action : plan.actions) {
        if (const auto* set = std::get_if<SetField>(&action)) {
            form.Edit(set->edit).SetText(set->text);
        } else if (const auto* press = std::get_if<Press>(&action)) {
            // A press that fails is reported and marks the run as failed, but the later actions,
            // prints and files still go ahead. A failed solve, in contrast, ends the run.
            if (const auto error = form.Click(press->button)) {
                ErrorLine(err, form.Layout().applicationTitle, *error);
                status = kHeadlessFailed;
            }
        } else if (const auto* load = std::get_if<LoadSet>(&action)) {
            ApplyInputSet(form, load->assignments);
        } else if (const auto* solve = std::get_if<Solve>(&action)) {
            SeekOutcome outcome;
            try {
                outcome = GoalSeek(form, solve->request);
            } catch (const std::invalid_argument& problem) {
                ErrorLine(err, program.executable, problem.what());
                status = kHeadlessUsage;
                return false;
            }
            if (!outcome.solved || !outcome.chosen) {
                ErrorLine(err, program.executable, "--solve " + solve->request.input + ": " + outcome.reason);
                status = kHeadlessFailed;
                return false;
            }
            if (!outcome.note.empty()) {
                ErrorLine(err, program.executable, "--solve " + solve->request.input + ": " + outcome.note);
            }
            // The search leaves the form as it was, so the answer is applied here for the actions,
            // prints and files that follow.
            ApplySeekOutcome(form, solve->request, outcome);
            answers.push_back(solve->request.input + "=" + EscapeFieldText(outcome.chosen->inputText));
        }
    }
    return true;
}

void WriteFiles(const ProgramInfo& program, TForm& form, const Plan& plan, const HeadlessEnvironment& environment,
                std::ostream& err, int& status) {
    const auto report = [&](const std::string& problem) {
        // An empty text means the file was written. A problem is reported without stopping, so the
        // remaining files are still tried.
        if (!problem.empty()) {
            ErrorLine(err, program.executable, problem);
            status = kHeadlessFailed;
        }
    };
    for (const std::string& path : plan.screenshots) {
        report(environment.screenshot(form, path));
    }
    for (const std::string& path : plan.charts) {
        report(environment.chart(form, path));
    }
    // Saved last, so the file holds what every other option did.
    for (const std::string& path : plan.saves) {
        try {
            SaveInputSetFile(form, program.executable, path);
        } catch (const InputSetError& error) {
            report(error.what());
        }
    }
}

int RunPlan(const ProgramInfo& program, TForm& form, const Plan& plan, const HeadlessEnvironment& environment,
            std::ostream& out, std::ostream& err) {
    int status = kHeadlessOk;
    std::vector<std::string> answers;
    // Answers are held back until all actions are through. If the second of two solves fails, the
    // first one's answer is not printed and no file is written.
    if (!RunActions(program, form, plan, answers, err, status)) {
        return status;
    }
    for (const std::string& answer : answers) {
        out << answer << '\n';
    }
    // Prints show the texts as they stand at the end of the run.
    for (const std::string& name : plan.prints) {
        out << name << '=' << EscapeFieldText(form.Field(name).Text()) << '\n';
    }
    // With nothing asked for that gives an answer, all fields are listed. A screenshot or chart
    // alone does not suppress the list, while a save does.
    if (plan.prints.empty() && plan.saves.empty() && !plan.anySolve) {
        for (const TEdit* edit : EditsInNumberOrder(form)) {
            out << edit->Name() << '=' << EscapeFieldText(edit->Text()) << '\n';
        }
    }
    WriteFiles(program, form, plan, environment, err, status);
    return status;
}

int RunOptions(const ProgramInfo& program, std::span<const std::string> args, const OptionList& options,
               std::ostream& out, std::ostream& err, const HeadlessEnvironment& environment) {
    if (options.Has(OptionId::Help)) {
        std::unique_ptr<TForm> form;
        try {
            form = program.createForm();
        } catch (...) {
            // The help stands without the examples' field names.
        }
        // The form pointer is null if creating the form failed.
        out << HeadlessUsage(program.executable, static_cast<bool>(environment.chart), form.get());
        return kHeadlessOk;
    }
    if (options.Has(OptionId::Version)) {
        out << program.executable << ' ' << CALC_VERSION << '\n';
        return kHeadlessOk;
    }
    // This comes before the check for option errors, so a batch or sweep gets the raw arguments
    // and those errors are not raised here.
    if (options.Has(OptionId::Batch) || options.Has(OptionId::Sweep)) {
        return RunBatchCommand(program, args, out, err, environment.decimalSeparator);
    }
    if (options.error) {
        throw UsageError(*options.error);
    }
    std::unique_ptr<TForm> form;
    try {
        form = program.createForm();
    } catch (...) {
        ErrorLine(err, program.executable, ErrorTextOfCurrentException());
        return kHeadlessFailed;
    }
    // The separator has to be in place before the builder runs, because --for values are checked
    // against it.
    form->Settings().decimalSeparator = environment.decimalSeparator;
    if (options.Has(OptionId::ListFields)) {
        out << FieldTableMarkdown(*form);
        return kHeadlessOk;
    }
    PlanBuilder builder(program, *form, environment);
    for (const Option& option : options.options) {
        builder.Add(option);
    }
    // Finish runs before the body of RunPlan, so a last solve without a target is refused before
    // the first action.
    return RunPlan(program, *form, builder.Finish(), environment, out, err);
}

}  // namespace

int RunHeadless(const ProgramInfo& program, std::span<const std::string> args, std::ostream& out,
                std::ostream& err, const HeadlessEnvironment& environment) {
    int status = kHeadlessOk;
    try {
        status = RunOptions(program, args, ReadOptions(args), out, err, environment);
    } catch (const UsageError& usage) {
        err << program.executable << ": " << EscapeFieldText(usage.what()) << " (try --help)\n";
        return kHeadlessUsage;
    }
    // Output that never arrived is no success (a full disk, a closed pipe).
    errno = 0;
    // Text may still sit in the stream's buffer, and a write error can show up as late as this
    // flush. With errno cleared first, a value found afterwards belongs to it.
    out.flush();
    if (!out) {
        // Copied at once, since the calls that build and print the message may change errno.
        const int error = errno;
        ErrorLine(err, program.executable,
                  "cannot write to standard output" + (error != 0 ? ": " + SystemErrorText(error) : std::string()));
        // An earlier failure keeps its own status; only a run that looked successful is turned
        // into a failed one.
        if (status == kHeadlessOk) {
            status = kHeadlessFailed;
        }
    }
    return status;
}

}  // namespace calc
