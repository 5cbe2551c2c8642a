// A store with one open agent and a transfer loop, for the capture tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "capture/curl_loop.h"
#include "store/agents.h"
#include "base/clock.h"
#include "store/element.h"
#include "store/element_commands.h"
#include "store/store.h"
#include "test_util.h"

namespace quillop::capture {

class CaptureTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(store_.Open(dir_.path()).ok());
        agent_ = *store_.agents().CreateAgentRecord("Pages and sites", {});
    }
    void TearDown() override {
        store_.Close();
        SetEngineClock(nullptr);
    }
    // A new address of the agent; answers its record.
    uint32_t Add(const std::string& url) {
        store::NewAddress a;
        a.url = url;
        a.parent = agent_;
        return *store::AddAddress(store_, a);
    }
    store::TElement Element(uint32_t recno) {
        store::TElement e(store_, store::TableId::kMain);
        e.SetRecNo(recno);
        return e;
    }

    quillop::testing::TempDir dir_;
    store::Store store_;
    CurlLoop loop_;
    uint32_t agent_ = 0;
};

}  // namespace quillop::capture
