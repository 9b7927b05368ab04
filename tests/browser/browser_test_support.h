#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "browser/SZTSFrm.h"
#include "platform/application.h"
#include "platform/dates.h"
#include "platform/testing.h"

namespace td = testing_driver;

// One record of bmsd.dat as the file holds it: 1560 little-endian bytes, each
// text a length byte and its bytes. KeyLength and the text lengths may be set
// to say more than their fields hold, as a nonsensical file would.
struct BmsdFixture {
  uint8_t Used = 1;
  int32_t CareerScore = 0;
  int32_t OverallScore = 0;
  int32_t WealthScore = 0;
  std::string Key;
  int KeyLength = -1;  // -1: the key's own length
  std::string EventText, HealthText, CharacterText, SpouseText, ChildrenText, CareerText;
  std::string KeyFieldBytes;  // when set: the 4 bytes after the key's length byte

  std::string Bytes() const {
    std::string b(kBmsdRecordSize, '\0');
    auto put = [&b](int offset, int32_t v) {
      const auto u = static_cast<uint32_t>(v);
      for (int i = 0; i < 4; ++i) b[offset + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
    };
    auto text = [&b](int offset, const std::string& t, size_t room) {
      b[offset] = static_cast<char>(t.size());
      b.replace(offset + 1, std::min(t.size(), room), t.substr(0, room));
    };
    b[0] = static_cast<char>(Used);
    b[1] = b[2] = b[3] = '\x5A';  // the gap is never read
    put(4, CareerScore);
    put(8, OverallScore);
    put(12, WealthScore);
    text(16, KeyFieldBytes.empty() ? Key : KeyFieldBytes, 4);
    if (KeyLength >= 0) b[16] = static_cast<char>(KeyLength);
    text(21, EventText, 255);
    text(277, HealthText, 255);
    text(533, CharacterText, 255);
    text(789, SpouseText, 255);
    text(1045, ChildrenText, 255);
    text(1301, CareerText, 255);
    b[1557] = b[1558] = b[1559] = '\x5A';
    return b;
  }
};

// A record whose texts name its key and field, so that a reading shows which
// record and field each text came from: "辛仪事", "辛仪健", ...
inline BmsdFixture NamedRecord(const std::string& Key, int32_t Career = 0, int32_t Overall = 0, int32_t Wealth = 0) {
  BmsdFixture r;
  r.Key = Key;
  r.CareerScore = Career;
  r.OverallScore = Overall;
  r.WealthScore = Wealth;
  r.EventText = Key + "事";
  r.HealthText = Key + "健";
  r.CharacterText = Key + "性";
  r.SpouseText = Key + "配";
  r.ChildrenText = Key + "子";
  r.CareerText = Key + "职";
  return r;
}

inline TDateTime At(int32_t Year, int32_t Month, int32_t Day, int32_t Hour, int32_t Minute, int32_t Second = 0) {
  return EncodeDateTime(Year, Month, Day, Hour, Minute, Second, 0);
}

// Each test runs in a folder of its own, where it writes the bmsd.dat it
// needs, with the clock fixed, and with a chart browser of its own.
class BrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    td::EnsureApplication();
    char pattern[] = "/tmp/velmora_browser_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    home_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    SetClockForTesting([] { return At(2024, 6, 15, 9, 30); });
    form_ = std::make_unique<TFormSZTS>();
    FormSZTS = form_.get();
  }

  void TearDown() override {
    td::WatchCanvas(nullptr);
    FormSZTS = nullptr;
    form_.reset();
    SetClockForTesting({});
    std::filesystem::current_path(home_);
    std::filesystem::remove_all(folder_);
  }

  void WriteBmsd(const std::vector<BmsdFixture>& Records, const std::string& Tail = "") {
    std::ofstream out(kBmsdFileName, std::ios::binary | std::ios::trunc);
    for (const BmsdFixture& r : Records) out << r.Bytes();
    out << Tail;
  }

  // Hands a moment over as the main window does and shows the browser
  // modally; Inside runs while it shows (after its activation). Returns the
  // modal result.
  int32_t Show(TDateTime BirthTime, int32_t Century, std::function<void()> Inside = {}) {
    form_->BirthTime = BirthTime;
    form_->BirthCentury = Century;
    form_->HasBirthTime = true;
    return ShowAsIs(std::move(Inside));
  }
  int32_t ShowAsIs(std::function<void()> Inside = {}) {
    td::WhenModalShown([Inside](TForm*) {
      td::ProcessEvents();
      if (Inside) Inside();
    });
    return form_->ShowModal();
  }

  // A list box line by keyboard, as the user would select it.
  void SelectLine(int32_t Index) {
    TListBox* list = form_->memo1;
    td::Focus(list);
    td::KeyPress(list, "Home");
    for (int32_t i = 0; i < Index; ++i) td::KeyPress(list, "Down");
  }

  std::vector<std::string> Lines(const TStrings& S) {
    std::vector<std::string> v;
    for (int32_t i = 0; i < S.Count(); ++i) v.push_back(S[i]);
    return v;
  }

  TColor ChartPixel(int32_t X, int32_t Y) { return form_->Img->Canvas()->Pixel(X, Y); }
  std::vector<TColor> ChartPixels() {
    std::vector<TColor> p;
    for (int y = 0; y < form_->Img->Height(); y += 2)
      for (int x = 0; x < form_->Img->Width(); x += 2) p.push_back(ChartPixel(x, y));
    return p;
  }

  TFormSZTS& F() { return *form_; }

  std::unique_ptr<TFormSZTS> form_;
  std::filesystem::path folder_;
  std::filesystem::path home_;
};
