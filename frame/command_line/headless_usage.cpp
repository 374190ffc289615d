// SPDX-License-Identifier: GPL-3.0-or-later
// The --help text; help2man turns it into the manual page, so its sections are
// the ones help2man knows ("Usage:", option lines, "Exit status:", "Examples:").
#include <string>
#include <utility>

#include "frame/form/unit_slots.h"
#include "frame/command_line/headless.h"

namespace calc {
namespace {

// Names for the examples: a field the user types and one Button1 writes.
std::pair<std::string, std::string> ExampleFields(const TForm* form) {
    // These layout names stand when there is no form, and each also stands on its own when the
    // table has no field that fits.
    std::string input = "Edit1";
    std::string result = "Edit2";
    if (form != nullptr) {
        bool haveInput = false;
        bool haveResult = false;
        // One pass takes the first fitting field of each kind in table order. With fields a (an
        // input no button writes), b and c (both written by Button1), the pair is {a, b}.
        for (const FieldEntry& field : form->Fields()) {
            if (!haveResult && field.writtenBy == "Button1") {
                result = field.key;
                // Once a result is found, further fields written by Button1 reach this branch as
                // well. The last condition keeps them out, since the example sets this field and
                // then presses Button1, which would write over it. An input that another button
                // writes still qualifies.
                haveResult = true;
            } else if (!haveInput && field.role == FieldRole::Input && field.writtenBy != "Button1") {
                input = field.key;
                haveInput = true;
            }
        }
    }
    return {input, result};
}

}  // namespace

// Where the separator comes from, in the words of the system the program runs on.
#ifdef _WIN32
constexpr const char* kSeparatorRule =
    "The decimal separator follows the regional settings (Settings > Time &\n"
    "language > Region), as in the window; window places and recent files are kept\n"
    "in the registry. PowerShell runs a program in the current folder as .\\PROGRAM.\n";
#else
// Chosen when the program is compiled: systems other than Windows get the locale variables. Both
// versions end in a newline because HeadlessUsage puts another sentence right after them; without
// it the two would run together on one line.
constexpr const char* kSeparatorRule =
    "The decimal separator follows LC_ALL, else LC_NUMERIC, else LANG, as in the\n"
    "window.\n";
#endif

// Assembles the whole help text as one string and prints nothing. The chart and matchup parts
// depend on the program, and a null form leaves the matchups out and gives the examples their
// fallback names. The options listed here are plain text, not taken from the kOptions table in
// headless_options.cpp, so a new or renamed option has to be changed in both places.
std::string HeadlessUsage(std::string_view executable, bool hasChart, const TForm* form) {
    const std::string name(executable);
    // With the program name calc and the fallback names, the first example reads "calc --set
    // Edit1=100 --press Button1 --print Edit2".
    const auto [input, result] = ExampleFields(form);
    // The null test has to come before the dereference. MakeMatchupRequest refuses a program on
    // the same UnitKeys test, so the help offers --matchups just where the command accepts it.
    const bool matchups = form != nullptr && !UnitKeys(*form).empty();
    // Neighbouring literals are joined by the compiler before any + applies, so a plus sign is
    // needed only around name and the optional parts. Two literals cannot be added to each other;
    // one side of each + has to be a std::string. Backslashes are doubled in the source, so four
    // of them print as two.
    std::string text =
        "Usage: " + name + " [FILE]\n"
        "  or:  " + name + " --table UNITS.csv\n"
        "  or:  " + name + " OPTION...\n"
        "  or:  " + name + " --batch IN.csv [BATCH OPTION]...\n"
        "  or:  " + name + " --sweep NAME=FROM:TO:STEP [--sweep ...] [BATCH OPTION]...\n" +
        std::string(matchups ? "  or:  " + name + " --matchups UNITS.csv [--output M.csv]\n" : "") +
        "An exact unit balance calculator: opens its window, or runs without one.\n"
        "\n"
        "Without arguments the window opens; with one FILE it opens that input set;\n"
        "with --table UNITS.csv it opens beside it the units table of that file.\n"
        "With options the calculator runs without a window: fields start at their\n"
        "initial texts and the options apply in command-line order.\n"
        "\n"
        "A NAME is a field's key or its layout name EditN (see --list-fields); a\n"
        "BUTTON is Button1, Button2 or Button3. Output lines are NAME=TEXT, with a\n"
        "backslash, CR, LF, TAB and other control characters written as \\\\, \\r,\n"
        "\\n, \\t and \\xHH; input set files are such lines and read back the same way.\n"
        "An option that takes a value takes the next argument, whatever it looks like.\n"
        "\n"
        "Fields and buttons:\n"
        "  --set NAME=TEXT      set the whole text of a field\n"
        "  --load FILE          set the fields an input set file names; the others stay\n"
        "  --press BUTTON       run the button's calculation; an error is reported on\n"
        "                       standard error as 'TITLE: MESSAGE' and the run goes on\n"
        "  --solve NAME         goal seek: find the text of input NAME that makes a\n"
        "                       result reach a value, with the options below; print\n"
        "                       NAME=TEXT, apply it and press; without a crossing\n"
        "                       (a jump to or from '---' is none), say why and stop\n"
        "  --for RESULT=VALUE   the result field and the value it should reach\n"
        "  --for RESULT=OTHER   or another result it should meet after the same press\n"
        "  --at-least, --at-most, --nearest\n"
        "                       the side of the crossing to take (default --at-least)\n"
        "  --from A, --to B     search NAME from A to B (default: the values the field\n"
        "                       stands for, such as 0 to 1 for a hit chance)\n"
        "  --step S             answer with the multiple of S nearest the crossing on\n"
        "                       that side; both multiples are told on standard error\n"
        "  --press BUTTON       right after these: the button that computes RESULT\n"
        "                       (default: the one that writes RESULT)\n"
        "\n"
        "Output, after the options above:\n"
        "  --print NAME         print NAME=TEXT (default: every field by key, unless\n"
        "                       --save or --solve is given); NAME may also be a\n"
        "                       result no field shows (see --list-fields)\n"
        "  --screenshot FILE    render the window to a PNG file\n";
    // The text is interrupted here so that the chart line lands between --screenshot and --save.
    // PlanBuilder::AddChart refuses --chart when the environment has no chart, so hasChart has to
    // agree with that setting for the help to be true.
    if (hasChart) {
        text += "  --chart FILE         write the chart to FILE.png, FILE.svg or its data to FILE.csv\n";
    }
    // The rest is a single expression with two optional parts. The matchup block brings its own
    // closing blank line, so leaving it out leaves no double gap. The window sentence names only
    // FILE.png for charts, since AddChart lets .svg and .csv through without a window. Defaults
    // such as 1000000000 rows or Button1 are written out as text and must be changed together with
    // the code that applies them, and so must the exit statuses.
    text +=
        "  --save FILE          write every field to an input set file, last of all;\n"
        "                       the old file stays whole if the write fails\n"
        "\n"
        "Batch runs, one row per unit:\n"
        "  --batch IN.csv       read the rows from a CSV file whose header names fields\n"
        "                       ('-': standard input); other columns pass through\n"
        "  --sweep NAME=FROM:TO:STEP\n"
        "                       make the rows instead; several sweeps of different\n"
        "                       input fields give every combination\n"
        "  --max-rows N         allow sweeps of up to N rows (default: 1000000000)\n"
        "  --output OUT.csv     write the table there instead of standard output ('-')\n"
        "  --delimiter D        ',', ';' or tab (default: found in the header)\n"
        "  --decimal SEP        '.' or ',' (default: the locale's)\n"
        "  --load FILE, --set NAME=TEXT\n"
        "                       the base every row starts from, in command-line order\n"
        "  --press BUTTON, --print NAME\n"
        "                       the presses (default Button1) and the printed fields\n"
        "                       (default: the ones the presses write) of every row\n"
        "  Options of single runs (--solve, --save, ...) do not go with a batch run.\n"
        "\n" +
        std::string(matchups ?
        "Every matchup of a roster:\n"
        "  --matchups UNITS.csv\n"
        "                       read units, one per row: a 'name' column, then the\n"
        "                       keys of a unit without 'unit1.' (weapon1.damage,\n"
        "                       ..., hull, shields; a missing column takes the initial\n"
        "                       text); write a row per ordered pair of different\n"
        "                       units: unit1, unit2 (the names), every result, error\n"
        "  --output, --delimiter, --decimal\n"
        "                       as for batch runs\n"
        "\n" : "") +
        "Information:\n"
        "  --list-fields        print the field table (key, field, kind, name) in\n"
        "                       Markdown\n"
        "  -h, --help           print this help and exit\n"
        "  --version            print the version and exit\n"
        "\n" +
        std::string(kSeparatorRule) + "No window system is loaded unless --screenshot" +
        std::string(hasChart ? " or --chart FILE.png" : "") +
        " is given.\n"
        "\n"
        "Exit status:\n"
        "  0   success\n"
        "  1   a press failed, a solve found no crossing, a batch row failed, or a\n"
        "      file or standard output could not be written\n"
        "  2   usage error: an unknown option or name, or an input set or CSV file\n"
        "      that cannot be read; nothing ran\n"
        "  128+N  a batch run was stopped by signal N (130: Ctrl+C); no output file\n"
        "      was written\n"
        "\n"
        "Examples:\n"
        "  Set a field, calculate and print a result:\n"
        "\n"
        "    " + name + " --set " + input + "=100 --press Button1 --print " + result + "\n"
        "\n"
        "  Open a saved unit and find the " + input + " that makes " + result + " 50:\n"
        "\n"
        "    " + name + " --load unit.set --solve " + input + " --for " + result + "=50\n"
        "\n"
        "  Calculate a saved unit and save the results with it:\n"
        "\n"
        "    " + name + " --load unit.set --press Button1 --save unit.set\n";
    return text;
}

}  // namespace calc
