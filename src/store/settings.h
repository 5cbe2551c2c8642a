// The general settings of the program ("Quillop.ini" in the data folder,
// section General) and the settings object that every part reads.
#pragma once

#include <cstdint>
#include <string>

#include "store/ini_file.h"
#include "store/secrets.h"

namespace quillop::store {

constexpr const char* kSettingsFileName = "Quillop.ini";
constexpr const char* kProductToken = "Quillop 6.1";

// Keyring names of the proxy passwords.
constexpr const char* kHttpProxyPassKey = "proxy/http";
constexpr const char* kFtpProxyPassKey = "proxy/ftp";
constexpr const char* kSocksProxyPassKey = "proxy/socks";

struct TOptGene {
    std::string Version = kProductToken;
    bool Starting = false;
    bool ExpertMode = false;
    bool BackGround = true;
    int64_t ToolBarType = 0;
    int64_t Left = -1, Top = -1, Width = -1, Height = -1;  // -1: computed at start-up
    bool Maximized = false;
    int64_t NbMaxDownLoads = 20;
    // Limits against hostile servers and pages (none can be switched off).
    int64_t MaxDocumentMB = 100;       // a body beyond it, decoded, ends its transfer
    int64_t MaxTransferSeconds = 900;  // a transfer's whole duration
    int64_t MaxTriesPerSession = 3;    // transfers of one failing element in a session
    int64_t MaxNestingDepth = 512;     // element nesting analysed in a page
    int64_t MaxAnalysedMB = 16;        // of a page, read by analysis and comparison
    int64_t ReadTime = 1;
    bool AsTrayIcon = true;
    int64_t TimeOut = 60;
    int64_t TimeOutByPage = 5;
    bool DoNotCheckDiskSpace = false;  // read only
    bool KeepReady = true;
    double TotalDownLoadedSinceBeginning = 0;
    double DateStartedFromZero = 0;
    bool HangUpWhenFinished = false;
    bool DownLoadOnRun = false;
    bool DownLoadOnNextRun = false;
    std::string ConnectEntry;
    bool ConnectByModem = true;
    double DoNotHangUpBefore = 0;
    double HangUpAfter = 0.125;
    bool ShowDownLoadProgress = false;
    bool UseAPP = true;
    bool UseProxy = false;
    std::string WithoutProxy;
    std::string HttpProxy, HttpProxyPort, HttpProxyUser;
    std::string FtpProxy, FtpProxyPort, FtpProxyUser;
    std::string SocksProxy, SocksProxyPort, SocksProxyUser;
    // FTP: passive transfers (active ones need the server to reach this
    // machine), and the password of anonymous logins.
    bool FtpPassive = true;
    std::string AnonymousPassword = "anonymous@example.com";
    int64_t ListenPort = 0;
    // The addresses the external proxy listens on (blank-separated), and
    // the client networks it answers when it listens beyond loopback
    // (blank-separated CIDR ranges).
    std::string ListenAddress = "127.0.0.1";
    std::string ListenAllow = "127.0.0.0/8 ::1/128";
    bool CompareForExternal = true;
    std::string UserName, UserMail;  // read only
    int64_t BandWidthLimit = 0;       // read only
    int64_t NbCharToCompare = 20;
    int64_t NbMiniCharDifferent = 15;
    int64_t MaxComparePeriod = 3;
    int64_t HighLightColorBack = 0x66FFFF;
    int64_t HighLightColorFont = 0;
    bool CompareTextOnly = true;
    std::string ExternalBrowser, ExternalEditor;
    std::string BookMarkFileName;  // read only
    bool Compare = true;
    bool ToCompact = false;
    bool ImgAuto = true;
    double DelayBetweenDownloads = 1.0 / 24;
    double VerifyAtLeast = 30;
    bool KeepCommForMain = false, KeepCommForImg = false, KeepCommSent = false;
    bool HideQuillop = false;
    // The user-agent text of a current browser; the desktop program keeps
    // it up to date from its embedded browser.
    std::string BrowserUserAgent =
        "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/102.0.5005.177 Safari/537.36";
    std::string AlarmSound = "/usr/share/sounds/freedesktop/stereo/complete.oga";
    std::string Theme = "Fusion";

    // Run-time state.
    bool DebugMode = false;       // [Debug] Debug, read once
    bool RebuildIndexes = false;  // an engine error made the indexes suspect
    int64_t RunningTransfers = 0;
};

// The key in section General under which an older program (or a user
// without a keyring) wrote the password the keyring keeps as `keyring_key`.
std::string PasswordFileKey(const std::string& keyring_key);

// Reads section General into `o`, with the defaults and bounds of each key.
// Proxy passwords found in the file go to `passwords` (which must outlive
// `ini`'s use) and leave `ini` once the keyring holds them; answers whether
// `ini` changed meanwhile.
bool ChargeOptions(IniFile& ini, TOptGene& o, double now, Passwords* passwords = nullptr);
// Writes the settings back into section General (read-only keys are left
// as they are; passwords are never written, and one the user left in the
// file stays until the keyring holds it).
void SauveOptions(IniFile& ini, TOptGene& o, double now);

}  // namespace quillop::store
