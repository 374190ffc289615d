#include "headless.h"

#include <algorithm>
#include <stdexcept>
#include <variant>
#include <vector>

namespace calc {
namespace {

struct SetField {
    std::string name;
    std::string text;
};
struct Press {
    std::string button;
};
struct Print {
    std::string name;
};
using Action = std::variant<SetField, Press, Print>;

struct Plan {
    std::vector<Action> actions;
    std::vector<std::string> screenshots;
    bool anyPrint = false;
};

// Takes the value of an option given as "--opt VALUE" or "--opt=VALUE".
bool TakeValue(std::span<const std::string> args, std::size_t& i, std::string_view option,
               std::string& value) {
    const std::string& arg = args[i];
    if (arg == option) {
        if (i + 1 >= args.size()) {
            throw std::invalid_argument(std::string(option) + " needs a value");
        }
        value = args[++i];
        return true;
    }
    if (arg.size() > option.size() && arg.compare(0, option.size(), option) == 0 &&
        arg[option.size()] == '=') {
        value = arg.substr(option.size() + 1);
        return true;
    }
    return false;
}

Plan ParseArguments(const TForm& form, std::span<const std::string> args) {
    Plan plan;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string value;
        if (TakeValue(args, i, "--set", value)) {
            const std::size_t equals = value.find('=');
            if (equals == std::string::npos) {
                throw std::invalid_argument("--set needs NAME=TEXT, got '" + value + "'");
            }
            SetField set{value.substr(0, equals), value.substr(equals + 1)};
            if (form.FindEdit(set.name) == nullptr) {
                throw std::invalid_argument("no field named '" + set.name + "'");
            }
            plan.actions.emplace_back(std::move(set));
        } else if (TakeValue(args, i, "--press", value)) {
            if (!form.HasHandler(value)) {
                throw std::invalid_argument("no button named '" + value + "'");
            }
            plan.actions.emplace_back(Press{value});
        } else if (TakeValue(args, i, "--print", value)) {
            if (form.FindEdit(value) == nullptr) {
                throw std::invalid_argument("no field named '" + value + "'");
            }
            plan.actions.emplace_back(Print{value});
            plan.anyPrint = true;
        } else if (TakeValue(args, i, "--screenshot", value)) {
            if (value.empty()) {
                throw std::invalid_argument("--screenshot needs a file name");
            }
            plan.screenshots.push_back(value);
        } else {
            throw std::invalid_argument("unknown option '" + args[i] + "'");
        }
    }
    return plan;
}

// Fields are declared in their designer numbering (Edit1, Edit2, ... Edit80),
// whatever order the layout creates them in.
std::vector<std::string> FieldsInDeclarationOrder(const TForm& form) {
    std::vector<std::string> names;
    for (const TEdit* edit : form.Edits()) {
        names.emplace_back(edit->Name());
    }
    const auto number = [](const std::string& name) {
        const std::size_t digits = name.find_last_not_of("0123456789") + 1;
        return std::pair(name.substr(0, digits), digits < name.size() ? std::stol(name.substr(digits)) : -1L);
    };
    std::stable_sort(names.begin(), names.end(),
                     [&number](const std::string& a, const std::string& b) { return number(a) < number(b); });
    return names;
}

}  // namespace

std::string HeadlessUsage(std::string_view executable) {
    std::string name(executable);
    return "Usage: " + name +
           " [--set NAME=TEXT | --press BUTTON | --print NAME]... [--screenshot FILE.png]\n"
           "Without options the window opens. With options the calculator runs without a\n"
           "window: fields start at their initial texts and the options apply in order.\n"
           "  --set NAME=TEXT     set the whole text of an edit field\n"
           "  --press BUTTON      run the button's calculation; an error is reported on\n"
           "                      standard error as 'TITLE: MESSAGE' and the run goes on\n"
           "  --print NAME        at the end, print NAME=TEXT (default: every field)\n"
           "  --screenshot FILE   render the window with its final texts to a PNG file\n"
           "  --help, --version\n"
           "Exit status: 0 success, 1 a press failed, 2 usage error.\n";
}

int RunHeadless(TForm& form, std::string_view executable, std::span<const std::string> args,
                std::ostream& out, std::ostream& err, const ScreenshotWriter& screenshot) {
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            out << HeadlessUsage(executable);
            return kHeadlessOk;
        }
        if (arg == "--version") {
            out << executable << ' ' << CALC_VERSION << '\n';
            return kHeadlessOk;
        }
    }
    Plan plan;
    try {
        plan = ParseArguments(form, args);
    } catch (const std::invalid_argument& usage) {
        err << executable << ": " << usage.what() << " (try --help)\n";
        return kHeadlessUsage;
    }

    int status = kHeadlessOk;
    std::vector<std::string> printed;
    for (const Action& action : plan.actions) {
        if (const auto* set = std::get_if<SetField>(&action)) {
            form.Edit(set->name).SetText(set->text);
        } else if (const auto* press = std::get_if<Press>(&action)) {
            if (const auto error = form.Click(press->button)) {
                err << form.Layout().applicationTitle << ": " << *error << '\n';
                status = kHeadlessPressFailed;
            }
        } else if (const auto* print = std::get_if<Print>(&action)) {
            printed.push_back(print->name);
        }
    }
    // Prints show the texts as they stand at the end of the run.
    if (!plan.anyPrint) {
        printed = FieldsInDeclarationOrder(form);
    }
    for (const std::string& name : printed) {
        out << name << '=' << form.Edit(name).Text() << '\n';
    }
    for (const std::string& path : plan.screenshots) {
        const std::string problem = screenshot ? screenshot(form, path) : "screenshots are not available";
        if (!problem.empty()) {
            err << executable << ": " << problem << '\n';
            status = kHeadlessPressFailed;
        }
    }
    return status;
}

}  // namespace calc
