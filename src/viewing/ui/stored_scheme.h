// The stored-document schemes of the embedded browser: "ehttp", "ehttps",
// "eftp" and "efile" stand for the address without their "e", and every
// request under them is answered from the store: the lookup every reader
// uses (StoredLookup::FindStored) and the one content builder
// (content_builder.h), so that what a view shows is what the tests of those
// two see.
// The plain requests of stored pages are turned to the schemes before they
// leave the page (StoredRequestRedirector).
//
// RegisterStoredSchemes must run before the application object exists.
#pragma once

#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlSchemeHandler>
#include <string>

#include "html/text.h"
#include "viewing/stored_lookup.h"

class QWebEngineProfile;

namespace quillop::viewing {

// Also keeps WebRTC of every page of the process from reaching the network
// by itself (the page engine's IP handling policy).
void RegisterStoredSchemes();

// The address as the browser asks for it under a stored-document scheme
// ("http://h/p" becomes "ehttp://h/p"); an address of another scheme is
// returned as it is.
std::string ToStoredScheme(std::string_view address);
// The address a stored-document scheme stands for ("ehttp://h/p" gives
// "http://h/p"); another address is returned as it is.
std::string FromStoredScheme(std::string_view address);
bool IsStoredScheme(std::string_view address);

// Sends a page's requests for plain addresses (http, https, ftp, file) to
// the stored-document schemes, so that a stored page's absolute addresses
// are read from the store too and nothing it asks for reaches the network:
// other schemes and WebSockets are blocked, and what a page's scripts read
// (XMLHttpRequest, fetch, beacons, workers) comes from its own site only.
// Installed on each page that reads the store; a page browsing the live
// web has none.
class StoredRequestRedirector : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override;
};

// Answers the browser's requests under the stored-document schemes.
// Lifetime: installed on a profile, which it must outlive the requests of;
// `lookup` must outlive it.
class StoredSchemeHandler : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
public:
    explicit StoredSchemeHandler(StoredLookup& lookup, QObject* parent = nullptr);
    void requestStarted(QWebEngineUrlRequestJob* job) override;
    // Installs the handler for every stored-document scheme of `profile`.
    void InstallOn(QWebEngineProfile* profile);

    // The stored page a view shows (its address without the scheme's "e"),
    // taken as the page that asked for files when the engine does not say.
    void set_page(std::string address) { page_ = std::move(address); }

    // Told of each request with the address it stands for (the tests read
    // what a page asked for).
    std::function<void(const std::string& address)> on_request;

private:
    StoredLookup& lookup_;
    html::EmbeddedObjects objects_;  // plug-ins of a page point at their stored files
    std::string page_;
};

}  // namespace quillop::viewing
