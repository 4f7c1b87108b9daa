// The self-contained Linux build links GCC's C++ library and unwinder, and
// answers what they ask of glibc beyond its machine's floor (2.28, or 2.36 on
// loong64). Each answer is checked here against what glibc's own gives,
// through the paths that use it.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

// Thrown through frames of another translation unit and of the C++ library,
// so the unwinder must find each one's table.
[[gnu::noinline]] void throwFromDeepDown(int depth) {
    if (depth == 0) throw std::runtime_error("deep");
    throwFromDeepDown(depth - 1);
}

TEST(GlibcFloor, ExceptionsAreCaughtThroughEveryFrame) {
    EXPECT_THROW(throwFromDeepDown(20), std::runtime_error);
    EXPECT_THROW((void)std::stoi("not a number"), std::invalid_argument);
    try {
        (void)std::string().at(1);
        FAIL() << "no exception";
    } catch (const std::out_of_range&) {
    }
}

TEST(GlibcFloor, ExceptionsInAnotherThread) {
    bool caught = false;
    std::thread worker([&caught] {
        try {
            throwFromDeepDown(5);
        } catch (const std::runtime_error&) {
            caught = true;
        }
    });
    worker.join();
    EXPECT_TRUE(caught);
}

// The old versions of exp, exp2, log, log2 and pow give glibc's values, which
// are correctly rounded at these points.
TEST(GlibcFloor, OldMathVersionsGiveTheSameValues) {
    volatile double one = 1.0;  // keeps the compiler from folding the calls
    EXPECT_EQ(std::exp(one), 2.718281828459045);
    EXPECT_EQ(std::exp2(one * 10), 1024.0);
    EXPECT_EQ(std::log(one * 1000), 6.907755278982137);
    EXPECT_EQ(std::log2(one * 1024), 10.0);
    EXPECT_EQ(std::pow(one * 2, 0.5), 1.4142135623730951);
    EXPECT_TRUE(std::isnan(std::log(-one)));
    EXPECT_EQ(std::pow(one * 0, -1), HUGE_VAL);
}

// A wait on the steady clock lasts until its deadline, and a notification
// ends it before.
TEST(GlibcFloor, SteadyClockWaits) {
    using namespace std::chrono_literals;
    std::mutex mutex;
    std::condition_variable condition;
    std::unique_lock lock(mutex);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(condition.wait_until(lock, start + 50ms), std::cv_status::timeout);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 50ms);

    bool ready = false;
    std::thread notifier([&] {
        const std::lock_guard guard(mutex);
        ready = true;
        condition.notify_one();
    });
    EXPECT_TRUE(condition.wait_for(lock, 60s, [&ready] { return ready; }));
    lock.unlock();
    notifier.join();
}

// The C++ library's "arc4random" source is the floor's arc4random, which asks
// the kernel. Its default source takes the processor's RDSEED or RDRAND where
// there is one, and the floor's arc4random otherwise; both must draw.
TEST(GlibcFloor, RandomDeviceDraws) {
    for (const char* token : {"arc4random", "default"}) {
        std::random_device device(token);
        std::set<std::uint32_t> draws;
        for (int i = 0; i < 16; ++i) draws.insert(device());
        EXPECT_GT(draws.size(), 12u) << token;
    }
}

// With glibc 2.38's headers strtol and its kin are C23's, which read a "0b"
// prefix in base 0 and 2; where the floor is older they are answered by the
// old functions, and must still read as C23 does.
TEST(GlibcFloor, StrtolReadsAsC23) {
#if !__GLIBC_PREREQ(2, 38)
    GTEST_SKIP() << "these C library headers predate C23's strtol";
#else
    struct Case {
        const char* text;
        int base;
        long long value;
        int used;  // characters read
        bool overflow;
    };
    const std::string ones(64, '1');
    const std::string top = "-0b1" + std::string(63, '0');  // -2^63
    const std::string allOnes = "0b" + ones;
    const Case cases[] = {
        {"0b101", 0, 5, 5, false},
        {"  -0b101 rest", 2, -5, 8, false},
        {"+0B11", 0, 3, 5, false},
        {"0b", 0, 0, 1, false},     // no binary digit: the 0 alone
        {"0b102", 2, 2, 4, false},  // stops at the 2
        {"0b1", 10, 0, 1, false},   // no prefix in base 10
        {"0x1f", 0, 31, 4, false},
        {"017", 0, 15, 3, false},
        {allOnes.c_str(), 0, LLONG_MAX, 66, true},
        {top.c_str(), 2, LLONG_MIN, 67, false},
    };
    for (const Case& c : cases) {
        char* end = nullptr;
        errno = 0;
        const long long value = std::strtoll(c.text, &end, c.base);
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(end - c.text, c.used) << c.text;
        EXPECT_EQ(errno == ERANGE, c.overflow) << c.text;
        errno = 0;
        EXPECT_EQ(static_cast<long long>(std::strtol(c.text, &end, c.base)), c.value) << c.text;
        EXPECT_EQ(end - c.text, c.used) << c.text;
    }
    char* end = nullptr;
    EXPECT_EQ(std::strtoull("-0b1", &end, 0), ULLONG_MAX);  // the negation, as in base 10
    EXPECT_EQ(std::strtoul(" 0b11x", &end, 2), 3ul);
    EXPECT_STREQ(end, "x");

    int count = 0;
    unsigned hex = 0;
    char word[8] = {};
    EXPECT_EQ(std::sscanf("12 1f xpm", "%d %x %7s", &count, &hex, word), 3);
    EXPECT_EQ(count, 12);
    EXPECT_EQ(hex, 0x1fu);
    EXPECT_STREQ(word, "xpm");
#endif
}

}  // namespace
