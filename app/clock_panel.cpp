/*
 * Keeps two labels showing the local time and a day number, refreshed once a second by a timer the
 * panel owns. Each tick reads the clock once, folds the date and time into one numeric value with
 * dateTimeValue, and writes that value's time text and its dayOfWeek less one into the labels with
 * writeBoxText.
 */
#include "app/clock_panel.h"

#include <QLabel>

#include "app/clock.h"
#include "controls/number_boxes.h"
#include "core/clock_text.h"
#include "core/numbers.h"

namespace tessaril {

ClockPanel::ClockPanel(QLabel& timeLabel, QLabel& dayLabel, QObject* parent)
    : QObject(parent), timeLabel_(timeLabel), dayLabel_(dayLabel), timer_(new QTimer(this)) {
    timer_->setObjectName(QStringLiteral("时钟1"));
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, &ClockPanel::refreshClock);
    // The constructor does not call refreshClock, so the labels keep their earlier text until the
    // first timeout, a second later.
    timer_->start();
}

void ClockPanel::refreshClock() {
    // One reading serves both labels, so the date and the day number always agree.
    const QDateTime now = Clock::instance().localNow();
    const QDate date = now.date();
    const QTime time = now.time();
    const double value = dateTimeValue(date.year(), date.month(), date.day(), time.hour(),
                                       time.minute(), time.second());
    writeBoxText(timeLabel_, timeToText(value));
    writeBoxText(dayLabel_, numberToText(dayOfWeek(value) - 1));
}

}  // namespace tessaril
