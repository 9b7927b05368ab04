#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/forms.h"
#include "platform/testing.h"

// A 400 × 300 form for the controls of a test, shown when the test says so.
class ControlFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_driver::EnsureApplication();
    form_ = std::make_unique<TForm>();
    form_->SetClientSize(400, 300);
  }
  void ShowForm() {
    form_->Show();
    testing_driver::ProcessEvents();
  }
  std::unique_ptr<TForm> form_;
};
