/*
 * Adds the Connection commands to the main window's command table and manages the Downloads
 * window. Each run lambda looks up the downloads' connection control through the application when
 * it is called. The checked lambdas answer false until the application has started. The Downloads
 * window is created through the view area's factory. It is opened by the SessionRunning signal
 * when absent, by Started when a session already runs, and rebuilt by Retranslate.
 */
#include "application/ui/connection_feature.h"

#include "application/downloads.h"
#include "application/ui/downloads_window.h"
#include "ui/main_window.h"
#include "ui/view_area.h"

namespace quillop::application {

using store::TOptGene;

using ui::CommandContext;

ConnectionFeature::ConnectionFeature(ui::MainWindow& window) : ui::Feature(&window), window_(window) {
    connect(&window_, &ui::MainWindow::SessionRunning, this, [this] {
        // A session that starts while the window exists leaves it alone; only a missing window is
        // created.
        if (window_.views()->Find<DownloadsWindow>() == nullptr) ShowDownloads();
    });
}

void ConnectionFeature::Open() {
    ui::CommandTable& t = window_.commands();
    auto control = [this]() -> capture::ConnectionControl& { return window_.application()->downloads().control(); };
    // Guards the checked states, which the menu may query before the application is up.
    auto started = [this] { return window_.application() != nullptr && window_.application()->started(); };
    t.Add({.name = "MenuDemarrer", .caption = QT_TRANSLATE_NOOP("Commands", "Start downloading"),
           .keys = {QKeySequence(Qt::Key_F9)}, .run = [this, control] {
               // Clearing the stop flag first lets the new session start downloads.
               control().SetStop(false);
               window_.StartSession();
           }});
    t.Add({.name = "MenuStop", .caption = QT_TRANSLATE_NOOP("Commands", "Don't start new downloads"),
           .run = [this, control] {
               // Toggles the stop flag, then updates the panels that show the connection state.
               control().SetStop(!control().stop());
               window_.UpdateConnectionPanels();
           },
           .checked = [control, started](const CommandContext&) { return started() && control().stop(); }});
    t.Add({.name = "MenuRaccrocher", .caption = QT_TRANSLATE_NOOP("Commands", "Hang up now"), .run = [this, control] {
               control().HangUpNow();
               window_.UpdateConnectionPanels();
           }});
    t.Add({.name = "MenuDownloadOnOpening", .caption = QT_TRANSLATE_NOOP("Commands", "Download on opening"),
           .run = [this] {
               TOptGene& o = window_.application()->store().options();
               // The option is flipped directly in the stored options.
               o.DownLoadOnRun = !o.DownLoadOnRun;
           },
           .checked = [this, started](const CommandContext&) {
               return started() && window_.application()->store().options().DownLoadOnRun;
           }});
    t.Add({.name = "MenuStayReady", .caption = QT_TRANSLATE_NOOP("Commands", "Stay ready to download"),
           .run = [control] { control().set_keep_ready(!control().keep_ready()); },
           .checked = [control, started](const CommandContext&) { return started() && control().keep_ready(); }});
    t.Add({.name = "MenuHangUpWhenFinished", .caption = QT_TRANSLATE_NOOP("Commands", "Hang up once finished"),
           .run = [this, control] {
               // The new value is the opposite of the stored option, not of anything read from the
               // control.
               control().set_hang_up_when_finished(!window_.application()->store().options().HangUpWhenFinished);
           },
           .checked = [this, started](const CommandContext&) {
               return started() && window_.application()->store().options().HangUpWhenFinished;
           }});
    t.Add({.name = "MenuDownloads", .caption = QT_TRANSLATE_NOOP("Commands", "Downloads"),
           .run = [this] { ShowDownloads(); }});
}

void ConnectionFeature::Started() {
    // Shows the window at start only when the manager already runs a session.
    if (window_.application()->downloads().manager().running_session()) ShowDownloads();
}

void ConnectionFeature::Drop() { window_.views()->Drop<DownloadsWindow>(); }

void ConnectionFeature::Retranslate() {
    if (window_.views()->Find<DownloadsWindow>() == nullptr) return;
    // The window's texts are set with tr in its constructor, so a new language needs a new window.
    window_.views()->Drop<DownloadsWindow>();
    ShowDownloads();
}

void ConnectionFeature::ShowDownloads() {
    Application* app = window_.application();
    // Without an application there is nothing to show.
    if (app == nullptr) return;
    window_.views()->Show<DownloadsWindow>(
        [this, app] {
            auto* downloads = new DownloadsWindow(*app);
            // Double-clicking a document row selects that record in the main window.
            connect(downloads, &DownloadsWindow::ShowElement, this, [this](uint32_t r) { window_.Select(r); });
            return downloads;
        },
        {.icon = "folder-download", .size_percent = 66, .hide_on_close = true, .section = "ToDownLoad"});
}

}  // namespace quillop::application
