// The desktop program as a running process: a signal ends it in order even
// while a dialog of the start-up is open.
#include <gtest/gtest.h>
#include <signal.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include "store/ini_file.h"
#include "test_util.h"
#include "xbase/file_system.h"

namespace quillop {

using store::IniFile;
using xbase::DefaultFileSystem;
namespace {

TEST(DesktopProgram, ASignalEndsItWhileTheFirstRunAssistantIsOpen) {
    quillop::testing::TempDir dir;
    const std::string data = dir / "data";
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(QUILLOP_GUI_PROGRAM), {QStringLiteral("--data"), QString::fromStdString(data)});
    ASSERT_TRUE(program.waitForStarted());
    // A fresh folder is a first run: once the store is made the connection
    // assistant waits for an answer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return quillop::testing::Exists(data + "/Main.dbf"); }, 60000));
    QTest::qWait(3000);
    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    IniFile ini;
    ASSERT_TRUE(ini.Load(*DefaultFileSystem(), data + "/Quillop.ini").ok());
    EXPECT_FALSE(ini.GetBool("State", "IsRunning", true));
}

}  // namespace
}  // namespace quillop
