// A verification record computed on one desk must read the same on every
// other: every case in the same-numbers table, made on x86-64 Linux, gives
// the same texts on this platform.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "same_numbers/corpus.h"
#include "same_numbers/table.h"

namespace tessaril::same_numbers {
namespace {

// Returns the rest of each table line that starts with prefix, in table order. Lines with other
// prefixes, such as the # comments, are skipped.
std::vector<std::string> tableLines(std::string_view prefix) {
    std::vector<std::string> lines;
    std::istringstream table{std::string(kTable)};
    for (std::string line; std::getline(table, line);) {
        if (line.starts_with(prefix)) lines.push_back(line.substr(prefix.size()));
    }
    return lines;
}

// Keeps empty parts, so blank boxes keep their place: "1;;2" gives {"1", "", "2"} and "" gives
// {""}. On the last part end is npos, and substr takes the rest.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

TEST(SameNumbers, HandPickedCasesShowTheTableTexts) {
    const auto cases = tableLines("case ");
    ASSERT_FALSE(cases.empty());
    for (const std::string& line : cases) {
        // "NAME: INPUTS -> RESULTS"
        const std::size_t colon = line.find(": ");
        const std::size_t arrow = line.find(" -> ");
        ASSERT_NE(colon, std::string::npos) << line;
        ASSERT_NE(arrow, std::string::npos) << line;
        const auto* info = calculationNamed(line.substr(0, colon));
        ASSERT_NE(info, nullptr) << line;
        // colon + 2 skips ": ", and the length stops just before the first " -> ".
        const auto inputs = split(std::string_view(line).substr(colon + 2, arrow - colon - 2), ';');
        // A wrong box count stops the case here, before results are computed from inputs the
        // calculation has no boxes for.
        ASSERT_EQ(inputs.size(), boxCounts(info->calculation).inputs) << line;
        EXPECT_EQ(info->name, line.substr(0, colon));
        // The line rebuilt from the recomputed results must equal the table's line byte for byte.
        // Any result text that differs on this platform fails the case.
        EXPECT_EQ(std::string(info->name) + ": " +
                      caseLine(inputs, joinedResults(info->calculation, inputs)),
                  line);
    }
}

TEST(SameNumbers, GeneratedCasesGiveTheTableDigests) {
    std::set<std::string_view> covered;
    for (const std::string& line : tableLines("generated ")) {
        std::istringstream fields(line);
        std::string name;
        std::uint64_t seed = 0;
        int count = 0;
        std::string digest;
        // Seed and count are read from the table line, not from kSeed and kCount, so the digest is
        // recomputed for exactly the cases the table was made from.
        ASSERT_TRUE(fields >> name >> seed >> count >> digest) << line;
        const auto* info = calculationNamed(name);
        ASSERT_NE(info, nullptr) << line;
        covered.insert(info->name);
        EXPECT_EQ(generatedDigest(info->calculation, seed, count), digest)
            << "some of the " << count << " generated " << name
            << " cases show other texts here than on x86-64 Linux; find them by comparing "
               "`same_numbers_generator --list "
            << name << "` on both";
    }
    // covered holds only distinct names that calculationNamed found. A repeated line adds nothing,
    // so equal size means each calculation has a generated line.
    EXPECT_EQ(covered.size(), calculations().size()) << "every calculation has generated cases";
}

}  // namespace
}  // namespace tessaril::same_numbers
