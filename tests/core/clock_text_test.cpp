// The clock's date-time values and their texts.
#include "core/clock_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tessaril;

namespace {

// Calendar fields in the order dateTimeValue takes them; none is range-checked here, so the
// clamping cases can pass years 99 and 10000.
struct DateTime {
    int year, month, day, hour, minute, second;
};

double valueOf(const DateTime& t) {
    return dateTimeValue(t.year, t.month, t.day, t.hour, t.minute, t.second);
}

// The shortest form that loses nothing, clamped to 0100-01-01 .. 9999-12-31 00:00;
// the day of the week counts from Sunday = 1.
struct DateTimeCase {
    const char* name;
    DateTime dateTime;
    const char* timeText;
    int day;
};

// Trailing zero fields are dropped: 14:05:00 shows no seconds and 14:00:00 shows neither minutes
// nor seconds. A zero minute before nonzero seconds stays, as in 9时0分30秒. Outside the range,
// 99-12-31 23:59:59 clamps to 100年1月1日 with no time. Any time on or after 9999-12-31 clamps to
// 9999年12月31日, which is the 00:00 of that day.
constexpr DateTimeCase kDateTimes[] = {
    {"seconds", {2015, 1, 30, 14, 5, 9}, "2015年1月30日14时5分9秒", 6},
    {"minutes", {2015, 1, 30, 14, 5, 0}, "2015年1月30日14时5分", 6},
    {"hour", {2015, 1, 30, 14, 0, 0}, "2015年1月30日14时", 6},
    {"midnight", {2015, 1, 30, 0, 0, 0}, "2015年1月30日", 6},
    {"seconds after midnight", {2015, 1, 30, 0, 0, 7}, "2015年1月30日0时0分7秒", 6},
    {"minutes after midnight", {2015, 1, 30, 0, 7, 0}, "2015年1月30日0时7分", 6},
    {"zero minutes kept", {2015, 1, 30, 9, 0, 30}, "2015年1月30日9时0分30秒", 6},
    {"sunday", {2015, 2, 1, 23, 59, 59}, "2015年2月1日23时59分59秒", 1},
    {"saturday", {2015, 1, 31, 8, 0, 0}, "2015年1月31日8时", 7},
    {"day zero", {1899, 12, 30, 0, 0, 0}, "1899年12月30日", 7},
    {"before day zero", {1899, 12, 29, 6, 0, 0}, "1899年12月29日6时", 6},
    {"first day, afternoon", {100, 1, 1, 13, 30, 0}, "100年1月1日13时30分", 6},
    {"before the first day", {99, 12, 31, 23, 59, 59}, "100年1月1日", 6},
    {"last day, evening", {9999, 12, 31, 18, 0, 0}, "9999年12月31日", 6},
    {"after the last day", {10000, 6, 1, 12, 0, 0}, "9999年12月31日", 6},
};

// Values between whole seconds; before day zero the fraction still counts the time
// forwards from the start of the day. Worked out in the test, once the float
// state is set.
struct ValueCase {
    const char* name;
    double value;
    const char* text;
    int day;
};

std::vector<ValueCase> fractionalValues() {
    constexpr double kSecond = 1.0 / 86400;
    const double afternoon = dateTimeValue(2015, 1, 30, 14, 5, 8);
    return {
        {"over half rounds up", afternoon + 0.6 * kSecond, "2015年1月30日14时5分9秒", 6},
        {"under half rounds down", afternoon + 0.4 * kSecond, "2015年1月30日14时5分8秒", 6},
        {"rounds into the next day", dateTimeValue(2015, 1, 31, 23, 59, 59) + 0.6 * kSecond,
         "2015年2月1日", 1},
        {"quarter day before day zero", -1.25, "1899年12月29日6时", 6},
        {"negative value rounds into the next day", -2.0 - 86399.6 * kSecond, "1899年12月29日", 6},
        {"negative value rounds up a second", -1.0 - 21599.6 * kSecond, "1899年12月29日6时", 6},
    };
}

}  // namespace

// Each case's value goes through both timeToText and dayOfWeek, so the text and the weekday are
// checked for the same rounded and clamped date.
TEST(ClockText, DateTimeText) {
    for (const DateTimeCase& c : kDateTimes) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(timeToText(valueOf(c.dateTime)), c.timeText);
        EXPECT_EQ(dayOfWeek(valueOf(c.dateTime)), c.day);
    }
}

TEST(ClockText, TextOfFractionalValue) {
    for (const ValueCase& c : fractionalValues()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(timeToText(c.value), c.text);
        EXPECT_EQ(dayOfWeek(c.value), c.day);
    }
}

// Exact equality holds because these values are whole days or quarters. 1900-01-01 is two days
// after day zero, and 18:00 adds 0.75, giving 2.75.
TEST(ClockText, DateTimeValueCountsFromDayZero) {
    EXPECT_EQ(dateTimeValue(1899, 12, 30, 0, 0, 0), 0.0);
    EXPECT_EQ(dateTimeValue(1900, 1, 1, 18, 0, 0), 2.75);
    EXPECT_EQ(dateTimeValue(1899, 12, 29, 6, 0, 0), -1.25);
    EXPECT_EQ(dateTimeValue(2015, 1, 30, 0, 0, 0), 42034.0);
}
