// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/command_line/headless.h"

#include <algorithm>
#include <cerrno>

#include "frame/files/atomic_file.h"
#include "frame/command_line/batch_command.h"
#include "frame/files/escapes.h"
#include "frame/form/field_listing.h"
#include "frame/command_line/headless_plan.h"
#include "frame/command_line/headless_batch_request.h"
#include "frame/command_line/headless_matchup_request.h"
#include "frame/command_line/message_line.h"

namespace calc {
namespace {

// Runs the plan's actions in order; the answers of solves are printed first.
// Returns false when a solve found nothing, which ends the run.
bool RunActions(const ProgramInfo& program, TForm& form, const Plan& plan, std::vector<std::string>& answers,
                std::ostream& err, int& status) {
    for (const Action& action : plan.actions) {
        if (const auto* set = std::get_if<SetField>(&action)) {
            form.Edit(set->edit).SetText(set->text);
        } else if (const auto* press = std::get_if<Press>(&action)) {
            if (const auto error = form.Click(press->button)) {
                WriteMessageLine(err, form.Layout().applicationTitle, *error);
                status = kHeadlessFailed;
            }
        } else if (const auto* load = std::get_if<LoadSet>(&action)) {
            ApplyFieldSnapshot(form, load->assignments);
        } else if (const auto* solve = std::get_if<Solve>(&action)) {
            SeekOutcome outcome;
            try {
                outcome = GoalSeek(form, solve->request);
            } catch (const std::invalid_argument& problem) {
                WriteMessageLine(err, program.executable, "--solve " + solve->request.input + ": " + problem.what());
                status = kHeadlessUsage;
                return false;
            }
            if (!outcome.solved || !outcome.chosen) {
                WriteMessageLine(err, program.executable, "--solve " + solve->request.input + ": " + outcome.reason);
                status = kHeadlessFailed;
                return false;
            }
            if (!outcome.note.empty()) {
                WriteMessageLine(err, program.executable, "--solve " + solve->request.input + ": " + outcome.note);
            }
            ApplySeekOutcome(form, solve->request, outcome);
            answers.push_back(solve->request.input + "=" + EscapeFieldText(outcome.chosen->inputText));
        }
    }
    return true;
}

void WriteFiles(const ProgramInfo& program, TForm& form, const Plan& plan, const HeadlessEnvironment& environment,
                std::ostream& err, int& status) {
    const auto report = [&](const std::string& problem) {
        if (!problem.empty()) {
            WriteMessageLine(err, program.executable, problem);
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
    if (!RunActions(program, form, plan, answers, err, status)) {
        return status;
    }
    for (const std::string& answer : answers) {
        out << answer << '\n';
    }
    // Prints show the texts as they stand at the end of the run; a result no
    // field shows is computed from them now, and may fail as its press would:
    // it is then empty, and the fault is told unless a failed press told it.
    for (const std::string& name : plan.prints) {
        std::string text;
        try {
            text = ResultText(form, name);
        } catch (...) {
            if (status == kHeadlessOk) {
                WriteMessageLine(err, form.Layout().applicationTitle, ErrorTextOfCurrentException());
            }
            status = kHeadlessFailed;
        }
        out << name << '=' << EscapeFieldText(text) << '\n';
    }
    // A file sent to standard output is the output: no field listing mixed in.
    const auto toOutput = [](const std::vector<std::string>& paths) {
        return std::ranges::any_of(paths, [](const std::string& path) { return path == "-" || path == "/dev/stdout"; });
    };
    if (plan.prints.empty() && plan.saves.empty() && !plan.anySolve && !toOutput(plan.screenshots) &&
        !toOutput(plan.charts)) {
        // By key: each program's own names, so another program refuses this output as an input set.
        for (const TEdit* edit : EditsInNumberOrder(form)) {
            out << form.KeyOf(*edit) << '=' << EscapeFieldText(edit->Text()) << '\n';
        }
    }
    out.flush();  // a file written to standard output ("-") comes after the printed lines
    WriteFiles(program, form, plan, environment, err, status);
    return status;
}

int RunOptions(const ProgramInfo& program, const OptionList& options,
               std::ostream& out, std::ostream& err, const HeadlessEnvironment& environment) {
    if (options.Has(OptionId::Help)) {
        std::unique_ptr<TForm> form;
        try {
            form = program.createForm();
        } catch (...) {
            // The help stands without the examples' field names.
        }
        out << HeadlessUsage(program.executable, static_cast<bool>(environment.chart), form.get());
        return kHeadlessOk;
    }
    if (options.Has(OptionId::Version)) {
        out << program.executable << ' ' << CALC_VERSION << '\n';
        return kHeadlessOk;
    }
    if (options.error) {
        throw UsageError(*options.error);
    }
    std::unique_ptr<TForm> form;
    try {
        form = program.createForm();
    } catch (...) {
        WriteMessageLine(err, program.executable, ErrorTextOfCurrentException());
        return kHeadlessFailed;
    }
    form->Settings().decimalSeparator = environment.decimalSeparator;
    if (options.Has(OptionId::Matchups)) {
        return RunMatchupsCommand(program, MakeMatchupRequest(program.executable, *form, options), out, err,
                                  environment.outputFd);
    }
    if (options.Has(OptionId::Batch) || options.Has(OptionId::Sweep)) {
        return RunBatchCommand(program, MakeBatchRequest(program.executable, *form, options), out, err,
                               environment.outputFd);
    }
    if (options.Has(OptionId::ListFields)) {
        out << FieldTableMarkdown(*form);
        return kHeadlessOk;
    }
    return RunPlan(program, *form, MakePlan(program, *form, options, environment), environment, out, err);
}

}  // namespace

int RunHeadless(const ProgramInfo& program, std::span<const std::string> args, std::ostream& out,
                std::ostream& err, const HeadlessEnvironment& environment) {
    int status = kHeadlessOk;
    // A write that fails midway (past the file size limit) leaves the stream bad,
    // and the flush below writes nothing: its errno is the one kept from then.
    errno = 0;
    try {
        status = RunOptions(program, ReadOptions(args), out, err, environment);
    } catch (const UsageError& usage) {
        WriteMessageLine(err, program.executable,
                         std::string(usage.what()) + (usage.PointsToHelp() ? " (try --help)" : ""));
        return kHeadlessUsage;
    }
    // Output that never arrived is no success (a full disk, a closed pipe).
    if (out) {
        errno = 0;
    }
    out.flush();
    if (!out) {
        // Only a write's own failures name the reason; anything else set on the way is no cause.
        const int error =
            errno == EFBIG || errno == ENOSPC || errno == EPIPE || errno == EIO || errno == EBADF ? errno : 0;
        WriteMessageLine(err, program.executable,
                  "cannot write to standard output" + (error != 0 ? ": " + SystemErrorText(error) : std::string()));
        if (status == kHeadlessOk) {
            status = kHeadlessFailed;
        }
    }
    return status;
}

}  // namespace calc
