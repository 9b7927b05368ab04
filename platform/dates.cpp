#include "platform/dates.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include <chrono>
#include <cmath>
#include <ctime>

#include "base/civil_days.h"
#include "platform/internal/codec.h"

namespace {

constexpr int64_t kMSecsPerDay = 86400000;

std::function<TDateTime()>& Clock() {
  static std::function<TDateTime()> clock;
  return clock;
}

// TDateTime counts days from 1899-12-30, the day number of the pivot from
// 1 January of year 0.
constexpr int64_t kDayZero = civil::DayNumber(1899, 12, 30);
// 0001-01-01, the first day that DecodeDate reads; before it gives 0-0-0.
constexpr int64_t kFirstDay = civil::DayNumber(1, 1, 1) - kDayZero;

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

bool IsLeapYear(int32_t Year) { return civil::IsLeap(Year); }

TDateTime EncodeDate(int32_t Year, int32_t Month, int32_t Day) {
  if (Year < 1 || Year > 9999 || Month < 1 || Month > 12 || Day < 1 || Day > civil::MonthLength(Year, Month))
    throw EConvertError("日期参数无效");
  return static_cast<TDateTime>(civil::DayNumber(Year, Month, Day) - kDayZero);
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
  if (days < kFirstDay) {  // before 0001-01-01
    Year = Month = Day = 0;
    return;
  }
  const civil::Ymd date = civil::FromDays(days + kDayZero);
  Year = static_cast<uint16_t>(date.Year);
  Month = static_cast<uint16_t>(date.Month);
  Day = static_cast<uint16_t>(date.Day);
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
  return static_cast<int32_t>(civil::FloorMod(days + 6, 7) + 1);
}

TDateTime Now() { return Clock() ? Clock()() : SystemNow(); }

// The day and the time of day as DecodeDate and DecodeTime read them: before
// 1899-12-30 the day is the integer part and the time the fraction's size,
// so rounding down would name the day before.
TDateTime Date() {
  int64_t days = 0, ms = 0;
  Split(Now(), days, ms);
  return static_cast<TDateTime>(days);
}

TDateTime Time() {
  int64_t days = 0, ms = 0;
  Split(Now(), days, ms);
  return static_cast<TDateTime>(ms) / kMSecsPerDay;
}

AnsiString TimeToStr(TDateTime Value) {
  uint16_t h = 0, m = 0, s = 0, ms = 0;
  DecodeTime(Value, h, m, s, ms);
  const QLocale locale;
  QString format = locale.timeFormat(QLocale::LongFormat);
  // The long format without the time zone's name. The day period of the
  // newer locale data ('B', as in "Bh:mm:ss"), which Qt does not know, is the
  // morning or afternoon mark that Qt writes as AP.
  QString out;
  bool quoted = false;
  for (qsizetype i = 0; i < format.size(); ++i) {
    const QChar c = format[i];
    if (c == u'\'') quoted = !quoted;
    if (!quoted && c == u't') continue;
    if (!quoted && c == u'B') {
      if (i == 0 || format[i - 1] != u'B') out.append(QStringLiteral("AP"));
      continue;
    }
    out.append(c);
  }
  // Some formats set the zone in brackets ("APh:mm:ss [t]"): without it they
  // would stand empty.
  out.remove(QRegularExpression(QStringLiteral("\\[\\s*\\]|\\(\\s*\\)")));
  out = out.simplified();
  if (!out.contains(u's')) out = QStringLiteral("HH:mm:ss");
  return platform_internal::FromQString(locale.toString(QTime(h, m, s, ms), out));
}

void SetClockForTesting(std::function<TDateTime()> Clock_) { Clock() = std::move(Clock_); }
