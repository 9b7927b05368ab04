// Cross-check of the shipped lunar-year file against Debian's `lunar` program,
// day by day over the years it covers (1900-01-31 to 2049-12-31). `lunar` takes
// one date per run; the runs are spread over threads and the decades over
// separate tests.
#include "tests/yyl/yyl_reader.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sstream>
#include <thread>

extern char** environ;

namespace yyltest {
namespace {

std::optional<std::string> FindLunar() {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    const std::string candidate = (dir.empty() ? "." : dir) + "/lunar";
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::nullopt;
}

// Runs `lunar y m d` and returns its lunar date, Year 0 when it gives none.
LunarDate AskLunar(const std::string& exe, int y, int m, int d) {
  int fds[2];
  if (::pipe(fds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const std::string ys = std::to_string(y), ms = std::to_string(m), ds = std::to_string(d);
  char* argv[] = {const_cast<char*>("lunar"), const_cast<char*>(ys.c_str()), const_cast<char*>(ms.c_str()),
                  const_cast<char*>(ds.c_str()), nullptr};
  // The C locale makes lunar print its plain ASCII form.
  char* env[] = {const_cast<char*>("LC_ALL=C"), const_cast<char*>("LANG=C"), nullptr};
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, env);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  std::string out;
  char buf[512];
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    out.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fds[0]);
  if (rc != 0) return {};
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // "Lunar : 2023.2Leap.1.Zi3"
  const std::size_t at = out.find("Lunar : ");
  if (at == std::string::npos) return {};
  const char* p = out.c_str() + at + 8;
  LunarDate l;
  char* end = nullptr;
  l.Year = static_cast<int>(std::strtol(p, &end, 10));
  if (*end != '.') return {};
  l.Month = static_cast<int>(std::strtol(end + 1, &end, 10));
  if (std::strncmp(end, "Leap", 4) == 0) {
    l.Leap = true;
    end += 4;
  }
  if (*end != '.') return {};
  l.Day = static_cast<int>(std::strtol(end + 1, &end, 10));
  return l;
}

// Runs of days on which `lunar` and the file differ, each settled by the
// astronomy in favour of the file: the moments are the true new moons in
// China Standard Time, on which the calendar has been reckoned since 1929.
struct Disagreement {
  int FromY, FromM, FromD;
  int ToY, ToM, ToD;
  const char* Reason;
};
const Disagreement kDisagreements[] = {
    {1933, 7, 22, 1933, 8, 20,
     "new moon 1933-07-23 00:03: the sixth month begins on the 23rd and the leap fifth month has 30 days; "
     "lunar begins it on the 22nd, as reckoning on the Beijing meridian (23:49 on the 22nd) would"},
    {1954, 11, 25, 1954, 12, 24,
     "new moon 1954-11-25 20:30: the eleventh month begins on the 25th; lunar begins it a day late"},
    {1956, 12, 2, 1956, 12, 31,
     "new moon 1956-12-02 16:12: the eleventh month begins on the 2nd; lunar begins it a day late"},
    {1978, 9, 2, 1978, 10, 1,
     "new moon 1978-09-03 00:09: the eighth month begins on the 3rd; lunar begins it on the 2nd, "
     "as reckoning on the Beijing meridian (23:55 on the 2nd) would"},
};

const Disagreement* Listed(long day) {
  for (const Disagreement& d : kDisagreements)
    if (day >= DayNo(d.FromY, d.FromM, d.FromD) && day <= DayNo(d.ToY, d.ToM, d.ToD)) return &d;
  return nullptr;
}

// One test per decade, so that the runs spread over ctest's parallel jobs.
class YylLunar : public ::testing::TestWithParam<int> {};

TEST_P(YylLunar, AgreesWithLunarOnEveryDayExceptTheListedMonths) {
  const std::optional<std::string> exe = FindLunar();
  if (!exe) GTEST_SKIP() << "the program lunar is not installed";
  const Calendar cal(ParseRecords(ReadBytes(ShippedFile())));

  const int decade = GetParam();
  const long first = std::max(DayNo(decade, 1, 1), DayNo(1900, 1, 31));  // the first day lunar knows
  const long last = DayNo(decade + 9, 12, 31);
  const auto count = static_cast<std::size_t>(last - first + 1);
  std::vector<LunarDate> theirs(count);
  // ctest runs the decades side by side; a few threads each keep the machine busy.
  const unsigned workers = std::clamp(std::thread::hardware_concurrency() / 2, 2u, 8u);
  std::vector<std::thread> pool;
  for (unsigned w = 0; w < workers; ++w) {
    pool.emplace_back([&, w] {
      for (std::size_t i = w; i < count; i += workers) {
        int y = 0, m = 0, d = 0;
        DateOf(first + static_cast<long>(i), y, m, d);
        theirs[i] = AskLunar(*exe, y, m, d);
      }
    });
  }
  for (std::thread& t : pool) t.join();

  int failures = 0;
  std::vector<const Disagreement*> seen;
  for (std::size_t i = 0; i < count && failures < 20; ++i) {
    const long day = first + static_cast<long>(i);
    int y = 0, m = 0, d = 0;
    DateOf(day, y, m, d);
    const LunarDate ours = cal.Of(y, m, d);
    ASSERT_NE(theirs[i].Year, 0) << "lunar gave no date for " << y << "-" << m << "-" << d;
    const Disagreement* listed = Listed(day);
    if (listed) {
      if (std::find(seen.begin(), seen.end(), listed) == seen.end()) seen.push_back(listed);
      EXPECT_NE(ToText(ours), ToText(theirs[i])) << y << "-" << m << "-" << d << " is listed but agrees";
    } else if (!(ours == theirs[i])) {
      ++failures;
      ADD_FAILURE() << y << "-" << m << "-" << d << ": file " << ToText(ours) << ", lunar " << ToText(theirs[i]);
    }
  }
  std::size_t inDecade = 0;
  for (const Disagreement& d : kDisagreements) inDecade += d.FromY >= decade && d.FromY <= decade + 9;
  EXPECT_EQ(seen.size(), inDecade);
}

INSTANTIATE_TEST_SUITE_P(Decades, YylLunar, ::testing::Range(1900, 2050, 10));

}  // namespace
}  // namespace yyltest
