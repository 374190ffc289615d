// SPDX-License-Identifier: GPL-3.0-or-later
// Files on Windows: paths spelt the Windows way, replacing a file that exists
// (the C library's rename will not), devices, and a file's identity, which the
// C library cannot tell (its st_ino is always 0).
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "frame/files/file_identity.h"
#include "frame/files/input_set.h"
#include "frame/platform/wide_path.h"
#include "frame/testing/multiplier.h"
#include "frame/testing/temp_folder.h"

namespace calc {
namespace {

using testkit::Multiplier;
using WindowsFiles = testkit::TempFolderTest;

std::string Backslashed(std::string path) {
    std::replace(path.begin(), path.end(), '/', '\\');
    return path;
}

std::string Forwardslashed(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string SavedSet(const std::string& number) {
    Multiplier form;
    form.Field("number").SetText(number);
    return FormatInputSet(form, "multiplier");
}

void Save(const std::string& number, const std::string& path) {
    Multiplier form;
    form.Field("number").SetText(number);
    SaveInputSetFile(form, "multiplier", path);
}

TEST_F(WindowsFiles, EverySpellingOfAPathSavesThere) {
    std::filesystem::create_directory(Path("sub"));
    struct Case {
        const char* what;
        std::string path;      // as given to the program
        std::string landsAt;   // the file it must write
    };
    const Case cases[] = {
        {"backslashes", Backslashed(Path("sub/a.set")), Path("sub/a.set")},
        {"separators mixed", Root() + "\\sub/b.set", Path("sub/b.set")},
        {"forward slashes throughout", Forwardslashed(Path("c.set")), Path("c.set")},
        {"a name beyond ASCII", Path("g\xC3\xBCltiger Satz.set"), Path("g\xC3\xBCltiger Satz.set")},
    };
    ASSERT_EQ(Root().substr(1, 2), ":\\") << "a temporary folder on a drive";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Save("7", c.path);
        EXPECT_EQ(Read(c.landsAt), SavedSet("7"));
        Multiplier loaded;  // read back through the C library, in the manifest's UTF-8 code page
        LoadInputSetFile(loaded, "multiplier", c.path);
        EXPECT_EQ(loaded.Field("number").Text(), "7");
    }
    const std::vector<std::string> expected{"c.set", "g\xC3\xBCltiger Satz.set", "sub"};
    EXPECT_EQ(Names(), expected);  // no temporary file stays behind
}

TEST_F(WindowsFiles, SavingReplacesAFileThatExists) {
    Write("u.set", "old contents, longer than the new ones will be ......................................");
    Save("1", Path("u.set"));
    Save("2", Backslashed(Path("u.set")));
    EXPECT_EQ(Read(Path("u.set")), SavedSet("2"));
    EXPECT_EQ(Names(), std::vector<std::string>{"u.set"});
}

TEST_F(WindowsFiles, WhatCannotBeWrittenIsNamedAndNothingIsLeft) {
    std::filesystem::create_directory(Path("folder"));
    // A device's name with an extension would write to the device, not a file.
    const std::string cases[] = {Path("folder"), Path("missing/u.set"), Path("bad:name?.set"), Path("aux.csv"),
                                 Path("nul.csv"), Path("Com1.set"), Path("LPT9 .txt")};
    for (const std::string& path : cases) {
        try {
            Save("1", path);
            ADD_FAILURE() << "saved: " << path;
        } catch (const InputSetError& error) {
            EXPECT_EQ(std::string(error.what()).rfind(path + ": cannot write: ", 0), 0u) << error.what();
        }
    }
    EXPECT_EQ(Names(), std::vector<std::string>{"folder"});
}

TEST_F(WindowsFiles, TheNullDeviceIsWrittenInPlace) {
    EXPECT_NO_THROW(Save("1", "NUL"));
}

// As on other systems: a save through a symbolic link writes the file it points
// to (a link replaced by the new file would leave the target's old contents).
TEST_F(WindowsFiles, SavingThroughALinkReplacesTheFileItPointsTo) {
    Write("target.set", "old");
    constexpr DWORD kUnprivileged = 0x2;  // SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE
    if (!CreateSymbolicLinkW(WidePath(Path("link.set")).c_str(), WidePath(Path("target.set")).c_str(),
                             kUnprivileged)) {
        GTEST_SKIP() << "no symbolic links here (error " << GetLastError() << ")";
    }
    const DWORD attributes = GetFileAttributesW(WidePath(Path("link.set")).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        GTEST_SKIP() << "this system shows the link as a plain file (Wine)";
    }
    Save("5", Path("link.set"));
    EXPECT_EQ(Read(Path("target.set")), SavedSet("5"));
    EXPECT_EQ(Read(Path("link.set")), SavedSet("5"));  // read through the link
    EXPECT_EQ(Names(), (std::vector<std::string>{"link.set", "target.set"}));
}

TEST_F(WindowsFiles, AFileIsKnownByItsIdentityNotItsSpelling) {
    Write("in.csv", "a\n");
    Write("other.csv", "a\n");
    std::filesystem::create_directory(Path("sub"));
    std::filesystem::create_hard_link(Path("in.csv"), Path("link.csv"));
    const std::string in = Path("in.csv");
    EXPECT_TRUE(SameFile(in, Backslashed(in)));
    EXPECT_TRUE(SameFile(in, Path("sub/../IN.CSV")));
    EXPECT_TRUE(SameFile(in, Path("link.csv")));
    EXPECT_FALSE(SameFile(in, Path("other.csv")));
    EXPECT_FALSE(SameFile(in, Path("missing.csv")));
    EXPECT_FALSE(SameFile(Path("missing.csv"), Path("missing.csv")));
}

}  // namespace
}  // namespace calc
