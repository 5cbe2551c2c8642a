// What the views ask of an embedded browser: navigation with a say on every
// navigation and new window, history, zoom, find in page, scripts run in the
// page, and the page's title. One implementation drives Qt WebEngine; the
// views' tests may use a fake.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <functional>

class QPageLayout;
class QPrinter;
class QWidget;
class QWebEngineProfile;

namespace quillop::viewing {

class Browser : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual QWidget* widget() = 0;
    virtual void Navigate(const QUrl& url) = 0;
    // Shows the program's own page `html`; its relative links resolve
    // against `base`.
    virtual void SetHtml(const QString& html, const QUrl& base) = 0;
    virtual void Back() = 0;
    virtual void Forward() = 0;
    virtual void Reload() = 0;
    virtual void Stop() = 0;
    virtual bool Busy() const = 0;
    virtual QUrl Url() const = 0;
    virtual QString Title() const = 0;
    // The page's zoom factor (1 = 100 %).
    virtual void SetZoom(double factor) = 0;
    virtual double Zoom() const = 0;
    // The size of text that has no size of its own, in steps of 20 % from
    // the default (0).
    virtual void SetTextSize(int step) = 0;
    // Finds `text` from the selection on, wrapping round; `found` gets the
    // answer.
    virtual void Find(const QString& text, bool backward, std::function<void(bool found)> found) = 0;
    virtual void RunScript(const QString& script, std::function<void(const QVariant&)> result = {}) = 0;
    virtual void SetScriptsEnabled(bool on) = 0;
    // On, everything the page asks for is read from the store (its plain
    // addresses go to the stored-document schemes); off, it browses the
    // live web.
    virtual void SetStoredOnly(bool on) = 0;
    // Prints the page on `printer` (which must live until `done`).
    virtual void Print(QPrinter* printer, std::function<void(bool ok)> done) = 0;
    // The page laid out as `layout`, as PDF data (empty on failure).
    virtual void PrintToPdfData(const QPageLayout& layout, std::function<void(const QByteArray& pdf)> done) = 0;
    // Writes the page as a PDF file laid out as `layout`.
    virtual void PrintToPdf(const QString& path, const QPageLayout& layout, std::function<void(bool ok)> done) = 0;

    // Asked before every navigation of the page or one of its frames:
    // answers whether it goes on. `user` tells a click of the user's.
    std::function<bool(const QUrl& url, bool main_frame, bool user)> on_navigation;
    // A page asked for a new window; answers the browser that takes it, or
    // nothing to refuse it.
    std::function<Browser*()> on_new_window;

signals:
    void LoadFinished(bool ok);
    void TitleChanged(const QString& title);
    void HistoryChanged(bool can_back, bool can_forward);
    // The pointer is over a link (empty: it left it).
    void LinkHovered(const QString& address);
    // The user asked for a context menu at `global` (the page engine's own
    // is never shown).
    void ContextMenuAsked(const QPoint& global);
};

// A browser over Qt WebEngine on `profile` (which must outlive it).
Browser* MakeWebEngineBrowser(QWebEngineProfile* profile, QObject* parent = nullptr);

}  // namespace quillop::viewing
