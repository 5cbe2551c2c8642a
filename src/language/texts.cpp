#include "language/texts.h"

#include "base/translate.h"
#include "language/translation_file.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>
#include <QtGlobal>
#include <atomic>
#include <memory>

namespace quillop::language {

namespace {

constexpr const char* kContext = "Quillop";
constexpr qint64 kMaxTableBytes = 32 << 20;

QTranslator& English() {
    static QTranslator* table = [] {
        auto* t = new QTranslator();
        // Built into the program: missing only from a broken build, which
        // would show every text as its key.
        if (!t->load(QStringLiteral(":/i18n/quillop_en.qm"))) qWarning("quillop: the built-in English texts are missing");
        return t;
    }();
    return *table;
}

// The table of the language chosen (null: English). Worker threads read it
// while the desktop may switch languages: readers take their own reference
// (an atomic shared pointer), so a table replaced under them lives until they are
// done with it.
std::atomic<std::shared_ptr<QTranslator>>& Current() {
    static std::atomic<std::shared_ptr<QTranslator>> table;
    return table;
}

std::shared_ptr<QTranslator> CurrentTable() { return Current().load(); }

QString Lookup(std::string_view key) {
    const QByteArray k(key.data(), static_cast<qsizetype>(key.size()));
    if (const auto table = CurrentTable()) {
        QString text = table->translate(kContext, k.constData());
        if (!text.isEmpty()) return text;
    }
    return English().translate(kContext, k.constData());
}

// The engine's translate(): the current table, then (for a text with a
// count) the English table's plural forms; otherwise the code's English.
std::string LookupSentence(const char* context, const char* text, const char* disambiguation, int n) {
    QString found;
    if (const auto table = CurrentTable()) found = table->translate(context, text, disambiguation, n);
    // The English table holds the English plural forms.
    if (found.isEmpty() && n >= 0) found = English().translate(context, text, disambiguation, n);
    return found.toStdString();
}

[[maybe_unused]] const bool kSentencesTranslated = (SetTranslator(&LookupSentence), true);

}  // namespace

std::string Msg(std::string_view key) {
    QString text = Lookup(key);
    return text.isEmpty() ? std::string(key) : text.toStdString();
}

bool HasMsg(std::string_view key) { return !Lookup(key).isEmpty(); }

namespace {

// Makes `table` (may be null: English) the current one, for the keys and
// for the application's own texts.
// English goes in first, behind the language chosen: it holds the English
// plural forms ("1 document moved") of the windows' texts.
// Qt's own texts in the language (its standard buttons, key names, file
// dialog), from the system's Qt translations when they are installed.
std::unique_ptr<QTranslator>& QtTable() {
    static std::unique_ptr<QTranslator> table;
    return table;
}

// Then Qt's own table, then the language chosen: Qt asks the most recently
// installed first, so our texts win.
void Install(std::shared_ptr<QTranslator> table, const QString& code) {
    const bool app = QCoreApplication::instance() != nullptr;
    const auto old = CurrentTable();
    if (app && old) QCoreApplication::removeTranslator(old.get());
    Current().store(table);
    if (!app) return;
    QCoreApplication::removeTranslator(&English());
    QCoreApplication::installTranslator(&English());
    if (QtTable()) QCoreApplication::removeTranslator(QtTable().get());
    QtTable().reset();
    if (table && !code.isEmpty()) {
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QStringLiteral("qt_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt.get());
            QtTable() = std::move(qt);
        }
    }
    if (table) QCoreApplication::installTranslator(table.get());
}

}  // namespace

bool SetLanguage(std::string_view language) {
    if (language.empty() || language == "en") {
        Install(nullptr, {});
        return true;
    }
    const QString code = QString::fromUtf8(language.data(), static_cast<qsizetype>(language.size()));
    auto table = std::make_unique<QTranslator>();
    if (!table->load(QStringLiteral(":/i18n/quillop_%1.qm").arg(code))) return false;
    Install(std::move(table), code);
    return true;
}

namespace {

// A table read from the bytes it keeps: the ones that were checked are the
// ones Qt reads (a file changed afterwards changes nothing).
class CheckedTable : public QTranslator {
public:
    explicit CheckedTable(QByteArray bytes) : bytes_(std::move(bytes)) {}
    bool Load() {
        return load(reinterpret_cast<const uchar*>(bytes_.constData()), static_cast<int>(bytes_.size()));
    }

private:
    QByteArray bytes_;
};

}  // namespace

bool SetLanguageFile(const std::string& path) {
    const QString file = QString::fromStdString(path);
    QFile in(file);
    if (in.size() > kMaxTableBytes || !in.open(QIODevice::ReadOnly)) return false;
    QByteArray bytes = in.read(kMaxTableBytes);
    if (!IsSoundTranslationFile(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())))) {
        return false;
    }
    auto table = std::make_unique<CheckedTable>(std::move(bytes));
    if (!table->Load()) return false;
    Install(std::move(table), QFileInfo(file).completeBaseName());
    return true;
}

std::string Format(std::string_view pattern, const std::vector<std::string>& args) {
    // "%s" and "%d" take the arguments in order; "%1s", "%2d"... name one.
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '%') {
            size_t j = i + 1;
            size_t index = 0;
            while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9') {
                index = index * 10 + static_cast<size_t>(pattern[j] - '0');
                ++j;
            }
            if (j < pattern.size() && (pattern[j] == 's' || pattern[j] == 'd')) {
                size_t which = j > i + 1 ? index - 1 : next++;
                if (which < args.size()) out += args[which];
                i = j;
                continue;
            }
        }
        out.push_back(pattern[i]);
    }
    return out;
}

}  // namespace quillop::language
