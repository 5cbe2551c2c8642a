// A started application on a fresh store in a temporary folder, with an
// engine clock the test sets and the agent "Pages and sites".
#pragma once

#include <gtest/gtest.h>

#include "application/application.h"
#include "base/clock.h"
#include "store/agents.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "test_util.h"

namespace quillop::testing {

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetEngineClock(&clock_);
        ASSERT_TRUE(app_.Start(dir_.path()).ok());
        app_.FirstIdlePass();
        agent_ = *st().agents().CreateAgentRecord("Pages and sites", {});
    }
    void TearDown() override {
        if (app_.started()) app_.Close();
        SetEngineClock(nullptr);
    }
    store::Store& st() { return app_.store(); }
    // A new address below the agent, and an element of MAIN to read.
    uint32_t Page(const std::string& url) {
        store::NewAddress a;
        a.url = url;
        a.parent = agent_;
        return *store::AddAddress(st(), a);
    }
    store::TElement At(uint32_t recno) {
        store::TElement e(st(), store::TableId::kMain);
        e.SetRecNo(recno);
        return e;
    }

    TempDir dir_;
    ManualClock clock_{46000.5};
    application::ScriptedUserInterface ui_{false, application::Answer::kYes};
    application::Application app_{ui_};
    uint32_t agent_ = 0;
};

}  // namespace quillop::testing
