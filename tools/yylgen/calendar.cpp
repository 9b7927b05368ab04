/*
 * Turns the moments of new moons and solar terms into numbered lunar months, and those into year
 * records. Moments keeps the moments as civil Julian Dates of UTC+8; Preload fills it through
 * forked workers, and whatever is still absent is computed on first use. MonthStart makes a civil
 * day of a new moon and applies the published exceptions, SuiMonths numbers the months between two
 * winter solstices, and BuildYear joins two such spans into one lunar year. Month boundaries go
 * through MonthStart, so an exception that shortens one month lengthens its neighbour by the same
 * day.
 */
#include "tools/yylgen/calendar.h"

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace yylgen {
namespace {

constexpr double kChinaStandardTime = 8 * 3600.0;

double ToCivil(double jde) { return UtToCivil(JdeToUt(jde), kChinaStandardTime); }

// Runs in a worker process. A failure ends the worker with status 2, which Preload sees through
// waitpid; _exit leaves out the exit handlers and the stdio buffers that the fork copied from the
// parent.
void WriteAll(int fd, const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ::_exit(2);
    p += n;
    size -= static_cast<std::size_t>(n);
  }
}

bool ReadAll(int fd, void* data, std::size_t size) {
  char* p = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t n = ::read(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    // A read of 0 is the end of the pipe: the worker ended before it had sent all its values.
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Years beyond the file are refused before any day number is formed of them,
// which at the limits of an int would overflow.
void RequireYears(int first, int last, int lastAllowed) {
  for (int y : {first, last})
    if (y < kFirstYear || y > lastAllowed)
      throw std::out_of_range("the year " + std::to_string(y) + " lies outside " + std::to_string(kFirstYear) +
                              ".." + std::to_string(lastAllowed));
}

DayNo Day(const CivilDate& d) { return DayNoFromDate(d.Year, d.Month, d.Day); }

// Built from the table on the first call and kept: the modern first day leads to the published
// one, for example 1896-02-14 to 1896-02-13.
const std::map<DayNo, DayNo>& PublishedStarts() {
  static const std::map<DayNo, DayNo> starts = [] {
    std::map<DayNo, DayNo> s;
    for (const PublishedException& e : PublishedExceptions()) s[Day(e.Computed)] = Day(e.Published);
    return s;
  }();
  return starts;
}

DayNo MonthStart(int k, Moments& m) {
  const DayNo d = CivilDay(m.NewMoon(k));
  const auto& published = PublishedStarts();
  const auto it = published.find(d);
  return it == published.end() ? d : it->second;
}

// The lunation whose month holds the day d.
int LunationHolding(DayNo d, Moments& m) {
  // The estimate comes from a mean month length and may be off by one, so the loops below step to
  // the month with MonthStart(k) <= d < MonthStart(k + 1). They compare published starts, so a day
  // moved by an exception falls into the right month.
  int k = NearestLunation(d);
  while (MonthStart(k, m) > d) --k;
  while (MonthStart(k + 1, m) <= d) ++k;
  return k;
}

}  // namespace

// Before 1929 the calendar was computed by the methods of the imperial
// astronomical bureau and its successor, whose new moons differ from modern
// ones by minutes; where such a new moon lies close to midnight, the month of
// the published calendar begins a day before or after the day of the modern
// computation. The published calendars are the fact users compare with, so
// these months follow them. Times are the modern new moons in UTC+8.
//
// Reckoning on the Beijing meridian (UTC+7:45:40), as the calendars of the
// time did, would explain seven of these rows but not 1842-01 (a quarter of an
// hour after midnight) nor 1880-11 (before midnight, published a day later),
// and it would move eleven further months, among them 1906-04-24, that the
// published calendars begin on the modern day. So the rows stand as a table.
const std::vector<PublishedException>& PublishedExceptions() {
  // Computed is the lookup key and must be the exact civil day that NewMoon gives; otherwise the
  // row has no effect on MonthStart. LunarYear and Month do not steer the numbering;
  // CheckPublishedExceptions compares them with its result. The lunar year can be the one before
  // the Gregorian date, as in the row of January 1842, month 12 of 1841.
  static const std::vector<PublishedException> table = {
      {{1804, 8, 6}, {1804, 8, 5}, 1804, 7,
       "new moon 1804-08-06 00:05; the calendar of the time placed it before midnight"},
      {{1831, 4, 13}, {1831, 4, 12}, 1831, 3,
       "new moon 1831-04-13 00:01; the calendar of the time placed it before midnight"},
      {{1842, 1, 12}, {1842, 1, 11}, 1841, 12,
       "new moon 1842-01-12 00:15; the calendar of the time placed it before midnight"},
      {{1863, 1, 20}, {1863, 1, 19}, 1862, 12,
       "new moon 1863-01-20 00:02; the calendar of the time placed it before midnight"},
      {{1880, 11, 2}, {1880, 11, 3}, 1880, 10,
       "new moon 1880-11-02 23:55; the calendar of the time placed it after midnight"},
      {{1896, 2, 14}, {1896, 2, 13}, 1896, 1,
       "new moon 1896-02-14 00:12; the calendar of the time placed it before midnight, "
       "so the lunar new year fell on 1896-02-13"},
      {{1914, 11, 18}, {1914, 11, 17}, 1914, 10,
       "new moon 1914-11-18 00:02; the calendar of the time placed it before midnight"},
      {{1916, 2, 4}, {1916, 2, 3}, 1916, 1,
       "new moon 1916-02-04 00:05; the calendar of the time placed it before midnight, "
       "so the lunar new year fell on 1916-02-03"},
      {{1920, 11, 11}, {1920, 11, 10}, 1920, 10,
       "new moon 1920-11-11 00:05; the calendar of the time placed it before midnight"},
  };
  return table;
}

// Lunation 0 is the new moon of 6 January 2000. Day 2451580 gives 29.9 / 29.53 = 1.01, hence
// lunation 1. This uses the mean month only, so callers that need the exact month look at the
// neighbours too.
int NearestLunation(DayNo d) {
  return static_cast<int>(std::lround((static_cast<double>(d) - 2451550.1) / 29.530588861));
}

double Moments::NewMoon(int k) {
  const auto it = moons_.find(k);
  if (it != moons_.end()) return it->second;
  const double v = ToCivil(NewMoonJde(k));
  moons_.emplace(k, v);
  return v;
}

double Moments::SolarTerm(int year, int n) {
  const auto key = std::make_pair(year, n);
  const auto it = terms_.find(key);
  if (it != terms_.end()) return it->second;
  const double v = ToCivil(SolarTermJde(year, n));
  terms_.emplace(key, v);
  return v;
}

void Moments::Preload(int first, int last, int workers) {
  // Comes before the date arithmetic below, which forms last + 2.
  RequireYears(first, last, kLastYear);
  struct Task {
    int Year;  // 0 for a new moon
    int N;     // lunation number, or term number
  };
  std::vector<Task> tasks;
  // The range has to reach from the month of the winter solstice of first - 1 to the month after
  // that of last + 1, since BuildYear(last) also calls SuiMonths(last + 1). The two extra
  // lunations at each end leave room for the steps of LunationHolding.
  const int k0 = NearestLunation(DayNoFromDate(first - 1, 11, 1)) - 2;
  const int k1 = NearestLunation(DayNoFromDate(last + 2, 2, 1)) + 2;
  for (int k = k0; k <= k1; ++k)
    if (!moons_.count(k)) tasks.push_back({0, k});
  // Even numbers are the principal terms, 24 being the winter solstice.
  for (int y = first - 1; y <= last + 1; ++y)
    for (int n = 2; n <= 24; n += 2)
      if (!terms_.count({y, n})) tasks.push_back({y, n});
  if (workers < 1) workers = 1;

  struct Worker {
    pid_t Pid;
    int Fd;
  };
  std::vector<Worker> running;
  for (int w = 0; w < workers; ++w) {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
      ::close(fds[0]);
      // Worker w takes the tasks w, w + workers, w + 2 * workers and so on; with 4 workers, worker
      // 1 takes 1, 5, 9. The values go out without any label, so the parent's reading loop must
      // walk the same stride in the same order.
      for (std::size_t i = static_cast<std::size_t>(w); i < tasks.size(); i += static_cast<std::size_t>(workers)) {
        const Task& t = tasks[i];
        const double v = t.Year == 0 ? ToCivil(NewMoonJde(t.N)) : ToCivil(SolarTermJde(t.Year, t.N));
        WriteAll(fds[1], &v, sizeof v);
      }
      ::close(fds[1]);
      ::_exit(0);
    }
    ::close(fds[1]);
    running.push_back({pid, fds[0]});
  }
  bool ok = true;
  for (int w = 0; w < workers; ++w) {
    // The pipes are drained one worker after another; a later worker whose pipe is full waits in
    // its write until its turn comes. After a failure nothing more is read, but the remaining
    // pipes are still closed.
    for (std::size_t i = static_cast<std::size_t>(w); ok && i < tasks.size(); i += static_cast<std::size_t>(workers)) {
      double v = 0;
      if (!ReadAll(running[w].Fd, &v, sizeof v)) {
        ok = false;
        break;
      }
      const Task& t = tasks[i];
      if (t.Year == 0)
        moons_[t.N] = v;
      else
        terms_[{t.Year, t.N}] = v;
    }
    ::close(running[w].Fd);
  }
  // Every worker is waited for even after a failure, so that none stays behind as a zombie. A bad
  // exit status counts as a failure although all values arrived.
  for (const Worker& w : running) {
    int status = 0;
    while (::waitpid(w.Pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ok = false;
  }
  if (!ok) throw std::runtime_error("a worker process failed");
}

std::vector<LunarMonth> SuiMonths(int y, Moments& m) {
  // One year more than the records have, because BuildYear(kLastYear) needs the span that follows.
  RequireYears(y, y, kLastYear + 1);
  const DayNo solsticeBefore = CivilDay(m.SolarTerm(y - 1, 24));
  const DayNo solstice = CivilDay(m.SolarTerm(y, 24));
  const int kA = LunationHolding(solsticeBefore, m);
  const int kB = LunationHolding(solstice, m);
  // A solar year holds about 12.37 lunations, so two solstices lie 12 or 13 months apart; with 13,
  // one of them is a leap month.
  const int count = kB - kA;
  if (count != 12 && count != 13)
    throw std::runtime_error("winter solstices of " + std::to_string(y - 1) + " and " + std::to_string(y) +
                             " lie " + std::to_string(count) + " months apart");

  std::vector<DayNo> principal;  // the civil days of the mid-month terms
  principal.push_back(solsticeBefore);
  for (int n = 2; n <= 24; n += 2) principal.push_back(CivilDay(m.SolarTerm(y, n)));

  constexpr int kNone = std::numeric_limits<int>::min();
  int leap = kNone;  // lunation number of the leap month
  if (count == 13) {
    // The first month without a principal term is the leap month; later ones in the same span stay
    // ordinary. The months kA and kB are left out since each holds a solstice.
    for (int k = kA + 1; k < kB && leap == kNone; ++k) {
      const DayNo from = MonthStart(k, m);
      const DayNo to = MonthStart(k + 1, m);
      bool holds = false;
      // Whole days are compared, not moments: a term on the day of a new moon belongs to the month
      // that begins that day, even if it comes hours earlier than the new moon.
      for (DayNo d : principal) holds = holds || (d >= from && d < to);
      if (!holds) leap = k;
    }
    if (leap == kNone) throw std::runtime_error("no month without a principal term before " + std::to_string(y));
  }

  std::vector<LunarMonth> months;
  int number = 11;
  for (int k = kA; k <= kB; ++k) {
    LunarMonth lm;
    lm.Start = MonthStart(k, m);
    if (k == kA) {
      lm.Number = 11;
    } else if (k == leap) {
      // A leap month repeats the number of the month before it and leaves the counter alone, so
      // the month after it goes on counting: 2, leap 2, 3.
      lm.Number = number;
      lm.Leap = true;
    } else {
      // Wraps from 12 to 1: 11 % 12 + 1 = 12, then 12 % 12 + 1 = 1.
      number = number % 12 + 1;
      lm.Number = number;
    }
    months.push_back(lm);
  }
  return months;
}

// The first span gives the months from 1 to 10, the second the months 11 and 12 up to the next
// month 1, with a leap month wherever it falls.
TYylRec BuildYear(int y, Moments& m) {
  RequireYears(y, y, kLastYear);
  const std::vector<LunarMonth> first = SuiMonths(y, m);
  const std::vector<LunarMonth> second = SuiMonths(y + 1, m);
  auto firstMonth = [](const std::vector<LunarMonth>& v) {
    for (std::size_t i = 0; i < v.size(); ++i)
      if (v[i].Number == 1 && !v[i].Leap) return i;
    throw std::runtime_error("no first month");
  };
  // The closing eleventh month is dropped here because the second span begins with the same month.
  std::vector<LunarMonth> months(first.begin() + static_cast<std::ptrdiff_t>(firstMonth(first)), first.end() - 1);
  const std::size_t next = firstMonth(second);
  months.insert(months.end(), second.begin(), second.begin() + static_cast<std::ptrdiff_t>(next));
  const DayNo end = second[next].Start;

  TYylRec r;
  r.Year = y;
  const CivilDate ny = DateFromDayNo(months.front().Start);
  r.NewYear.Year = ny.Year;
  r.NewYear.Month = ny.Month;
  r.NewYear.Day = ny.Day;
  for (std::size_t i = 0; i < months.size(); ++i) {
    // A month lasts until the next one starts; the last one runs to the next lunar new year. For
    // 2023 the leap second month runs from 22 March to 20 April, 29 days.
    const DayNo until = i + 1 < months.size() ? months[i + 1].Start : end;
    const auto days = static_cast<std::int32_t>(until - months[i].Start);
    if (months[i].Leap) {
      if (r.LeapMonth != 0) throw std::runtime_error("two leap months in " + std::to_string(y));
      r.LeapMonth = months[i].Number;
      r.LeapDays = days;
    } else {
      r.NlMonthDays[months[i].Number - 1] = days;
    }
  }
  return r;
}

std::string CheckPublishedExceptions(Moments& m) {
  for (const PublishedException& e : PublishedExceptions()) {
    const DayNo computed = Day(e.Computed);
    const DayNo published = Day(e.Published);
    const std::string name = std::to_string(e.Computed.Year) + "-" + std::to_string(e.Computed.Month) + "-" +
                             std::to_string(e.Computed.Day);
    if (CivilDay(m.NewMoon(NearestLunation(computed))) != computed) return name + ": no new moon on that day";
    bool found = false;
    // Months 1 to 10 of a lunar year are in the span of that year, months 11 and 12 in the span of
    // the next.
    for (int y : {e.LunarYear, e.LunarYear + 1}) {
      for (const LunarMonth& lm : SuiMonths(y, m)) {
        if (lm.Start != published) continue;
        found = true;
        if (lm.Leap || lm.Number != e.Month) return name + ": begins month " + std::to_string(lm.Number);
      }
    }
    if (!found) return name + ": no month begins on the published day";
    const TYylRec r = BuildYear(e.LunarYear, m);
    const DayNo ny = DayNoFromDate(r.NewYear.Year, r.NewYear.Month, r.NewYear.Day);
    // 390 days are thirteen months of 30 days, more than any lunar year lasts.
    if (published < ny || published >= ny + 390) return name + ": not in the lunar year " + std::to_string(e.LunarYear);
  }
  return {};
}

}  // namespace yylgen
