// The self-contained Linux build links GCC 12's C++ library and unwinder, and
// answers what they ask of glibc beyond 2.28 itself. Each answer is checked
// here against what glibc's own gives, through the paths that use it.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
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

}  // namespace
