#pragma once

#include <functional>

#include "platform/vcl_types.h"

// Days since 1899-12-30, with the time of day as the fraction.
using TDateTime = double;

TDateTime Date();  // today at 00:00
TDateTime Time();  // the time of day alone
TDateTime Now();

// Raise EConvertError for values out of range: years 1..9999, a month and a
// day that exist; hours 0..23, minutes and seconds 0..59, milliseconds 0..999.
TDateTime EncodeDate(int32_t Year, int32_t Month, int32_t Day);
TDateTime EncodeTime(int32_t Hour, int32_t Min, int32_t Sec, int32_t MSec);
// A date at a time of day. Before 1899-12-30 the day is negative and the time
// of day is the fraction's magnitude, so the time is taken away, not added.
TDateTime EncodeDateTime(int32_t Year, int32_t Month, int32_t Day, int32_t Hour, int32_t Min, int32_t Sec,
                         int32_t MSec);
void DecodeDate(TDateTime Value, uint16_t& Year, uint16_t& Month, uint16_t& Day);
void DecodeTime(TDateTime Value, uint16_t& Hour, uint16_t& Min, uint16_t& Sec, uint16_t& MSec);

int32_t DayOfWeek(TDateTime Value);  // 1 = Sunday .. 7 = Saturday
bool IsLeapYear(int32_t Year);

// The time of day in the user's long time format (a 12-hour locale shows its
// morning or afternoon mark).
AnsiString TimeToStr(TDateTime Value);

// Tests replace the clock: Now() returns what the function gives; an empty
// function restores the system clock.
void SetClockForTesting(std::function<TDateTime()> Clock);
