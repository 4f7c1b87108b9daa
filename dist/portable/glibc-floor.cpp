// The self-contained Linux program runs on the oldest glibc of its machine's
// desks, TESSARIL_GLIBC_FLOOR_MINOR (2.28 on amd64 and arm64, 2.36 on
// loong64, from dist/portable/elf-policy), and carries GCC's C++ library and
// unwinder, which were built against a newer C library. What they and the
// program ask of glibc beyond the floor is answered here, from what the floor
// has; each answer is compiled only where the floor lacks it, and
// scripts/lib/check-elf proves that nothing newer is left.
#include <link.h>
#include <pthread.h>
#include <sys/random.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#ifndef TESSARIL_GLIBC_FLOOR_MINOR
#error "TESSARIL_GLIBC_FLOOR_MINOR names the oldest glibc 2.x the program runs on"
#endif

extern "C" {

#if TESSARIL_GLIBC_FLOOR_MINOR < 29
// glibc 2.29 gave exp, exp2, log, log2 and pow new versions that only drop
// the old System V error handling; the values are the same. The program is
// linked with --wrap for each, so every call lands on the old version.
#if defined(__x86_64__)
#define TESSARIL_OLD_GLIBC "GLIBC_2.2.5"
#elif defined(__aarch64__)
#define TESSARIL_OLD_GLIBC "GLIBC_2.17"
#else
#error "no old glibc version known for this processor"
#endif

#define TESSARIL_OLD_MATH(name, params, args)                                \
    double tessaril_old_##name params;                                       \
    __asm__(".symver tessaril_old_" #name "," #name "@" TESSARIL_OLD_GLIBC); \
    double __wrap_##name params { return tessaril_old_##name args; }

TESSARIL_OLD_MATH(exp, (double x), (x))
TESSARIL_OLD_MATH(exp2, (double x), (x))
TESSARIL_OLD_MATH(log, (double x), (x))
TESSARIL_OLD_MATH(log2, (double x), (x))
TESSARIL_OLD_MATH(pow, (double x, double y), (x, y))
#endif

#if TESSARIL_GLIBC_FLOOR_MINOR < 32
// glibc 2.32 tells the C++ library through this flag that only one thread
// runs, so that it may skip atomic operations. Zero means "maybe more than
// one": always atomic, which is right whatever runs.
char __libc_single_threaded = 0;
#endif

#if TESSARIL_GLIBC_FLOOR_MINOR < 36
// glibc 2.36's random numbers for std::random_device, which the C++ library
// names whether or not the program uses it; the kernel's, as glibc's are.
std::uint32_t arc4random() {
    std::uint32_t value = 0;
    auto* bytes = reinterpret_cast<unsigned char*>(&value);
    std::size_t got = 0;
    while (got < sizeof value) {
        const ssize_t n = getrandom(bytes + got, sizeof value - got, 0);
        if (n > 0) {
            got += static_cast<std::size_t>(n);
        } else if (errno != EINTR) {
            std::abort();  // glibc's own arc4random cannot fail either
        }
    }
    return value;
}
#endif

#if TESSARIL_GLIBC_FLOOR_MINOR < 30
// glibc 2.30's wait on a condition until a time of a given clock, which the
// C++ library's condition_variable uses for waits on the steady clock. Its
// conditions count in real time, so the steady deadline is turned into the
// real-time one as far ahead, as the C++ library itself did before 2.30.
int pthread_cond_clockwait(pthread_cond_t* condition, pthread_mutex_t* mutex, clockid_t clock,
                           const timespec* deadline) {
    if (clock == CLOCK_REALTIME) return pthread_cond_timedwait(condition, mutex, deadline);
    if (clock != CLOCK_MONOTONIC) return EINVAL;
    timespec steadyNow{};
    timespec realNow{};
    clock_gettime(CLOCK_MONOTONIC, &steadyNow);
    clock_gettime(CLOCK_REALTIME, &realNow);
    constexpr long kNanoseconds = 1'000'000'000;
    long long seconds = realNow.tv_sec + (deadline->tv_sec - steadyNow.tv_sec);
    long nanoseconds = realNow.tv_nsec + (deadline->tv_nsec - steadyNow.tv_nsec);
    while (nanoseconds < 0) {
        nanoseconds += kNanoseconds;
        --seconds;
    }
    while (nanoseconds >= kNanoseconds) {
        nanoseconds -= kNanoseconds;
        ++seconds;
    }
    const timespec realDeadline{static_cast<time_t>(seconds), nanoseconds};
    return pthread_cond_timedwait(condition, mutex, &realDeadline);
}
#endif

#if TESSARIL_GLIBC_FLOOR_MINOR < 35
// glibc 2.35's fast lookup of the loaded object that holds an address, which
// GCC 12's unwinder uses to find a function's unwinding table when an
// exception is thrown. The same answer from dl_iterate_phdr, which is what
// the unwinder itself used before.
struct dl_find_object {
    unsigned long long dlfo_flags;
    void* dlfo_map_start;
    void* dlfo_map_end;
    struct link_map* dlfo_link_map;
    void* dlfo_eh_frame;
    unsigned long long dlfo_reserved[7];
};

int _dl_find_object(void* address, dl_find_object* result) {
    struct Search {
        std::uintptr_t address;
        dl_find_object* result;
        bool found;
    } search{reinterpret_cast<std::uintptr_t>(address), result, false};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) -> int {
            auto* s = static_cast<Search*>(data);
            std::uintptr_t start = UINTPTR_MAX;
            std::uintptr_t end = 0;
            std::uintptr_t ehFrame = 0;
            bool holds = false;
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                const std::uintptr_t from = info->dlpi_addr + segment.p_vaddr;
                if (segment.p_type == PT_LOAD) {
                    const std::uintptr_t to = from + segment.p_memsz;
                    start = std::min(start, from);
                    end = std::max(end, to);
                    holds = holds || (s->address >= from && s->address < to);
                } else if (segment.p_type == PT_GNU_EH_FRAME) {
                    ehFrame = from;
                }
            }
            if (!holds) return 0;
            *s->result = {};
            s->result->dlfo_map_start = reinterpret_cast<void*>(start);
            s->result->dlfo_map_end = reinterpret_cast<void*>(end);
            s->result->dlfo_eh_frame = reinterpret_cast<void*>(ehFrame);
            s->found = true;
            return 1;
        },
        &search);
    return search.found ? 0 : -1;
}
#endif

}  // extern "C"

#if TESSARIL_GLIBC_FLOOR_MINOR < 38 && __GLIBC_PREREQ(2, 38)
// glibc 2.38's headers send the C++ library's and Qt's strtol and its kin,
// and sscanf, to their C23 forms, which also read a "0b" prefix in base 0 or 2. Each is
// answered by the old function, bound by its plain name below; a binary
// number with its prefix is handed to it without the prefix, in base 2, so
// that sign, overflow and where the number ends come out as C23's do.
namespace {

template <typename Number>
Number readC23(const char* text, char** end, int base, Number (*old)(const char*, char**, int)) {
    if (base == 0 || base == 2) {
        const char* sign = text;
        while (std::isspace(static_cast<unsigned char>(*sign))) ++sign;
        const char* digits = sign + ((*sign == '+' || *sign == '-') ? 1 : 0);
        if (digits[0] == '0' && (digits[1] == 'b' || digits[1] == 'B') &&
            (digits[2] == '0' || digits[2] == '1')) {
            const std::string unprefixed = std::string(sign, digits) + (digits + 2);
            char* unprefixedEnd = nullptr;
            const Number value = old(unprefixed.c_str(), &unprefixedEnd, 2);
            if (end != nullptr) {
                *end = const_cast<char*>(digits + 2) + (unprefixedEnd - unprefixed.c_str()) -
                       (digits - sign);
            }
            return value;
        }
    }
    return old(text, end, base);
}

}  // namespace

extern "C" {

long tessaril_old_strtol(const char*, char**, int) __asm__("strtol");
unsigned long tessaril_old_strtoul(const char*, char**, int) __asm__("strtoul");
long long tessaril_old_strtoll(const char*, char**, int) __asm__("strtoll");
unsigned long long tessaril_old_strtoull(const char*, char**, int) __asm__("strtoull");

long __isoc23_strtol(const char* text, char** end, int base) {
    return readC23(text, end, base, tessaril_old_strtol);
}
unsigned long __isoc23_strtoul(const char* text, char** end, int base) {
    return readC23(text, end, base, tessaril_old_strtoul);
}
long long __isoc23_strtoll(const char* text, char** end, int base) {
    return readC23(text, end, base, tessaril_old_strtoll);
}
unsigned long long __isoc23_strtoull(const char* text, char** end, int base) {
    return readC23(text, end, base, tessaril_old_strtoull);
}

// C23's sscanf differs from the old one only for "0b" numbers under %i and
// for %b, which nothing linked in asks for: Qt's XPM reader and its test
// library read %d and %s. So it is answered by the old vsscanf as it is.
int tessaril_old_vsscanf(const char*, const char*, va_list) __asm__("vsscanf");

int __isoc23_sscanf(const char* text, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const int read = tessaril_old_vsscanf(text, format, arguments);
    va_end(arguments);
    return read;
}

}  // extern "C"
#endif
