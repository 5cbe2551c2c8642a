/*
 * Manages the MDI views of the main window. Add wraps a view in a sub-window, tags it with its
 * settings section and restores its saved geometry. An event filter saves that geometry again when
 * the sub-window closes, and DropView saves it before deleting. The Windows tool bar is rebuilt
 * from subWindowList whenever activation, a title or the set of windows changes, mostly deferred
 * to the next event-loop turn. Find, Show and Drop in the header build on Add, Front and DropView.
 */
#include "ui/view_area.h"

#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <algorithm>

#include "store/ini_file.h"
#include "ui/view_layout.h"

namespace quillop::ui {

namespace {
// Dynamic property holding a sub-window's settings section, so SavePlacement can find it later
// from the sub-window alone.
constexpr const char* kSectionProperty = "quillopSection";
}  // namespace

ViewArea::ViewArea(QWidget* parent) : QMdiArea(parent) {
    setObjectName(QStringLiteral("Views"));
    // Keeps the checked button in the Windows bar on the active view.
    connect(this, &QMdiArea::subWindowActivated, this, &ViewArea::RefreshWindowsBar);
}

QMdiSubWindow* ViewArea::Add(QWidget* view, const ViewPlacement& placement) {
    QMdiSubWindow* sub = addSubWindow(view);
    // Without the attribute, closing only hides the sub-window. It stays in subWindowList, so Find
    // still returns it and Show brings it back with its state intact.
    if (!placement.hide_on_close) sub->setAttribute(Qt::WA_DeleteOnClose);
    if (placement.icon != nullptr) sub->setWindowIcon(QIcon::fromTheme(QString::fromLatin1(placement.icon)));
    connect(view, &QWidget::windowTitleChanged, sub, &QWidget::setWindowTitle);
    connect(view, &QWidget::windowTitleChanged, this, &ViewArea::ScheduleWindowsBar);
    // A closed view takes its button with it.
    connect(sub, &QObject::destroyed, this, &ViewArea::ScheduleWindowsBar);
    // QSize × percent / 100. Example: an area of 1000×600 at 50 gives 500×300.
    if (placement.size_percent != 0) sub->resize(size() * placement.size_percent / 100);
    if (placement.section != nullptr) {
        sub->setProperty(kSectionProperty, QString::fromLatin1(placement.section));
        // Lets eventFilter save the placement when this sub-window closes, whether it is then
        // hidden or deleted.
        sub->installEventFilter(this);
        // Runs after the percentage resize, so a saved geometry wins over it.
        RestorePlacement(sub, placement.section);
    }
    if (placement.size_percent == 0) {
        // When the restore ran first, the restored geometry becomes the sub-window's normal
        // geometry, used once it is un-maximised.
        sub->showMaximized();
    } else {
        sub->show();
    }
    ScheduleWindowsBar();
    return sub;
}

void ViewArea::RestorePlacement(QMdiSubWindow* sub, const std::string& section) {
    store::IniFile* settings = settings_ ? settings_() : nullptr;
    if (settings == nullptr) return;
    auto* keeps = dynamic_cast<KeepsLayout*>(sub->widget());
    // With no saved Width the geometry is left alone, but the view's own layout is still restored.
    if (!settings->Has(section, "Width")) {
        if (keeps != nullptr) keeps->RestoreLayout(*settings, section);
        return;
    }
    // Kept inside the area, at least 100 pixels each way; a maximised view
    // takes this place when it is restored.
    const QSize area = viewport()->size();
    // Example: in an 800×600 viewport, saved Left 900 and Width 300 become left 700 and width
    // min(300, max(100, 800 − 700)) = 100.
    const QRect now = sub->geometry();
    const int left = std::clamp<int>(static_cast<int>(settings->GetInt(section, "Left", now.left())), 0,
                                     std::max(0, area.width() - 100));
    const int top = std::clamp<int>(static_cast<int>(settings->GetInt(section, "Top", now.top())), 0,
                                    std::max(0, area.height() - 100));
    const int width = std::min<int>(std::max<int>(static_cast<int>(settings->GetInt(section, "Width", now.width())), 100),
                                    std::max(100, area.width() - left));
    const int height = std::min<int>(
        std::max<int>(static_cast<int>(settings->GetInt(section, "Height", now.height())), 100),
        std::max(100, area.height() - top));
    sub->setGeometry(left, top, width, height);
    if (keeps != nullptr) keeps->RestoreLayout(*settings, section);
}

void ViewArea::SavePlacement(QMdiSubWindow* sub) {
    store::IniFile* settings = settings_ ? settings_() : nullptr;
    // Sub-windows added without a section have no property and give an empty string, so nothing is
    // saved for them.
    const std::string section = sub->property(kSectionProperty).toString().toStdString();
    if (settings == nullptr || section.empty()) return;
    // The view's own layout, such as column widths, is saved even when the window is maximised or
    // minimised.
    if (auto* keeps = dynamic_cast<KeepsLayout*>(sub->widget())) keeps->SaveLayout(*settings, section);
    // The place of a view left maximised or minimised stays what it was.
    if (sub->isMaximized() || sub->isMinimized()) return;
    const QRect r = sub->geometry();
    settings->SetInt(section, "Left", r.left());
    settings->SetInt(section, "Top", r.top());
    settings->SetInt(section, "Width", r.width());
    settings->SetInt(section, "Height", r.height());
}

void ViewArea::SavePlacements() {
    // Saves every sub-window, hidden ones included, since subWindowList returns them too.
    for (QMdiSubWindow* sub : subWindowList()) SavePlacement(sub);
}

bool ViewArea::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close) {
        // Saves before the close proceeds, while the geometry and the view still exist.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(watched)) SavePlacement(sub);
    }
    return QMdiArea::eventFilter(watched, event);
}

void ViewArea::Front(QWidget* view) {
    // Only the first sub-window holding the view is shown. The bar refresh is scheduled even when
    // none matches.
    for (QMdiSubWindow* sub : subWindowList()) {
        if (sub->widget() != view) continue;
        sub->show();
        setActiveSubWindow(sub);
        break;
    }
    ScheduleWindowsBar();
}

void ViewArea::DropView(QWidget* view) {
    for (QMdiSubWindow* sub : subWindowList()) {
        if (sub->widget() != view) continue;
        // Deleting directly sends no Close event, so the filter would not save. The placement is
        // saved here first.
        SavePlacement(sub);
        // Deleting the sub-window deletes the view it owns, so Drop's next Find no longer sees it.
        delete sub;
    }
}

void ViewArea::SetWindowsBar(QToolBar* bar) {
    windows_bar_ = bar;
    RefreshWindowsBar();
}

void ViewArea::RefreshWindowsBar() {
    if (windows_bar_ == nullptr) return;
    // Rebuilt from scratch: one checkable action per sub-window, in subWindowList order.
    windows_bar_->clear();
    for (QMdiSubWindow* sub : subWindowList()) {
        // The sub-window may be gone before the button is clicked; the QPointer then reads null
        // and the click does nothing.
        QPointer<QMdiSubWindow> view(sub);
        QAction* a = windows_bar_->addAction(sub->windowIcon(), sub->windowTitle(), this, [this, view] {
            if (view) setActiveSubWindow(view);
        });
        a->setCheckable(true);
        a->setChecked(sub == activeSubWindow());
    }
}

void ViewArea::ScheduleWindowsBar() { QTimer::singleShot(0, this, &ViewArea::RefreshWindowsBar); }

void ViewArea::ListViewsIn(QMenu* menu, int keep) {
    const QList<QAction*> all = menu->actions();
    for (qsizetype i = keep; i < all.size(); ++i) {
        menu->removeAction(all[i]);
        // deleteLater rather than delete, since the menu may be open or one of these actions may
        // be the one being triggered.
        all[i]->deleteLater();
    }
    // The separator comes only when at least one view follows it.
    if (!subWindowList().isEmpty()) menu->addSeparator();
    for (QMdiSubWindow* sub : subWindowList()) {
        menu->addAction(sub->windowTitle(), this, [this, sub] { setActiveSubWindow(sub); });
    }
}

void ViewArea::Cascade() {
    // Cascading a single view adds nothing, so it is maximised. With no views nothing happens.
    if (subWindowList().size() < 2) {
        if (!subWindowList().isEmpty()) subWindowList().first()->showMaximized();
        return;
    }
    cascadeSubWindows();
}

void ViewArea::Tile(Qt::Orientation along) {
    const QList<QMdiSubWindow*> views = subWindowList();
    if (views.size() < 2) {
        Cascade();
        return;
    }
    // Slots use integer division. A viewport 601 pixels high with three views gives three bands of
    // 200 pixels and leaves the last pixel row empty.
    const QSize area = viewport()->size();
    const int n = static_cast<int>(views.size());
    for (int i = 0; i < n; ++i) {
        // Un-maximised first, so the geometry set next applies to a normal window.
        views[i]->showNormal();
        if (along == Qt::Vertical) {
            views[i]->setGeometry(0, i * (area.height() / n), area.width(), area.height() / n);
        } else {
            views[i]->setGeometry(i * (area.width() / n), 0, area.width() / n, area.height());
        }
    }
}

void ViewArea::CloseActive() {
    // Goes through close(), so the filter saves the placement and the attributes from Add decide
    // between hiding and deleting.
    if (QMdiSubWindow* sub = activeSubWindow()) sub->close();
}

void ViewArea::MaximiseActive() {
    QMdiSubWindow* sub = activeSubWindow();
    if (sub == nullptr) return;
    // Toggles between maximised and normal, so the same command undoes itself.
    if (sub->isMaximized()) {
        sub->showNormal();
    } else {
        sub->showMaximized();
    }
}

bool ViewArea::FocusFirst() {
    // Takes the first window in subWindowList, which by Qt's default is creation order, not
    // stacking order.
    QMdiSubWindow* view = subWindowList().isEmpty() ? nullptr : subWindowList().first();
    if (view == nullptr) return false;
    setActiveSubWindow(view);
    view->widget()->setFocus();
    return true;
}

}  // namespace quillop::ui
