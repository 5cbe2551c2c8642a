/*
 * Maps the [General] keys of the settings file onto TOptGene fields through tables of member
 * pointers, one per value type, each key with a write rule. ChargeOptions reads every key with a
 * default-constructed TOptGene's value as fallback, clamps the result with ApplyBounds, and hands
 * passwords still written in the file to Passwords for the keyring. SauveOptions clamps again and
 * writes back the keys its rule allows, so out-of-range values never reach the file.
 */
#include "store/settings.h"

#include <algorithm>
#include <vector>

namespace quillop::store {

namespace {

constexpr const char* kGeneral = "General";

// kNever keys are only read; kWhenNotMaximized marks the window geometry, written only while the
// window is not maximized.
enum class Write { kAlways, kNever, kWhenNotMaximized };

// The member pointer lets one loop per type serve every key, both when reading and when writing.
template <typename T>
struct Key {
    const char* name;
    T TOptGene::*member;
    Write write = Write::kAlways;
};

constexpr Write kReadOnly = Write::kNever;

// Built once on first call; the order of each table is the order of reading and writing.
const std::vector<Key<bool>>& BoolKeys() {
    static const std::vector<Key<bool>> keys = {
        {"Starting", &TOptGene::Starting},
        {"ExpertMode", &TOptGene::ExpertMode},
        {"BackGround", &TOptGene::BackGround},
        {"Maximized", &TOptGene::Maximized},
        {"AsTrayIcon", &TOptGene::AsTrayIcon},
        {"DoNotCheckDiskSpace", &TOptGene::DoNotCheckDiskSpace, kReadOnly},
        {"KeepReady", &TOptGene::KeepReady},
        {"HangUpWhenFinished", &TOptGene::HangUpWhenFinished},
        {"DownLoadOnRun", &TOptGene::DownLoadOnRun},
        {"DownLoadOnNextRun", &TOptGene::DownLoadOnNextRun},
        {"ConnectByModem", &TOptGene::ConnectByModem},
        {"ShowDownLoadProgress", &TOptGene::ShowDownLoadProgress},
        {"UseAPP", &TOptGene::UseAPP},
        {"UseProxy", &TOptGene::UseProxy},
        {"CompareForExternal", &TOptGene::CompareForExternal},
        {"CompareTextOnly", &TOptGene::CompareTextOnly},
        {"FtpPassive", &TOptGene::FtpPassive},
        {"Compare", &TOptGene::Compare},
        {"ToCompact", &TOptGene::ToCompact},
        {"ImgAuto", &TOptGene::ImgAuto},
        {"KeepCommForMain", &TOptGene::KeepCommForMain},
        {"KeepCommForImg", &TOptGene::KeepCommForImg},
        {"KeepCommSent", &TOptGene::KeepCommSent},
        {"HideQuillop", &TOptGene::HideQuillop},
    };
    return keys;
}

const std::vector<Key<int64_t>>& IntKeys() {
    static const std::vector<Key<int64_t>> keys = {
        {"ToolBarType", &TOptGene::ToolBarType},
        {"Left", &TOptGene::Left, Write::kWhenNotMaximized},
        {"Top", &TOptGene::Top, Write::kWhenNotMaximized},
        {"Width", &TOptGene::Width, Write::kWhenNotMaximized},
        {"Height", &TOptGene::Height, Write::kWhenNotMaximized},
        {"NbMaxDownLoads", &TOptGene::NbMaxDownLoads},
        {"MaxDocumentMB", &TOptGene::MaxDocumentMB},
        {"MaxTransferSeconds", &TOptGene::MaxTransferSeconds},
        {"MaxTriesPerSession", &TOptGene::MaxTriesPerSession},
        {"MaxNestingDepth", &TOptGene::MaxNestingDepth},
        {"MaxAnalysedMB", &TOptGene::MaxAnalysedMB},
        {"ReadTime", &TOptGene::ReadTime},
        {"TimeOut", &TOptGene::TimeOut},
        {"TimeOutByPage", &TOptGene::TimeOutByPage},
        {"ListenPort", &TOptGene::ListenPort},
        {"BandWidthLimit", &TOptGene::BandWidthLimit, kReadOnly},
        {"NbCharToCompare", &TOptGene::NbCharToCompare},
        {"NbMiniCharDifferent", &TOptGene::NbMiniCharDifferent},
        {"MaxComparePeriod", &TOptGene::MaxComparePeriod},
        {"HighLightColorBack", &TOptGene::HighLightColorBack},
        {"HighLightColorFont", &TOptGene::HighLightColorFont},
    };
    return keys;
}

const std::vector<Key<double>>& DoubleKeys() {
    static const std::vector<Key<double>> keys = {
        {"TotalDownLoadedSinceBeginning", &TOptGene::TotalDownLoadedSinceBeginning},
        {"DateStartedFromZero", &TOptGene::DateStartedFromZero},
        {"DoNotHangUpBefore", &TOptGene::DoNotHangUpBefore},
        {"HangUpAfter", &TOptGene::HangUpAfter},
        {"DelayBetweenDownloads", &TOptGene::DelayBetweenDownloads},
        {"VerifyAtLeast", &TOptGene::VerifyAtLeast},
    };
    return keys;
}

const std::vector<Key<std::string>>& StringKeys() {
    static const std::vector<Key<std::string>> keys = {
        {"ConnectEntry", &TOptGene::ConnectEntry},
        {"WithoutProxy", &TOptGene::WithoutProxy},
        {"HttpProxy", &TOptGene::HttpProxy},
        {"HttpProxyPort", &TOptGene::HttpProxyPort},
        {"HttpProxyUser", &TOptGene::HttpProxyUser},
        {"FtpProxy", &TOptGene::FtpProxy},
        {"FtpProxyPort", &TOptGene::FtpProxyPort},
        {"FtpProxyUser", &TOptGene::FtpProxyUser},
        {"SocksProxy", &TOptGene::SocksProxy},
        {"SocksProxyPort", &TOptGene::SocksProxyPort},
        {"SocksProxyUser", &TOptGene::SocksProxyUser},
        {"UserName", &TOptGene::UserName, kReadOnly},
        {"UserMail", &TOptGene::UserMail, kReadOnly},
        {"ExternalBrowser", &TOptGene::ExternalBrowser},
        {"ExternalEditor", &TOptGene::ExternalEditor},
        {"BookMarkFileName", &TOptGene::BookMarkFileName, kReadOnly},
        {"AlarmSound", &TOptGene::AlarmSound},
        {"Theme", &TOptGene::Theme},
        {"BrowserUserAgent", &TOptGene::BrowserUserAgent},
        {"ListenAddress", &TOptGene::ListenAddress},
        {"ListenAllow", &TOptGene::ListenAllow},
        {"AnonymousPassword", &TOptGene::AnonymousPassword},
    };
    return keys;
}

// The three proxy passwords: their old keys in the file and their keyring
// names.
constexpr const char* kPasswordKeys[][2] = {
    {"HttpProxyPass", kHttpProxyPassKey},
    {"FtpProxyPass", kFtpProxyPassKey},
    {"SocksProxyPass", kSocksProxyPassKey},
};

// Runs after reading and before writing, and changes `o` in place.
void ApplyBounds(TOptGene& o, double now) {
    o.NbMaxDownLoads = std::max<int64_t>(1, o.NbMaxDownLoads);
    // Limits that guard against hostile servers and pages: never off.
    const TOptGene defaults;
    for (int64_t TOptGene::*limit : {&TOptGene::MaxDocumentMB, &TOptGene::MaxTransferSeconds,
                                     &TOptGene::MaxTriesPerSession, &TOptGene::MaxNestingDepth,
                                     &TOptGene::MaxAnalysedMB}) {
        // A MaxTriesPerSession of 0, for example, becomes the default TOptGene's value.
        if (o.*limit < 1) o.*limit = defaults.*limit;
    }
    // Upper bounds keep the byte counts and seconds within their types.
    o.MaxDocumentMB = std::min<int64_t>(o.MaxDocumentMB, 1 << 20);
    o.MaxAnalysedMB = std::min<int64_t>(o.MaxAnalysedMB, 1 << 12);
    o.MaxTransferSeconds = std::min<int64_t>(o.MaxTransferSeconds, 7 * 86400);
    o.MaxTriesPerSession = std::min<int64_t>(o.MaxTriesPerSession, 100);
    o.MaxNestingDepth = std::min<int64_t>(o.MaxNestingDepth, 100000);
    o.ListenPort = std::clamp<int64_t>(o.ListenPort, 0, 65535);
    // The longest wait of the automatic frequency: below a day, every
    // automatic address would be due at every scan.
    if (!(o.VerifyAtLeast >= 1)) o.VerifyAtLeast = defaults.VerifyAtLeast;
    // Zero or negative comparison lengths fall back to 20 and 15 characters.
    if (o.NbCharToCompare < 1) o.NbCharToCompare = 20;
    if (o.NbMiniCharDifferent < 1) o.NbMiniCharDifferent = 15;
    // While nothing has been downloaded, every load and save moves the start date of the total to
    // now.
    if (o.TotalDownLoadedSinceBeginning == 0) o.DateStartedFromZero = now;
}

}  // namespace

// Reverse lookup from a keyring name to its old key in the file; any other name gives an empty
// string.
std::string PasswordFileKey(const std::string& keyring_key) {
    for (const auto& [file_key, key] : kPasswordKeys) {
        if (keyring_key == key) return file_key;
    }
    return {};
}

bool ChargeOptions(IniFile& ini, TOptGene& o, double now, Passwords* passwords) {
    const TOptGene defaults;
    // DebugMode is read first because the defaults of the three Keep* keys below depend on it.
    o.DebugMode = ini.GetBool("Debug", "Debug", false);
    for (const auto& k : BoolKeys()) o.*k.member = ini.GetBool(kGeneral, k.name, defaults.*k.member);
    for (const auto& k : IntKeys()) o.*k.member = ini.GetInt(kGeneral, k.name, defaults.*k.member);
    for (const auto& k : DoubleKeys()) {
        o.*k.member = ini.GetDouble(kGeneral, k.name, defaults.*k.member);
    }
    for (const auto& k : StringKeys()) o.*k.member = ini.Get(kGeneral, k.name, defaults.*k.member);
    o.Version = ini.Get(kGeneral, "Version", defaults.Version);
    // Exchanged data are kept for diagnosis by default only in debug mode.
    for (auto member : {&TOptGene::KeepCommForMain, &TOptGene::KeepCommForImg,
                        &TOptGene::KeepCommSent}) {
        // Only a key absent from the file takes DebugMode; a value written in the file wins.
        for (const auto& k : BoolKeys()) {
            if (k.member == member && !ini.Has(kGeneral, k.name)) o.*member = o.DebugMode;
        }
    }
    // Bounds come after every read, so what follows and every caller see values within range.
    ApplyBounds(o, now);

    bool changed = false;
    for (const auto& [file_key, keyring_key] : kPasswordKeys) {
        // Without a Passwords object, the file's passwords stay where they are.
        if (!ini.Has(kGeneral, file_key) || passwords == nullptr) continue;
        // A password written into the file (by an older program, or by
        // hand where no keyring runs) is used, and leaves the file once the
        // keyring holds it; without a keyring it stays where it is.
        const std::string value = ini.Get(kGeneral, file_key);
        // An empty password in the file is neither adopted nor removed.
        if (value.empty()) continue;
        const std::string name = file_key;
        // The callback holds `ini` by reference, so the IniFile must outlive the keyring's answer.
        passwords->Adopt(keyring_key, value, [&ini, name] { ini.Remove(kGeneral, name); });
        // True only if the key is already gone, which happens when the keyring answers inside
        // Write; a later answer removes the key without this return value showing it.
        changed = changed || !ini.Has(kGeneral, file_key);
    }
    return changed;
}

// Clamps the caller's options in place before writing; DebugMode is not written here.
void SauveOptions(IniFile& ini, TOptGene& o, double now) {
    ApplyBounds(o, now);
    ini.Set(kGeneral, "Version", o.Version);
    // With Maximized set, Left, Top, Width and Height are not written by this save.
    auto written = [&o](Write w) {
        return w == Write::kAlways || (w == Write::kWhenNotMaximized && !o.Maximized);
    };
    for (const auto& k : BoolKeys()) {
        if (written(k.write)) ini.SetBool(kGeneral, k.name, o.*k.member);
    }
    for (const auto& k : IntKeys()) {
        if (written(k.write)) ini.SetInt(kGeneral, k.name, o.*k.member);
    }
    for (const auto& k : DoubleKeys()) {
        if (written(k.write)) ini.SetDouble(kGeneral, k.name, o.*k.member);
    }
    for (const auto& k : StringKeys()) {
        if (written(k.write)) ini.Set(kGeneral, k.name, o.*k.member);
    }
}

}  // namespace quillop::store
