// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/command_line/headless_batch_request.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <vector>

#include "frame/batch/decimal_sweep.h"
#include "frame/command_line/headless_option_checks.h"

namespace calc {
namespace {

// Sweeps beyond this many rows are refused unless --max-rows allows them: a
// slip of the step would otherwise run until the disk is full.
constexpr std::uint64_t kDefaultMaxRows = 1'000'000'000;

// The whole text must be a number: from_chars stops at the first character that is no digit, so
// "12x" leaves the end short of the text and is refused. Signs, leading spaces, zero and numbers
// too large for 64 bits are refused as well.
std::uint64_t RowLimit(const std::string& text) {
    std::uint64_t limit = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), limit);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || limit == 0) {
        throw UsageError("--max-rows takes a whole number of rows from 1, not '" + text + "'");
    }
    return limit;
}

char DelimiterNamed(const std::string& name) {
    if (name == "," || name == ";") {
        return name[0];
    }
    // Accepts the word as well as a real tab character, which a shell may pass on.
    if (name == "tab" || name == "\t") {
        return '\t';
    }
    throw UsageError("--delimiter takes ',', ';' or 'tab', not '" + name + "'");
}

// Collects the options into one request, checking each as it comes. TakeDecimal must be called
// before the first Add, and Finish last and once, since it moves the request out. The form and the
// mode option are held by reference and must outlive the builder.
class BatchRequestBuilder {
public:
    BatchRequestBuilder(std::string_view program, TForm& form, const Option& mode)
        : program_(program), form_(form), mode_(mode) {}

    // The separator comes first: --load files and sweeps are read with it.
    void TakeDecimal(const OptionList& options) {
        for (const Option& option : options.options) {
            if (option.id == OptionId::Decimal) {
                Once(option);
                if (option.value != "." && option.value != ",") {
                    throw UsageError("--decimal takes '.' or ',', not '" + option.value + "'");
                }
                form_.Settings().decimalSeparator = option.value;
            }
        }
        // Without --decimal the request takes over the separator the form already has.
        request_.decimalSeparator = form_.Settings().decimalSeparator;
    }

    void Add(const Option& option) {
        switch (option.id) {
            case OptionId::Batch:
            case OptionId::Sweep:
                // The mode is whichever of the two came first, so the other one conflicts with it.
                // Repeating --sweep is allowed and adds another axis, while a second --batch is
                // stopped by Once.
                if (option.id != mode_.id) {
                    Conflict(option);
                }
                if (option.id == OptionId::Batch) {
                    Once(option);
                    request_.input = FileName(option);
                } else {
                    AddSweep(option.value);
                }
                break;
            case OptionId::Output: {
                Once(option);
                const std::string path = FileName(option);
                // An empty output stands for standard output, so "-" and leaving the option out
                // give the same request.
                request_.output = path == "-" ? std::string() : path;
                break;
            }
            case OptionId::Delimiter:
                Once(option);
                request_.delimiter = DelimiterNamed(option.value);
                break;
            // TakeDecimal has already recorded this option, so calling Once here would refuse even
            // a single --decimal.
            case OptionId::Decimal: break;  // taken first
            case OptionId::MaxRows:
                Once(option);
                maxRows_ = RowLimit(option.value);
                break;
            case OptionId::Load:
                for (auto& field : LoadedFields(form_, program_, option.value)) {
                    // Fields from --load and --set share one list in command-line order. Presses
                    // go to a list of their own, so the request does not keep how the two were
                    // interleaved.
                    request_.sets.push_back(std::move(field));
                }
                break;
            case OptionId::Set: request_.sets.push_back(FieldAndText(form_, option.value)); break;
            case OptionId::Press:
                CheckButton(form_, option.value);
                request_.presses.push_back(option.value);
                break;
            case OptionId::Print:
                CheckPrintable(form_, option.value);
                request_.prints.push_back(option.value);
                break;
            // Options that make no sense for rows, such as --screenshot, end up here and are
            // refused instead of being ignored.
            default: Conflict(option);
        }
    }

    BatchRequest Finish() {
        std::uint64_t rows = 0;
        try {
            rows = SweepRowCount(axes_);
        } catch (const std::invalid_argument& error) {
            throw UsageError(error.what());
        }
        // A count equal to the limit still runs. The message gives the exact number to pass to
        // --max-rows.
        if (rows > maxRows_) {
            throw UsageError("the sweeps make " + std::to_string(rows) + " rows, more than the limit of " +
                             std::to_string(maxRows_) + "; give --max-rows " + std::to_string(rows) + " to run them");
        }
        return std::move(request_);
    }

private:
    [[noreturn]] void Conflict(const Option& option) const {
        throw UsageError(option.spelling + " cannot be used with " + mode_.spelling);
    }

    void Once(const Option& option) {
        // The insertion reports false when the id is already in the set, so the second use throws.
        if (!given_.insert(option.id).second) {
            throw UsageError("give " + option.spelling + " once");
        }
    }

    // A swept result would be overwritten by the press, and a field swept twice
    // would make rows whose first value never reaches the form.
    void AddSweep(const std::string& text) {
        try {
            axes_.emplace_back(text, form_.Settings().decimalSeparator);
        } catch (const std::invalid_argument& error) {
            // Turned into a UsageError because RunHeadless catches that type and answers with the
            // usage exit status.
            throw UsageError(error.what());
        }
        const std::string& name = axes_.back().Field();
        const TEdit& edit = NamedField(form_, name);
        if (IsResult(form_, edit)) {
            throw UsageError("--sweep needs an input field, and '" + name + "' is a result");
        }
        // Fields are compared by address and not by name, so two spellings that lead to the same
        // field count as one.
        if (std::ranges::find(swept_, &edit) != swept_.end()) {
            throw UsageError("--sweep " + name + ": the field is swept twice");
        }
        swept_.push_back(&edit);
        // The request gets the text as it was given. The parsed axis stays in the builder, where
        // Finish uses it to count the rows.
        request_.sweeps.push_back(text);
    }

    std::string_view program_;
    TForm& form_;
    const Option& mode_;
    BatchRequest request_;
    std::set<OptionId> given_;
    std::vector<SweepAxis> axes_;
    std::vector<const TEdit*> swept_;
    std::uint64_t maxRows_ = kDefaultMaxRows;
};

}  // namespace

BatchRequest MakeBatchRequest(std::string_view program, TForm& form, const OptionList& options) {
    const auto mode = std::ranges::find_if(options.options, [](const Option& option) {
        return option.id == OptionId::Batch || option.id == OptionId::Sweep;
    });
    if (mode == options.options.end()) {
        // A mistake of the caller, not of the user: RunOptions calls this only when one of the two
        // options is present.
        throw std::logic_error("a batch request needs --batch or --sweep");
    }
    BatchRequestBuilder builder(program, form, *mode);
    // A separate pass over the options, so a --decimal at the end of the command line also applies
    // to a --load or --sweep before it.
    builder.TakeDecimal(options);
    for (const Option& option : options.options) {
        builder.Add(option);
    }
    return builder.Finish();
}

}  // namespace calc
