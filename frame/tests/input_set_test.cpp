// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>


#include "frame/files/input_set.h"
#include "frame/testing/multiplier.h"
#include "frame/testing/temp_folder.h"
#include <thread>
#include "frame/files/atomic_file.h"

namespace calc {
namespace {

using testkit::Multiplier;

// Checks how the fields of a form are saved as text and read back, first in memory and then
// through real files. FormatInputSet writes a header and one line per field; ParseInputSet turns
// such text into a snapshot or throws, and ApplyFieldSnapshot puts that into a form. Loading a
// file must parse all of it before a field changes. The function here joins all edit fields into
// one string, so that whole forms can be compared at once. The file tests work in a temporary
// folder, and one of them changes process-wide limits that it has to restore.
std::string Texts(const TForm& form) {
    std::string texts;
    for (const TEdit* edit : form.Edits()) {
        texts += std::string(edit->Name()) + "=" + edit->Text() + ";";
    }
    return texts;
}

using InputSetFiles = testkit::TempFolderTest;

TEST(InputSet, SavesAHeaderAndEveryFieldByKeyExactlyAsItStands) {
    Multiplier form;
    form.Settings().decimalSeparator = ",";
    form.Field("number").SetText("2,5");
    // The text holds one backslash and a real line break. Saved, the backslash is doubled and the
    // break becomes \n, so a field always takes one line and the two cannot be confused when read
    // back.
    form.Field("factor").SetText("a\\b\nc");
    EXPECT_EQ(FormatInputSet(form, "multiplier"),
              "# multiplier input set, version " CALC_VERSION ", decimal separator \",\"\n"
              "number=2,5\nfactor=a\\\\b\\nc\nproduct=0\nsum=0\n");
}

TEST(InputSet, ARoundTripUnderEitherSeparatorGivesBackEveryText) {
    // Texts that a careless reader would change: empty, spaces at the ends, tabs and line breaks,
    // and the signs that start a comment or end a name.
    const std::string texts[] = {"", " 12 ", "1e5", "x\ty", "\xC3\xBC\r\n", "#", "=", "7=8"};
    for (const char* separator : {".", ","}) {
        for (const std::string& text : texts) {
            Multiplier saved;
            saved.Settings().decimalSeparator = separator;
            saved.Field("number").SetText(text);
            // A number with a fraction, written with the separator under test. Header and loading
            // form agree on it, so the text must come back unconverted.
            saved.Field("product").SetText(std::string("3") + separator + "25");
            Multiplier loaded;
            loaded.Settings().decimalSeparator = separator;
            ApplyFieldSnapshot(loaded, ParseInputSet(loaded, "multiplier", FormatInputSet(saved, "multiplier"), "u.set"));
            EXPECT_EQ(Texts(loaded), Texts(saved)) << separator << " " << text;
        }
    }
}

TEST(InputSet, AcrossSeparatorsOnlyTextsThatReadAsNumbersChange) {
    struct Row {
        std::string saved;  // under ","
        std::string loaded;  // under "."
    };
    // A text is converted only if all of it reads as a number under the comma: ",5" becomes ".5",
    // but "1,2,3" and "x,5" are no numbers and keep their commas. Blindly replacing each comma
    // would spoil them.
    const Row rows[] = {
        {"2,5", "2.5"}, {",5", ".5"}, {"-3,", "-3."}, {"1,5E3", "1.5E3"}, {"12", "12"},
        {"1,2,3", "1,2,3"}, {"x,5", "x,5"}, {"", ""},
    };
    for (const Row& row : rows) {
        Multiplier saved;
        saved.Settings().decimalSeparator = ",";
        saved.Field("number").SetText(row.saved);
        Multiplier loaded;
        // The comma is known to the loading side only from the header that FormatInputSet wrote;
        // the loading form itself keeps its default, the point.
        ApplyFieldSnapshot(loaded, ParseInputSet(loaded, "multiplier", FormatInputSet(saved, "multiplier"), "u.set"));
        EXPECT_EQ(loaded.Field("number").Text(), row.loaded) << row.saved;
    }
}

TEST(InputSet, PrintedOutputLoadsBackAndOnlyTheNamedFieldsChange) {
    Multiplier form;
    form.Settings().decimalSeparator = ",";
    // The contents below do not name product, so this text has to survive the load.
    form.Field("product").SetText("kept");
    const std::string contents =
        "\xEF\xBB\xBF"  // byte order mark
        "  # a comment\r\n"
        "\r\n"
        "Edit1=1,5\r\n"
        "  factor = 4\n"  // spaces around a name are no part of it; the text keeps its own
        "# multiplier input set, decimal separator \".\"\n"  // a header after the first field is a comment
        "Edit1=2,5";
    // Edit1 occurs twice and the later 2,5 wins, even though its line has no line break at the
    // end. With no header before the first field, the numbers are taken as the form's own and keep
    // their commas.
    ApplyFieldSnapshot(form, ParseInputSet(form, "multiplier", contents, "p.txt"));
    EXPECT_EQ(Texts(form), "Edit1=2,5;Edit2= 4;Edit3=kept;Edit4=0;");
}

TEST(InputSet, ABadFileNamesItsLineAndWhy) {
    const std::pair<std::string, std::string> cases[] = {
        {"number=1\nfactor\n", "f.set:2: expected NAME=TEXT, got 'factor'"},
        {"number=1\nnumbr=2\n", "f.set:2: no field named 'numbr' (did you mean 'number'?)"},
        {"Button1=2\n", "f.set:1: no field named 'Button1'"},
        {"=2\n", "f.set:1: no field name before '='"},
        {"\n\nnumber=1\\q\n", "f.set:3: bad escape '\\q' (a backslash starts \\\\, \\r, \\n, \\t or \\xHH)"},
        {"number=\xFF\n", "f.set:1: not UTF-8 text (write other bytes as \\xHH)"},
        {"# scalingcalc input set, version 0.1.0, decimal separator \".\"\nnumber=1\n",
         "f.set:1: this is a scalingcalc input set, not a multiplier input set"},
        {"# outputcalc input set, version 0.1.0, decimal separator \".\"\nnumber=1\n",
         "f.set:1: this is an outputcalc input set, not a multiplier input set"},
        // "1" as separator would read 15 as .5.
        {"# multiplier input set, version 0.1.0, decimal separator \"1\"\nnumber=15\n",
         "f.set:1: the decimal separator must be \".\" or \",\""},
        {"# multiplier input set, decimal separator \"\"\n", "f.set:1: the decimal separator must be"},
        {"number=1\r5\n", "f.set:1: a carriage return inside the line (write it as \\r)"},
        {"number=1\nfactor=a" + std::string(1, '\0') + "b\n", "f.set:2: a NUL byte (write it as \\x00)"},
        // No number under the file's separator, another number under the form's.
        {"# multiplier input set, decimal separator \",\"\nnumber=1.5\n",
         "f.set:2: '1.5' is no number with the file's decimal separator \",\""},
        // Printed output of another program names fields by its own keys.
        {"unit1.hull=5\n", "f.set:1: no field named 'unit1.hull'"},
    };
    for (const auto& [contents, message] : cases) {
        Multiplier form;
        try {
            ParseInputSet(form, "multiplier", contents, "f.set");
            ADD_FAILURE() << "accepted: " << contents;
        } catch (const InputSetError& error) {
            // Only the start is compared, so a case may leave out the end of a message, such as a
            // suggested name.
            EXPECT_EQ(std::string(error.what()).substr(0, message.size()), message);
        }
    }
}

TEST(InputSet, AFieldNamedOnManyLinesTakesTheLastText) {
    Multiplier form;
    std::string contents;
    for (int i = 0; i < 1000; ++i) {
        contents += "number=" + std::to_string(i) + "\nEdit1=x\n";
    }
    // Two thousand lines under two names for one field shrink to a single entry, under the field
    // name and with the last text. Fields the file does not name are absent, which is what leaves
    // them untouched on applying.
    EXPECT_EQ(ParseInputSet(form, "multiplier", contents + "factor=2\n", "m.set"),
              (FieldSnapshot{{"Edit1", "x"}, {"Edit2", "2"}}));
}

TEST_F(InputSetFiles, LoadingIsAllOrNothing) {
    // Three good lines come before the bad fourth. Applying line by line would have changed three
    // fields before the error.
    Write("bad.set", "number=5\nfactor=6\nproduct=7\nnonsense\n");
    Multiplier form;
    const std::string before = Texts(form);
    EXPECT_THROW(LoadInputSetFile(form, "multiplier", Path("bad.set")), InputSetError);
    EXPECT_EQ(Texts(form), before);
}

TEST_F(InputSetFiles, AFileThatCannotBeReadIsNamed) {
    Multiplier form;
    // A missing file and a folder fail for different reasons, so only the path and the word
    // "cannot" are required.
    for (const std::string& path : {Path("missing.set"), Root()}) {
        try {
            LoadInputSetFile(form, "multiplier", path);
            ADD_FAILURE() << path;
        } catch (const InputSetError& error) {
            EXPECT_EQ(std::string(error.what()).rfind(path + ": cannot", 0), 0u) << error.what();
        }
    }
}

// A window must never wait on a pipe; a script may read one.
TEST_F(InputSetFiles, APipeIsReadOnlyWhenStreamsAreAllowed) {
    // With mkfifo the pipe exists but has no writer, and a plain open for reading would wait until
    // one comes.
    ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
    Multiplier form;
    try {
        LoadInputSetFile(form, "multiplier", Path("fifo"));  // nobody writes: this would block
        ADD_FAILURE() << "a pipe was read";
    } catch (const InputSetError& error) {
        EXPECT_EQ(std::string(error.what()).rfind(Path("fifo") + ": cannot open: not a regular file", 0), 0u)
            << error.what();
    }
    // Opening a pipe blocks each side until the other one opens it too, so the writer needs its
    // own thread; writing first in this thread would hang.
    std::thread writer([this] { Write("fifo", "number=7\n"); });
    LoadInputSetFile(form, "multiplier", Path("fifo"), InputSetReading{.streams = true});
    writer.join();
    EXPECT_EQ(form.Field("number").Text(), "7");
}

// What a careful editor does: a read-only file stays; a hard link's other names
// keep the old contents (the save is a new file under this name); a link to a
// file not there yet creates that file and stays a link.
TEST_F(InputSetFiles, SavingOverReadOnlyFilesLinksAndDanglingLinks) {
    Multiplier form;
    // The form is not changed in this test, so this one text is what each successful save must
    // produce.
    const std::string saved = FormatInputSet(form, "multiplier");
    Write("ro.set", "old");
    // The mode has to be checked on purpose: replacing a file by renaming needs write permission
    // for the folder, not for the file.
    chmod(Path("ro.set").c_str(), 0444);
    EXPECT_THROW(SaveInputSetFile(form, "multiplier", Path("ro.set")), InputSetError);
    EXPECT_EQ(Read(Path("ro.set")), "old");

    Write("one.set", "old");
    // Both names now mean the same file. Writing in place through two.set would change one.set as
    // well, whereas a new file under two.set leaves it alone.
    ASSERT_EQ(link(Path("one.set").c_str(), Path("two.set").c_str()), 0);
    SaveInputSetFile(form, "multiplier", Path("two.set"));
    EXPECT_EQ(Read(Path("two.set")), saved);
    EXPECT_EQ(Read(Path("one.set")), "old");

    // The link's target is relative and is looked up from the link's own folder, so new.set must
    // appear there and not in the current directory.
    ASSERT_EQ(symlink("new.set", Path("dangling.set").c_str()), 0);
    SaveInputSetFile(form, "multiplier", Path("dangling.set"));
    EXPECT_EQ(Read(Path("new.set")), saved);
    struct stat status {};
    // Unlike stat, lstat looks at the link itself; stat would follow it and report the regular
    // file.
    ASSERT_EQ(lstat(Path("dangling.set").c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    EXPECT_EQ(Names(), (std::vector<std::string>{"dangling.set", "new.set", "one.set", "ro.set", "two.set"}));
}

TEST_F(InputSetFiles, SavingReplacesTheFileWholeAndKeepsItsPermissions) {
    Multiplier form;
    form.Field("number").SetText("42");
    Write("u.set", "old");
    // A newly created file would not normally have exactly this mode, so it must be carried over
    // from the old file.
    chmod(Path("u.set").c_str(), 0640);
    // Run as root, saving another user's file must leave it theirs.
    const bool root = geteuid() == 0;
    // Giving a file to another user takes root's rights, so the owner is tested only then. The
    // numeric ids need no matching accounts.
    if (root) {
        ASSERT_EQ(chown(Path("u.set").c_str(), 4321, 4322), 0);
    }
    SaveInputSetFile(form, "multiplier", Path("u.set"));
    EXPECT_EQ(Read(Path("u.set")), FormatInputSet(form, "multiplier"));
    struct stat status {};
    stat(Path("u.set").c_str(), &status);
    // The mask removes the file type bits that st_mode also holds.
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    if (root) {
        EXPECT_EQ(status.st_uid, 4321u);
        EXPECT_EQ(status.st_gid, 4322u);
    }
    EXPECT_EQ(Names(), std::vector<std::string>{"u.set"});  // no temporary file left
}

TEST_F(InputSetFiles, SavingThroughALinkReplacesTheFileItPointsTo) {
    Multiplier form;
    Write("real.set", "old");
    ASSERT_EQ(symlink("real.set", Path("link.set").c_str()), 0);
    // A rename onto the link's own name would replace the link and leave real.set with the old
    // text; the link has to be resolved first.
    SaveInputSetFile(form, "multiplier", Path("link.set"));
    struct stat status {};
    lstat(Path("link.set").c_str(), &status);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    EXPECT_EQ(Read(Path("real.set")), FormatInputSet(form, "multiplier"));
}

// A full disk, made with a file size limit: the old file stays and no temporary one.
TEST_F(InputSetFiles, AFailedWriteLosesNeitherTheOldFileNorTheFolder) {
    Multiplier form;
    // Long enough to pass the limit of 1000 bytes set below, so the write must fail partway.
    form.Field("number").SetText(std::string(4096, '7'));
    Write("u.set", "old");
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Past the limit the system sends SIGXFSZ, which by default ends the process. With the signal
    // ignored the write fails with an error instead, and that error is what the test wants to see.
    const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so an ordinary user can raise the soft
    // one again afterwards.
    small.rlim_cur = 1000;
    setrlimit(RLIMIT_FSIZE, &small);
    std::string message;
    try {
        SaveInputSetFile(form, "multiplier", Path("u.set"));
    } catch (const InputSetError& error) {
        message = error.what();
    }
    // Limit and handler hold for the whole process, so they are restored before the checks. The
    // exception was caught above so that this point is reached; if none came, message is empty and
    // the first check fails.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(message, Path("u.set") + ": cannot write: File too large");
    EXPECT_EQ(Read(Path("u.set")), "old");
    EXPECT_EQ(Names(), std::vector<std::string>{"u.set"});
}

// A closed terminal or a kill while a file is half written: the program ends as
// the signal says, and its temporary file goes with it.
TEST_F(InputSetFiles, AFatalSignalMidWriteLeavesNoTemporaryFile) {
    for (const int signal : {SIGHUP, SIGTERM}) {
        // The signal must end a process, so a child does the writing and the parent lives on to
        // check the folder.
        const pid_t child = fork();
        if (child == 0) {
            AtomicFile file(Path("u.set"));
            file.Write("half");
            // The default action of both signals ends the child here. If raise returned, _exit
            // would end it normally without running the test program's remaining code, and the
            // parent would see no signal.
            raise(signal);
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
        // A fatal signal runs no destructors, so the half-written file must be removed on the
        // signal's own path. The target u.set must not appear either, as the write was never
        // finished.
        EXPECT_EQ(Names(), std::vector<std::string>{});
    }
}

TEST_F(InputSetFiles, DevicesAreWrittenInPlaceAndTheirErrorsReported) {
    Multiplier form;
    // A device cannot be replaced by a new file the way a regular file is; the text has to go into
    // the device itself.
    EXPECT_NO_THROW(SaveInputSetFile(form, "multiplier", "/dev/null"));
    try {
        SaveInputSetFile(form, "multiplier", "/dev/full");
        ADD_FAILURE() << "no error from /dev/full";
    } catch (const InputSetError& error) {
        EXPECT_STREQ(error.what(), "/dev/full: cannot write: No space left on device");
    }
    struct stat status {};
    ASSERT_EQ(stat("/dev/full", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));  // still the device, not a file renamed over it
}

TEST_F(InputSetFiles, PathsAreBytesOpenedAsGiven) {
    Multiplier form;
    form.Field("number").SetText("9");
    // The byte 0xFF cannot occur in valid UTF-8. File contents must be UTF-8, but a path is handed
    // to the system unchanged, so the folder must list exactly these bytes.
    const std::string name = "bad\xFF name.set";
    SaveInputSetFile(form, "multiplier", Path(name));
    EXPECT_EQ(Names(), std::vector<std::string>{name});
    // A second form, so that the 9 can only have come from the file.
    Multiplier loaded;
    LoadInputSetFile(loaded, "multiplier", Path(name));
    EXPECT_EQ(loaded.Field("number").Text(), "9");
}

}  // namespace
}  // namespace calc
