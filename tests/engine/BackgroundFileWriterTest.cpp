// Saves written on a worker thread: what reaches the disk, and when.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/BackgroundFileWriter.h"
#include "engine/io/Files.h"
#include "support/Harness.h"

namespace {

namespace fs = std::filesystem;
using engine::BackgroundFileWriter;
using engine::Files;

class BackgroundFileWriterTest : public ::testing::Test {
protected:
    testing_support::Harness harness_{false};
    // Built from harness_, so it has to be declared after it.
    fs::path file_ = harness_.dataFolder() / "save.xml";
};

TEST_F(BackgroundFileWriterTest, AFlushWaitsForTheLatestBytesOfEachFile) {
    BackgroundFileWriter writer;
    const fs::path other = harness_.dataFolder() / "other.xml";
    // The 50 writes to one path may be merged on the way; only the last, version 49, has to be on
    // disk after Flush.
    for (int i = 0; i < 50; ++i) {
        writer.Write(file_, "version " + std::to_string(i));
    }
    writer.Write(other, "other");
    writer.Flush();
    EXPECT_EQ(Files::ReadFile(file_), "version 49");
    EXPECT_EQ(Files::ReadFile(other), "other");
    EXPECT_TRUE(writer.TakeFailures().empty());
}

TEST_F(BackgroundFileWriterTest, TheLastWriteIsFinishedWhenTheWriterGoes) {
    {
        // The inner scope ends the writer's life without a Flush, so its destructor has to finish
        // the pending write before the file is read.
        BackgroundFileWriter writer;
        writer.Write(file_, "first");
        writer.Write(file_, "last, asked for just before the game closed");
    }
    EXPECT_EQ(Files::ReadFile(file_), "last, asked for just before the game closed");
}

TEST_F(BackgroundFileWriterTest, FailuresComeBackOnceWithTheirReason) {
    // A folder at the target path makes the write fail reliably. The failure is collected on the
    // worker and handed over by TakeFailures, which also empties the list, so a second call
    // returns nothing.
    fs::create_directory(file_);
    BackgroundFileWriter writer;
    writer.Write(file_, "cannot replace a folder");
    writer.Flush();
    EXPECT_EQ(writer.TakeFailures(), std::vector<std::string>{"Is a directory"});
    EXPECT_TRUE(writer.TakeFailures().empty());
    // Reporting is left to whoever takes the failures.
    EXPECT_TRUE(harness_.logLines().empty()) << "the worker never logs";
}

}  // namespace
