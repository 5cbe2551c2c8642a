#include "viewing/ui/browser.h"

#include <cmath>
#include <memory>
#include <tuple>

#include <QContextMenuEvent>
#include <QPageLayout>
#include <QPrinter>
#include <QWebEngineFindTextResult>
#include <QWebEngineHistory>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "viewing/ui/stored_scheme.h"

namespace quillop::viewing {

namespace {

const QString kNoWebRtcName = QStringLiteral("quillop-no-webrtc");

// Takes the WebRTC objects from a stored page's window (each frame's), and
// from the windows of frames and windows the page makes itself, as soon as
// the call that made them returns (no script of ours runs in a new frame's
// first empty document before the page can reach it).
const char* const kNoWebRtc = R"js((function () {
  const names = ['RTCPeerConnection', 'webkitRTCPeerConnection', 'RTCDataChannel', 'RTCRtpSender',
                 'RTCRtpReceiver', 'RTCRtpTransceiver', 'RTCIceCandidate', 'RTCSessionDescription'];
  function frames(w) {
    try { for (let i = 0; i < w.length; i++) guard(w[i]); } catch (e) {}
  }
  // Each window gets the same treatment: no WebRTC, and every call that
  // may make a frame or a window guards what it made.
  function guard(w) {
    try {
      if (!w || w.__quillopNoWebRtc) return w;
      Object.defineProperty(w, '__quillopNoWebRtc', {value: true});
      for (const n of names) {
        try { Object.defineProperty(w, n, {value: undefined, writable: false, configurable: false}); } catch (e) {}
      }
      const after = function (owner, name, kind) {
        const d = owner && Object.getOwnPropertyDescriptor(owner, name);
        if (!d) return;
        if (kind === 'set' && d.set) {
          Object.defineProperty(owner, name, {get: d.get, set: function (v) { d.set.call(this, v); frames(w); },
                                              configurable: false});
        } else if (kind === 'get' && d.get) {
          Object.defineProperty(owner, name, {get: function () { const r = d.get.call(this); frames(w); return guard(r); },
                                              configurable: false});
        } else if (typeof d.value === 'function') {
          const f = d.value;
          Object.defineProperty(owner, name, {value: function () {
                                                const r = f.apply(this, arguments);
                                                frames(w);
                                                return name === 'open' ? guard(r) : r;
                                              }, writable: false, configurable: false});
        }
      };
      for (const n of ['appendChild', 'insertBefore', 'replaceChild']) after(w.Node.prototype, n);
      for (const n of ['append', 'prepend', 'before', 'after', 'replaceWith', 'insertAdjacentElement',
                       'insertAdjacentHTML']) after(w.Element.prototype, n);
      for (const n of ['innerHTML', 'outerHTML']) after(w.Element.prototype, n, 'set');
      for (const n of ['write', 'writeln', 'execCommand', 'append', 'prepend']) after(w.Document.prototype, n);
      after(w.Range.prototype, 'insertNode');
      for (const e of ['HTMLIFrameElement', 'HTMLFrameElement', 'HTMLObjectElement']) {
        after(w[e] && w[e].prototype, 'contentWindow', 'get');
      }
      after(w, 'open');
      frames(w);
    } catch (e) {}
    return w;
  }
  guard(window);
})();)js";

const QString kFormsName = QStringLiteral("quillop-stored-forms");

// A stored page cannot post a form: the engine hands the stored-document
// handler no request body. A form sent by POST (URL-encoded) goes instead
// to its action followed by "??" and its fields, the address under which a
// form answer is stored and captured. It runs in a world of its own, so the
// page's scripts neither see nor undo it, and only after the page's own
// handlers had their say (a submission they cancelled stays cancelled).
const char* const kForms = R"js((function () {
  window.addEventListener('submit', function (event) {
    const form = event.target;
    if (event.defaultPrevented || !(form instanceof HTMLFormElement)) return;
    const submitter = event.submitter;
    const method = ((submitter && submitter.getAttribute('formmethod')) || form.method || '').toLowerCase();
    const type = ((submitter && submitter.getAttribute('formenctype')) || form.enctype || '').toLowerCase();
    if (method !== 'post' || (type && type !== 'application/x-www-form-urlencoded')) return;
    const fields = new URLSearchParams();
    for (const [name, value] of new FormData(form)) fields.append(name, typeof value === 'string' ? value : value.name);
    if (submitter && submitter.name) fields.append(submitter.name, submitter.value || '');
    // (Without its attribute, a button's formAction is the document's address.)
    const action = submitter && submitter.hasAttribute('formaction') ? submitter.formAction : form.action;
    if (!/^e?(https?|ftp):/i.test(action)) return;
    event.preventDefault();
    const link = document.createElement('a');
    link.href = action.split('#')[0] + '??' + fields.toString();
    const target = (submitter && submitter.getAttribute('formtarget')) || form.target;
    if (target) link.target = target;
    link.style.display = 'none';
    (document.body || document.documentElement).appendChild(link);
    link.click();
    link.remove();
  }, false);
})();)js";

class Page : public QWebEnginePage {
public:
    Page(QWebEngineProfile* profile, Browser* owner) : QWebEnginePage(profile, owner), owner_(owner) {}

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool main_frame) override {
        if (!owner_->on_navigation) return true;
        return owner_->on_navigation(url, main_frame, type == NavigationTypeLinkClicked ||
                                                          type == NavigationTypeFormSubmitted);
    }
    QWebEnginePage* createWindow(WebWindowType) override;
    // Script errors and the page's console stay out of sight.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}

private:
    Browser* owner_;
};

// The page engine's view, whose own context menu is never shown: the
// request goes to `on_menu`.
class View : public QWebEngineView {
public:
    std::function<void(const QPoint& global)> on_menu;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override {
        event->accept();
        if (on_menu) on_menu(event->globalPos());
    }
};

class WebEngineBrowser : public Browser {
public:
    WebEngineBrowser(QWebEngineProfile* profile, QObject* parent)
        : Browser(parent), view_(new View), page_(new Page(profile, this)) {
        view_->setPage(page_);
        view_->on_menu = [this](const QPoint& global) { emit ContextMenuAsked(global); };
        QWebEngineSettings* s = page_->settings();
        // Stored pages are web pages, never local content; no plug-ins.
        s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, true);  // asked through createWindow
        // Addresses of other schemes reach the view's rule only from a
        // user's click; scripts get nowhere with them.
        s->setUnknownUrlSchemePolicy(QWebEngineSettings::AllowUnknownUrlSchemesFromUserInteraction);
        page_->setAudioMuted(true);
        connect(page_, &QWebEnginePage::loadStarted, this, [this] { busy_ = true; });
        connect(page_, &QWebEnginePage::loadFinished, this, [this](bool ok) {
            busy_ = false;
            emit LoadFinished(ok);
            emit HistoryChanged(page_->history()->canGoBack(), page_->history()->canGoForward());
        });
        connect(page_, &QWebEnginePage::titleChanged, this, &Browser::TitleChanged);
        connect(page_, &QWebEnginePage::linkHovered, this, [this](const QString& url) {
            // Stored pages' links read as the addresses they stand for.
            emit LinkHovered(QString::fromStdString(FromStoredScheme(url.toStdString())));
        });
        // A crashed page process reloads the view; the store is not touched.
        connect(page_, &QWebEnginePage::renderProcessTerminated, this,
                [this](QWebEnginePage::RenderProcessTerminationStatus status, int) {
                    if (status != QWebEnginePage::NormalTerminationStatus) page_->triggerAction(QWebEnginePage::Reload);
                });
    }
    ~WebEngineBrowser() override { delete view_; }

    QWidget* widget() override { return view_; }
    void Navigate(const QUrl& url) override { page_->load(url); }
    void SetHtml(const QString& html, const QUrl& base) override { page_->setHtml(html, base); }
    void Back() override { page_->triggerAction(QWebEnginePage::Back); }
    void Forward() override { page_->triggerAction(QWebEnginePage::Forward); }
    void Reload() override { page_->triggerAction(QWebEnginePage::ReloadAndBypassCache); }
    void Stop() override { page_->triggerAction(QWebEnginePage::Stop); }
    bool Busy() const override { return busy_; }
    QUrl Url() const override { return page_->url(); }
    QString Title() const override { return page_->title(); }
    void SetZoom(double factor) override { page_->setZoomFactor(std::clamp(factor, 0.25, 5.0)); }
    double Zoom() const override { return page_->zoomFactor(); }
    void SetTextSize(int step) override {
        QWebEngineSettings* s = page_->settings();
        s->resetFontSize(QWebEngineSettings::DefaultFontSize);
        s->resetFontSize(QWebEngineSettings::DefaultFixedFontSize);
        if (step == 0) return;
        const double scale = std::pow(1.2, std::clamp(step, -4, 6));
        for (auto kind : {QWebEngineSettings::DefaultFontSize, QWebEngineSettings::DefaultFixedFontSize}) {
            s->setFontSize(kind, std::max(6, static_cast<int>(std::lround(s->fontSize(kind) * scale))));
        }
    }
    void Find(const QString& text, bool backward, std::function<void(bool)> found) override {
        page_->findText(text, backward ? QWebEnginePage::FindBackward : QWebEnginePage::FindFlags(),
                        [found](const QWebEngineFindTextResult& r) {
                            if (found) found(r.numberOfMatches() > 0);
                        });
    }
    void RunScript(const QString& script, std::function<void(const QVariant&)> result) override {
        if (result) {
            page_->runJavaScript(script, [result](const QVariant& v) { result(v); });
        } else {
            page_->runJavaScript(script);
        }
    }
    void SetScriptsEnabled(bool on) override {
        page_->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, on);
    }
    void SetStoredOnly(bool on) override {
        if (on && redirector_ == nullptr) redirector_ = new StoredRequestRedirector(this);
        page_->setUrlRequestInterceptor(on ? redirector_ : nullptr);
        // WebRTC reaches servers over TCP (TURN) whatever the page engine's
        // policy: a stored page has none, in any of its frames; its forms
        // go to the addresses their answers are stored under.
        for (const QString& name : {kNoWebRtcName, kFormsName}) {
            for (const QWebEngineScript& old : page_->scripts().find(name)) page_->scripts().remove(old);
        }
        if (!on) return;
        for (const auto& [name, source, world] :
             {std::tuple{kNoWebRtcName, kNoWebRtc, QWebEngineScript::MainWorld},
              std::tuple{kFormsName, kForms, QWebEngineScript::ApplicationWorld}}) {
            QWebEngineScript script;
            script.setName(name);
            script.setInjectionPoint(QWebEngineScript::DocumentCreation);
            script.setWorldId(world);
            script.setRunsOnSubFrames(true);
            script.setSourceCode(QString::fromLatin1(source));
            page_->scripts().insert(script);
        }
    }
    void Print(QPrinter* printer, std::function<void(bool)> done) override {
        auto once = std::make_shared<QMetaObject::Connection>();
        *once = connect(view_, &QWebEngineView::printFinished, this, [once, done](bool ok) {
            disconnect(*once);
            if (done) done(ok);
        });
        view_->print(printer);
    }
    void PrintToPdfData(const QPageLayout& layout, std::function<void(const QByteArray&)> done) override {
        page_->printToPdf([done](const QByteArray& pdf) { done(pdf); }, layout);
    }
    void PrintToPdf(const QString& path, const QPageLayout& layout, std::function<void(bool)> done) override {
        auto once = std::make_shared<QMetaObject::Connection>();
        *once = connect(page_, &QWebEnginePage::pdfPrintingFinished, this, [once, done](const QString&, bool ok) {
            disconnect(*once);
            if (done) done(ok);
        });
        page_->printToPdf(path, layout);
    }
    QWebEnginePage* page() { return page_; }

private:
    View* view_;
    Page* page_;
    StoredRequestRedirector* redirector_ = nullptr;
    bool busy_ = false;
};

QWebEnginePage* Page::createWindow(WebWindowType) {
    if (!owner_->on_new_window) return nullptr;
    Browser* other = owner_->on_new_window();
    auto* engine = dynamic_cast<WebEngineBrowser*>(other);
    return engine != nullptr ? engine->page() : nullptr;
}

}  // namespace

Browser* MakeWebEngineBrowser(QWebEngineProfile* profile, QObject* parent) {
    return new WebEngineBrowser(profile, parent);
}

}  // namespace quillop::viewing
