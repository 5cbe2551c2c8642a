// Helpers of the desktop tests: acting on a modal dialog that a command
// opens with exec().
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "app/desktop_window.h"
#include "application/user_interface.h"
#include "store/agents.h"
#include "test_util.h"

namespace quillop::testing {

// Runs `act` once on the modal dialog of type T as soon as it is shown.
template <typename T>
void WhenModal(std::function<void(T*)> act) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(dialog);
        }
    });
    timer->start();
}

// The answer of a script run through `run`, which hands the answer to the
// callback it is given (a page's runJavaScript, a Browser's RunScript).
inline QVariant ScriptAnswer(const std::function<void(std::function<void(const QVariant&)>)>& run) {
    QVariant answer;
    bool done = false;
    run([&](const QVariant& v) {
        answer = v;
        done = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 10000));
    return answer;
}

// The desktop program's main window on a fresh store in a temporary
// folder, started, its questions answered by a script.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(window_.OpenStore(QString::fromStdString(dir_ / "data")).isEmpty());
        window_.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window_.application()->first_idle_done(); }));
    }
    void TearDown() override { window_.close(); }
    store::Store& st() { return window_.application()->store(); }
    uint32_t agent() { return st().agents().OuvreAgent(st().agents().entries().front().name); }

    TempDir dir_;
    application::ScriptedUserInterface answers_;
    app::DesktopWindow window_{nullptr, &answers_};
};

}  // namespace quillop::testing
