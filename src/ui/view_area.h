// The right part of the main window: the views (document, content,
// information, downloads...) in an MDI area. Each kind of view is open at
// most once, made when first asked for; its title shows on its window and
// on its button in the Windows bar, and the Window menu lists it.
#pragma once

#include <QMdiArea>
#include <QMdiSubWindow>
#include <functional>

class QMenu;
class QToolBar;

namespace quillop::ui {

// How a view sits in the area.
struct ViewPlacement {
    const char* icon = nullptr;  // a theme icon for its window and button
    int size_percent = 0;        // 0: maximised; else its size, in percent of the area's
    bool hide_on_close = false;  // closing hides it (its state stays) instead of deleting it
};

class ViewArea : public QMdiArea {
    Q_OBJECT
public:
    explicit ViewArea(QWidget* parent = nullptr);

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
    // Closes (deletes) the view of type T, if any.
    template <class T>
    void Drop() {
        if (T* view = Find<T>()) DropView(view);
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

private:
    void RefreshWindowsBar();
    void ScheduleWindowsBar();

    QToolBar* windows_bar_ = nullptr;
};

}  // namespace quillop::ui
