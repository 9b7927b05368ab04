#include "platform/dates.h"

#include <QLocale>
#include <QTime>

#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/internal/codec.h"

namespace {

constexpr int64_t kMSecsPerDay = 86400000;

std::function<TDateTime()>& Clock() {
  static std::function<TDateTime()> clock;
  return clock;
}

const int kDaysInMonth[2][12] = {{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
                                 {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};

// Days from 0001-01-01 (proleptic Gregorian) to 1899-12-30.
constexpr int64_t kDelta = 693593;

int64_t DaysFromYear1(int32_t Year, int32_t Month, int32_t Day) {
  const int leap = IsLeapYear(Year) ? 1 : 0;
  int64_t d = Day;
  for (int m = 0; m < Month - 1; ++m) d += kDaysInMonth[leap][m];
  const int64_t y = Year - 1;
  return y * 365 + y / 4 - y / 100 + y / 400 + d - 1;
}

// Whole days and milliseconds of the day of a value: the day is the integer
// part, the time of day the fraction's magnitude (as for values before 1899).
void Split(TDateTime Value, int64_t& Days, int64_t& MSecs) {
  const double whole = std::trunc(Value);
  Days = static_cast<int64_t>(whole);
  MSecs = static_cast<int64_t>(std::llround(std::fabs(Value - whole) * kMSecsPerDay));
  if (MSecs >= kMSecsPerDay) {
    MSecs -= kMSecsPerDay;
    Days += Value < 0 ? -1 : 1;
  }
}

TDateTime SystemNow() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  const int ms = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
         EncodeTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59), ms);
}

}  // namespace

bool IsLeapYear(int32_t Year) { return (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0; }

TDateTime EncodeDate(int32_t Year, int32_t Month, int32_t Day) {
  if (Year < 1 || Year > 9999 || Month < 1 || Month > 12 || Day < 1 ||
      Day > kDaysInMonth[IsLeapYear(Year) ? 1 : 0][Month - 1])
    throw EConvertError("日期参数无效");
  return static_cast<TDateTime>(DaysFromYear1(Year, Month, Day) - kDelta);
}

TDateTime EncodeTime(int32_t Hour, int32_t Min, int32_t Sec, int32_t MSec) {
  if (Hour < 0 || Hour > 23 || Min < 0 || Min > 59 || Sec < 0 || Sec > 59 || MSec < 0 || MSec > 999)
    throw EConvertError("时间参数无效");
  return static_cast<TDateTime>(((Hour * 60 + Min) * 60 + Sec) * 1000 + MSec) / kMSecsPerDay;
}

TDateTime EncodeDateTime(int32_t Year, int32_t Month, int32_t Day, int32_t Hour, int32_t Min, int32_t Sec,
                         int32_t MSec) {
  const TDateTime date = EncodeDate(Year, Month, Day);
  const TDateTime time = EncodeTime(Hour, Min, Sec, MSec);
  return date < 0 ? date - time : date + time;
}

void DecodeDate(TDateTime Value, uint16_t& Year, uint16_t& Month, uint16_t& Day) {
  int64_t days = 0, ms = 0;
  Split(Value, days, ms);
  int64_t n = days + kDelta;  // days since 0001-01-01
  if (n < 0) {
    Year = Month = Day = 0;
    return;
  }
  // Whole 400-, 100-, 4- and 1-year cycles.
  int64_t y = 1;
  y += 400 * (n / 146097);
  n %= 146097;
  int64_t c = n / 36524;
  if (c == 4) c = 3;
  y += 100 * c;
  n -= c * 36524;
  y += 4 * (n / 1461);
  n %= 1461;
  int64_t a = n / 365;
  if (a == 4) a = 3;
  y += a;
  n -= a * 365;
  const int leap = IsLeapYear(static_cast<int32_t>(y)) ? 1 : 0;
  int m = 0;
  while (n >= kDaysInMonth[leap][m]) {
    n -= kDaysInMonth[leap][m];
    ++m;
  }
  Year = static_cast<uint16_t>(y);
  Month = static_cast<uint16_t>(m + 1);
  Day = static_cast<uint16_t>(n + 1);
}

void DecodeTime(TDateTime Value, uint16_t& Hour, uint16_t& Min, uint16_t& Sec, uint16_t& MSec) {
  int64_t days = 0, ms = 0;
  Split(Value, days, ms);
  Hour = static_cast<uint16_t>(ms / 3600000);
  Min = static_cast<uint16_t>(ms / 60000 % 60);
  Sec = static_cast<uint16_t>(ms / 1000 % 60);
  MSec = static_cast<uint16_t>(ms % 1000);
}

int32_t DayOfWeek(TDateTime Value) {
  int64_t days = 0, ms = 0;
  Split(Value, days, ms);
  // 1899-12-30 was a Saturday (7).
  const int64_t r = ((days + 6) % 7 + 7) % 7;
  return static_cast<int32_t>(r + 1);
}

TDateTime Now() { return Clock() ? Clock()() : SystemNow(); }

TDateTime Date() { return std::floor(Now()); }

TDateTime Time() {
  const TDateTime n = Now();
  return n - std::floor(n);
}

AnsiString TimeToStr(TDateTime Value) {
  uint16_t h = 0, m = 0, s = 0, ms = 0;
  DecodeTime(Value, h, m, s, ms);
  const QLocale locale;
  QString format = locale.timeFormat(QLocale::LongFormat);
  // The long format without the time zone's name.
  QString out;
  bool quoted = false;
  for (qsizetype i = 0; i < format.size(); ++i) {
    const QChar c = format[i];
    if (c == u'\'') quoted = !quoted;
    if (!quoted && c == u't') continue;
    out.append(c);
  }
  out = out.simplified();
  if (!out.contains(u's')) out = QStringLiteral("HH:mm:ss");
  return platform_internal::FromQString(locale.toString(QTime(h, m, s, ms), out));
}

void SetClockForTesting(std::function<TDateTime()> Clock_) { Clock() = std::move(Clock_); }
