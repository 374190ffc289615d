// SPDX-License-Identifier: GPL-3.0-or-later
// The CSV reader on hostile input: quotes that never close, records without end,
// pipes that deliver rows slowly or not at all.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

#include <chrono>
#include <future>
#include <thread>

#include "frame/files/csv_reader.h"
#include "frame/files/input_file.h"
#include "frame/batch/stop_pipe.h"

namespace calc {
namespace {

using ::testing::ElementsAre;
using Records = std::vector<std::vector<std::string>>;

Records ReadAll(const std::string& text) {
    std::size_t at = 0;
    // Seven bytes at a time, so records and quotes straddle the reads.
    CsvReader reader([&](char* buffer, std::size_t size) {
        const std::size_t got = std::min({size, std::size_t{7}, text.size() - at});
        std::copy_n(text.data() + at, got, buffer);
        at += got;
        return got;
    });
    Records records;
    if (reader.Open(0)) {
        reader.Read([&](std::span<const std::string> cells) {
            records.emplace_back(cells.begin(), cells.end());
            return true;
        });
    }
    return records;
}

std::string ErrorOf(const std::string& text) {
    try {
        ReadAll(text);
    } catch (const CsvFormatError& error) {
        return error.what();
    }
    return "no error";
}

TEST(CsvReader, AQuoteThatNeverClosesIsAnErrorAtTheLineWhereItOpened) {
    const std::string longCell(CsvReader::kLongestRecord, 'x');
    const struct {
        const char* what;
        std::string text;
        std::string error;
    } cases[] = {
        {"a stray quote in a row", "name,v\na,1\n\"b,2\nc,3\nd,4\n",
         "line 3: a quoted cell starts here and its closing quote never comes"},
        {"after a closed quoted cell over two lines", "n\n\"two\nlines\"\n\"open\nmore\n",
         "line 4: a quoted cell starts here and its closing quote never comes"},
        {"a second cell opens where the first one closed", "n\n\"a\nb\",\"c\nd\n",
         "line 3: a quoted cell starts here and its closing quote never comes"},
        {"CRLF and lone CR end one line each", "n\r\na\r\rb\r\n\"c\r\n",
         "line 5: a quoted cell starts here and its closing quote never comes"},
        {"in the header", "\"name,v\na,1\n", "line 1: a quoted cell starts here and its closing quote never comes"},
        {"past the longest record", "n\n\"" + longCell + "\n",
         "line 2: a quoted cell starts here and runs past 1 MiB without its closing quote"},
        {"a record without line ends", "n\n" + longCell + "x",
         "line 2: a record longer than 1 MiB"},
        {"a header without line end", longCell + "x", "line 1: a record longer than 1 MiB"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(ErrorOf(test.text), test.error);
    }
}

TEST(CsvReader, QuotesThatDoCloseAreCells) {
    EXPECT_THAT(ReadAll("n,m\n\"a\"\"b\",\"c\nd\"\n\"e\""),
                ElementsAre(ElementsAre("n", "m"), ElementsAre("a\"b", "c\nd"), ElementsAre("e")));
    // A quote inside an unquoted cell is a character, not the start of a quoted cell.
    EXPECT_THAT(ReadAll("n\nab\"c\n"), ElementsAre(ElementsAre("n"), ElementsAre("ab\"c")));
    const std::string longest(CsvReader::kLongestRecord - 1, 'x');
    EXPECT_EQ(ReadAll("n\n" + longest + "\n").at(1).at(0).size(), longest.size());
}

#ifdef _WIN32
// Windows has no name for a pipe's end: the pipe stands in for standard input,
// the one pipe an input is opened without a name.
class PipeInput : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(_pipe(fds_, 4096, _O_BINARY), 0);
        savedInput_ = _dup(0);
        ASSERT_EQ(_dup2(fds_[0], 0), 0);
    }
    void TearDown() override {
        if (savedInput_ >= 0) {
            _dup2(savedInput_, 0);
            _close(savedInput_);
        } else {
            _close(0);
        }
        _close(fds_[0]);
        if (fds_[1] >= 0) {
            _close(fds_[1]);
        }
    }
    std::string ReadEnd() const { return "-"; }
    void Send(const std::string& bytes) const {
        ASSERT_EQ(_write(fds_[1], bytes.data(), static_cast<unsigned>(bytes.size())), static_cast<int>(bytes.size()));
    }
    void CloseWriteEnd() {
        _close(fds_[1]);
        fds_[1] = -1;
    }

    int fds_[2] = {-1, -1};
    int savedInput_ = -1;
};
#else
class PipeInput : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(pipe(fds_), 0); }
    void TearDown() override {
        close(fds_[0]);
        if (fds_[1] >= 0) {
            close(fds_[1]);
        }
    }
    std::string ReadEnd() const { return "/dev/fd/" + std::to_string(fds_[0]); }
    void Send(const std::string& bytes) const { ASSERT_EQ(write(fds_[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size())); }
    void CloseWriteEnd() {
        close(fds_[1]);
        fds_[1] = -1;
    }

    int fds_[2] = {-1, -1};
};
#endif

// Each row reaches the handler as soon as its line is in the pipe, while the
// writer still holds the pipe open.
TEST_F(PipeInput, RowsAreHandledAsTheyArrive) {
    InputFile input(ReadEnd());
    CsvReader reader([&input](char* buffer, std::size_t size) { return input.Read(buffer, size); });
    Send("a,b\n1,2\n");
    ASSERT_TRUE(reader.Open(0));
    std::promise<void> secondRow;
    std::thread writer([&] {
        secondRow.get_future().wait();
        Send("3,4\n");
        CloseWriteEnd();
    });
    Records records;
    reader.Read([&](std::span<const std::string> cells) {
        records.emplace_back(cells.begin(), cells.end());
        if (records.size() == 2) {
            secondRow.set_value();  // the writer waits for this: a row held back would hang the test
        }
        return true;
    });
    writer.join();
    EXPECT_THAT(records, ElementsAre(ElementsAre("a", "b"), ElementsAre("1", "2"), ElementsAre("3", "4")));
}

// A read waiting on a pipe nobody writes to ends when a stop is raised from
// another thread, as a signal handler or the Cancel button raises it.
TEST_F(PipeInput, AStopEndsAWaitingRead) {
    StopPipe stop;
    InputFile input(ReadEnd(), stop.ReadFd());
    std::thread stopper([&stop] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        stop.Raise();
    });
    char buffer[16];
    EXPECT_THROW(input.Read(buffer, sizeof buffer), Stopped);
    stopper.join();
}

}  // namespace
}  // namespace calc
