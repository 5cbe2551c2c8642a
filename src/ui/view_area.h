// The right part of the main window: the views (document, content,
// information, downloads...) in an MDI area. Each kind of view is open at
// most once, made when first asked for; its title shows on its window and
// on its button in the Windows bar, and the Window menu lists it. A view
// with a settings section opens where it was last left: its size and place
// when it is not maximised, and what it keeps itself (KeepsLayout).
#pragma once

#include <QMdiArea>
#include <QMdiSubWindow>
#include <functional>
#include <string>

class QMenu;
class QToolBar;

namespace quillop::store {
class IniFile;
}

namespace quillop::ui {

// How a view sits in the area.
struct ViewPlacement {
    const char* icon = nullptr;  // a theme icon for its window and button
    int size_percent = 0;        // 0: maximised; else its size, in percent of the area's
    bool hide_on_close = false;  // closing hides it (its state stays) instead of deleting it
    const char* section = nullptr;  // its section of the settings file ("HtmlView1"...), if it keeps one
};

class ViewArea : public QMdiArea {
    Q_OBJECT
public:
    explicit ViewArea(QWidget* parent = nullptr);

    // The settings file the placements go to (null: none open).
    void SetSettings(std::function<store::IniFile*()> settings) { settings_ = std::move(settings); }
    // Saves the placement of every open view (the session ends).
    void SavePlacements();

    // The view of type T in the area (shown or hidden), or null.
    template <class T>
    T* Find() const {
        for (QMdiSubWindow* sub : subWindowList()) {
            if (auto* view = qobject_cast<T*>(sub->widget())) return view;
        }
        return nullptr;
    }
    // The view of type T, made by `make` (with `placement`) when there is
    // none, shown and brought to the front.
    template <class T>
    T* Show(const std::function<T*()>& make, const ViewPlacement& placement) {
        T* view = Find<T>();
        if (view == nullptr) {
            view = make();
            Add(view, placement);
        }
        Front(view);
        return view;
    }
    // Adds `view` (a widget of no other window) to the area.
    QMdiSubWindow* Add(QWidget* view, const ViewPlacement& placement);
    // Shows the window of `view` and makes it the active one.
    void Front(QWidget* view);
    // Closes (deletes) the views of type T (one closed by the user may
    // wait for its deletion beside a new one).
    template <class T>
    void Drop() {
        while (T* view = Find<T>()) DropView(view);
    }
    void DropView(QWidget* view);

    // The Windows bar shows one button per view, the active one checked.
    void SetWindowsBar(QToolBar* bar);
    // The menu's entries after its first `keep` are one per view.
    void ListViewsIn(QMenu* menu, int keep);

    // Window commands: cascade; tile (Qt::Vertical: one above the other);
    // close or maximise (and back) the active view.
    void Cascade();
    void Tile(Qt::Orientation along);
    void CloseActive();
    void MaximiseActive();
    // The first view, given the focus; false when there is none.
    bool FocusFirst();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void RefreshWindowsBar();
    void ScheduleWindowsBar();
    void RestorePlacement(QMdiSubWindow* sub, const std::string& section);
    void SavePlacement(QMdiSubWindow* sub);

    QToolBar* windows_bar_ = nullptr;
    std::function<store::IniFile*()> settings_;
};

}  // namespace quillop::ui
