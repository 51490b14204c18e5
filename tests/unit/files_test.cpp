// Bounded reading: the head of a file, and its lines a chunk at a time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files.h"
#include "settings_test_support.h"

namespace {
using settings_test::TempFolder;
using Lines = std::vector<std::string>;

// Writes `content`, opens it, and collects every line LineReader gives with a limit of `maxLine`.
// Any open or read failure fails the calling test.
Lines ReadLines(const TempFolder& folder, const std::string& content, std::size_t maxLine) {
  folder.Write("f.txt", content);
  InputFile file(folder.File("f.txt"));
  EXPECT_EQ(FileReadResult::Ok, file.OpenResult());
  LineReader reader(file, maxLine);
  Lines lines;
  std::string line;
  while (reader.Next(line)) lines.push_back(line);
  EXPECT_FALSE(reader.Failed());
  return lines;
}

TEST(LineReader, SplitsAtLfDropsTheCrBeforeItAndCutsLongLines) {
  TempFolder folder;
  // 70000 bytes is more than one 64 KiB read, so the long cases cross a read boundary.
  const std::string big(70000, 'a');  // beyond one read of 64 KiB
  struct Case {
    std::string content;
    std::size_t maxLine;
    Lines lines;
  } cases[] = {
      {"", 100, {}},
      {"\n", 100, {""}},
      {"one\r\ntwo\nthree", 100, {"one", "two", "three"}},
      {"one\r\n\r\n", 100, {"one", ""}},
      {"a\rb\r\r\n", 100, {"a\rb\r"}},
      {"abcdef\r\nxy\n", 4, {"abcd", "xy"}},
      {"abc\r\n", 4, {"abc"}},
      {"abcd\r\r\n", 5, {"abcd\r"}},  // cut before the CR that ends it: kept as it stands
      {big + "\nend", 100, {std::string(100, 'a'), "end"}},
      {big + "\r\nend\n", big.size() + 10, {big, "end"}},
      // The CR and its LF in different reads.
      {std::string(65535, 'b') + "\r\nc", 70000, {std::string(65535, 'b'), "c"}},
  };
  // A lone CR stays in the line. A line longer than `maxLine` keeps its first `maxLine` bytes, and
  // the rest up to the LF is dropped: "abcdef" with 4 gives "abcd". In the last case the CR is
  // byte 65535, the end of the first read, and the LF starts the second read.
  for (const Case& c : cases) EXPECT_EQ(c.lines, ReadLines(folder, c.content, c.maxLine)) << c.content.substr(0, 20);
}

// A missing file gives Missing, and a path that exists but is a folder gives Failed.
TEST(LineReader, FileThatCannotBeOpenedSaysWhy) {
  TempFolder folder;
  folder.MakeFolder("sub");
  EXPECT_EQ(FileReadResult::Missing, InputFile(folder.File("none.txt")).OpenResult());
  EXPECT_EQ(FileReadResult::Failed, InputFile(folder.File("sub")).OpenResult());
}

// The file is 200000 bytes. A bound of 0 reads nothing and reports the file as cut, while a bound
// equal to the size or above it reports it as not cut.
TEST(ReadFileHead, ReadsAtMostTheBoundAndTellsWhetherTheFileWentOn) {
  TempFolder folder;
  const std::string content(200000, 'x');
  folder.Write("f.txt", content);
  struct Case {
    std::size_t maxBytes;
    std::size_t size;
    bool cut;
  } cases[] = {{0, 0, true}, {10, 10, true}, {199999, 199999, true}, {200000, 200000, false}, {300000, 200000, false}};
  for (const Case& c : cases) {
    std::string read;
    // `cut` starts as the opposite of the expected value, which proves ReadFileHead writes it.
    bool cut = !c.cut;
    EXPECT_EQ(FileReadResult::Ok, ReadFileHead(folder.File("f.txt"), c.maxBytes, read, cut));
    EXPECT_EQ(c.size, read.size()) << c.maxBytes;
    EXPECT_EQ(c.cut, cut) << c.maxBytes;
  }
  // Starts with stale text to prove that a missing file leaves the output empty.
  std::string read = "stale";
  bool cut = true;
  EXPECT_EQ(FileReadResult::Missing, ReadFileHead(folder.File("none"), 10, read, cut));
  EXPECT_TRUE(read.empty());
}

}  // namespace
