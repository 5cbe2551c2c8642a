// The Alarms panel of the desktop program: the documents whose alarm went
// off, unread ones in bold, a condition's occurrences in the tool tip of
// its entry; an entry opened selects its document (and goes once the
// document is read). A new alarm shows the panel, plays the sound of the
// settings and tells the desktop's notifications.
#pragma once

#include <QTimer>
#include <string>

#include "ui/feature.h"

class QDockWidget;
class QListWidget;

namespace quillop::ui {
class MainWindow;
}

namespace quillop::application {

class AlarmsFeature : public ui::Feature {
    Q_OBJECT
public:
    explicit AlarmsFeature(ui::MainWindow& window);

    void Open() override;
    void Started() override;
    void Drop() override;

    QListWidget* list() const { return list_; }
    void ShowAlarms();

private:
    void Refresh();
    void OnAlarm(const std::string& title, const std::string& text);

    ui::MainWindow& window_;
    QListWidget* list_ = nullptr;
    QDockWidget* panel_ = nullptr;
    QTimer refresh_timer_;
};

}  // namespace quillop::application
