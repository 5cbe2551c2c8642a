/*
 * Shows a dock panel that lists the documents whose alarm went off, kept in step with the alarm
 * list and the store. Open builds the list and panel and registers the menu command. It also wires
 * three things: activation, hover hints, and a subscription that arms a single-shot timer on
 * main-table changes. Started hooks the alarm callback and fills the list, and Drop stops the
 * timer and unhooks it. Each item keeps its record number under Qt::UserRole and an "occurrences
 * already asked" flag under Qt::UserRole + 1. Refresh creates new items each time, which clears
 * both.
 */
#include "application/ui/alarms_feature.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDockWidget>
#include <QFileInfo>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QToolTip>

#include "application/alarms.h"
#include "application/searches.h"
#include "base/text.h"
#include "store/element.h"
#include "store/url_resolve.h"
#include "ui/element_icons.h"
#include "ui/main_window.h"
#include "ui/qt_text.h"

namespace quillop::application {

using ui::Q;

using store::MaskPassword;

using store::TableId;
using store::TElement;
using ui::CommandContext;

AlarmsFeature::AlarmsFeature(ui::MainWindow& window) : ui::Feature(&window), window_(window) {
    // The list is read again once a burst of changes is over.
    refresh_timer_.setSingleShot(true);
    // The subscription starts the timer only when it is idle, so it is not pushed back by later
    // changes. Changes at 0, 50 and 150 ms give one Refresh at 200 ms.
    refresh_timer_.setInterval(200);
    connect(&refresh_timer_, &QTimer::timeout, this, &AlarmsFeature::Refresh);
}

void AlarmsFeature::Open() {
    Application& app = *window_.application();
    list_ = new QListWidget(&window_);
    list_->setObjectName(QStringLiteral("QlpListViewAlarms"));
    panel_ = new QDockWidget(QCoreApplication::translate("Commands", "Alarms"), &window_);
    ui::CommandTable::MarkSource(panel_, QT_TRANSLATE_NOOP("Commands", "Alarms"));
    panel_->setObjectName(QStringLiteral("PanelAlarms"));
    panel_->setWidget(list_);
    window_.AddPanel(panel_, true);
    window_.commands().Add({.name = "MenuAlarms", .caption = QT_TRANSLATE_NOOP("Commands", "Alarms"),
                            .run = [this] { ShowAlarms(); },
                            .enabled = [this](const CommandContext&) { return !panel_->isVisible(); }});

    connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        // The record number that Refresh stored on the item.
        const uint32_t recno = item->data(Qt::UserRole).toUInt();
        window_.Select(recno);
        Application& a = *window_.application();
        TElement e(a.store(), TableId::kMain);
        // A document leaves the alarm list only once it is read. An unread one stays listed, bold,
        // after being selected. A record that no longer resolves is selected but not removed.
        if (e.SetRecNo(recno) && e.IsRead()) {
            a.alarms().Remove(recno);
            // Not at once: the list is still telling of this item.
            QTimer::singleShot(0, this, &AlarmsFeature::Refresh);
        }
    });
    // A single click is forwarded as an activation, so clicking and activating behave alike.
    connect(list_, &QListWidget::itemClicked, list_, &QListWidget::itemActivated);
    // An alarm with a condition tells its occurrences when the mouse rests
    // on it: its page is searched once per refresh of the list.
    list_->setMouseTracking(true);
    connect(list_, &QListWidget::itemEntered, this, [this](QListWidgetItem* item) {
        const uint32_t recno = item->data(Qt::UserRole).toUInt();
        Application& a = *window_.application();
        TElement e(a.store(), TableId::kMain);
        // Returns early when this item was already asked, when the record is gone, or when the
        // alarm has no search. So each item asks at most once between two refreshes.
        if (item->data(Qt::UserRole + 1).toBool() || !e.SetRecNo(recno) || e.GetAlarmSearch().empty()) return;
        item->setData(Qt::UserRole + 1, true);
        // The hint arrives later, possibly after the list is gone. The guarded pointer turns that
        // case into a plain return.
        QPointer<QListWidget> list = list_;
        a.searches().Hint(recno, [list, recno](const std::string& text) {
            if (!list) return;
            // Items are looked up by record number instead of keeping the item pointer, since a
            // Refresh in between may have replaced every item.
            for (int i = 0; i < list->count(); ++i) {
                QListWidgetItem* it = list->item(i);
                if (it->data(Qt::UserRole).toUInt() != recno) continue;
                it->setToolTip(it->toolTip() + "\n" + Q(text));
                // The tool tip is pushed on screen only if the cursor still rests on that entry.
                // Otherwise the text waits in the item for the next hover.
                if (list->itemAt(list->viewport()->mapFromGlobal(QCursor::pos())) == it) {
                    QToolTip::showText(QCursor::pos(), it->toolTip(), list);
                }
            }
        });
    });
    app.hub().Subscribe([this](const Change& c) {
        // Only changes to the main table matter, and only the first one of a burst starts the
        // timer.
        if (c.table == TableId::kMain && !refresh_timer_.isActive()) refresh_timer_.start();
    });
}

void AlarmsFeature::Started() {
    window_.application()->alarms().on_alarm = [this](const std::string& title, const std::string& text) {
        OnAlarm(title, text);
    };
    Refresh();
}

void AlarmsFeature::Drop() {
    refresh_timer_.stop();
    Application* app = window_.application();
    // The callback is cleared only when a started application is still there to hold it.
    if (app != nullptr && app->started()) app->alarms().on_alarm = nullptr;
}

void AlarmsFeature::ShowAlarms() {
    panel_->show();
    window_.application()->alarms().Save();
    Refresh();
}

void AlarmsFeature::Refresh() {
    Application* app = window_.application();
    // Called from the timer or the hub as well, so it does nothing before Open has built the list
    // or without a started application.
    if (app == nullptr || !app->started() || list_ == nullptr) return;
    const std::vector<uint32_t>& recnos = app->alarms().recnos();
    // The count before rebuilding decides below whether the panel is shown or hidden.
    const int before = list_->count();
    list_->clear();
    TElement e(app->store(), TableId::kMain);
    for (uint32_t r : recnos) {
        // Records that no longer resolve are skipped, so the list can hold fewer entries than the
        // alarm list.
        if (!e.SetRecNo(r)) continue;
        NodeData n = MakeNode(app->store(), static_cast<int32_t>(r));
        auto* item = new QListWidgetItem(ui::ElementIcon(n), Q(n.name).trimmed(), list_);
        item->setData(Qt::UserRole, r);
        item->setToolTip(Q(MaskPassword(n.address)));
        if (!n.read) {
            QFont f = item->font();
            f.setBold(true);
            item->setFont(f);
        }
    }
    // The caption counts the entries the list holds.
    panel_->setWindowTitle(QCoreApplication::translate("Commands", "Alarms") + ": " + QString::number(list_->count()));
    // New alarms show the panel; the last one gone, it goes too.
    if (list_->count() > before) panel_->show();
    // Worked cases: 2 entries before and 3 after shows the panel; 1 before and 0 after hides it; 0
    // and 0 leave it as it was.
    if (before > 0 && list_->count() == 0) panel_->hide();
}

void AlarmsFeature::OnAlarm(const std::string& title, const std::string& text) {
    Refresh();
    panel_->show();
    // The arrow is added after Refresh has written the plain caption. The next Refresh writes the
    // plain caption again, which drops it.
    panel_->setWindowTitle("-->" + panel_->windowTitle());
    // The alarm's sound, by the first sound player the desktop has; the
    // file goes as an absolute path, never read as an option.
    const QFileInfo sound(Q(window_.application()->store().options().AlarmSound));
    if (sound.isFile()) {
        // The players are tried in this order, and only the first one found is started. If none is
        // installed, or the setting names no existing file, nothing plays.
        for (const char* player : {"pw-play", "paplay", "aplay"}) {
            const QString path = QStandardPaths::findExecutable(QString::fromLatin1(player));
            if (path.isEmpty()) continue;
            QProcess::startDetached(path, {sound.absoluteFilePath()});
            break;
        }
    }
    // The title and text go to the main window's notice as they came from the alarm.
    window_.NoteAlarm(Q(title), Q(text));
}

}  // namespace quillop::application
