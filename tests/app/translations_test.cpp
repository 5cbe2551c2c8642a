// The language files: every "@Key" the code asks for has an English text;
// every language file holds every text of the program (the keys and the
// texts the code marks for translation, as lupdate finds them), none left
// unfinished; and no translation drops a placeholder of its source.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "test_util.h"

namespace quillop {
namespace {

struct Entry {
    QString context, source, english;  // english: the key's English text
    QStringList translations;          // one per numerus form, else one
    bool unfinished = false;
};
using Table = std::map<std::pair<QString, QString>, Entry>;

Table ReadTs(const QString& path) {
    Table table;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("message")) {
                entry = Entry{};
                entry.context = context;
            } else if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("source")) {
                entry.source = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                entry.unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
                // Either the text, or numerus forms inside.
                QString text;
                while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) && !xml.atEnd()) {
                    xml.readNext();
                    if (xml.isCharacters()) text += xml.text();
                    if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
                        entry.translations << xml.readElementText();
                    }
                }
                if (entry.translations.isEmpty()) entry.translations << text;
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            table[{entry.context, entry.source}] = entry;
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return table;
}

// The placeholders of a text: %1.. %9, %n, %s, %d, %1d...
QStringList Placeholders(const QString& text) {
    static const QRegularExpression kPlaceholder(QStringLiteral("%(\\d*[sd]|\\d|n)"));
    QStringList found;
    for (auto it = kPlaceholder.globalMatch(text); it.hasNext();) found << it.next().captured(0);
    found.sort();
    return found;
}

const QString kRoot = QStringLiteral(QUILLOP_SOURCE_DIR);
const QString kLanguages[] = {QStringLiteral("fr"), QStringLiteral("pl"), QStringLiteral("sv")};

TEST(Translations, EveryKeyTheCodeUsesHasAnEnglishText) {
    const Table english = ReadTs(kRoot + QStringLiteral("/resources/translations/quillop_en.ts"));
    static const QRegularExpression kKey(QStringLiteral("Msg\\(\"(@[A-Za-z0-9_]+)\"\\)"));
    // A key the code asks HasMsg about first is one a language may add.
    static const QRegularExpression kOptional(QStringLiteral("HasMsg\\(\"(@[A-Za-z0-9_]+)\"\\)"));
    std::set<std::string> missing, optional;
    QDirIterator files(kRoot + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile f(files.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString code = QString::fromUtf8(f.readAll());
        for (auto it = kKey.globalMatch(code); it.hasNext();) {
            const QString key = it.next().captured(1);
            if (english.count({QStringLiteral("Quillop"), key}) == 0) missing.insert(key.toStdString());
        }
        for (auto it = kOptional.globalMatch(code); it.hasNext();) optional.insert(it.next().captured(1).toStdString());
    }
    for (const std::string& key : optional) missing.erase(key);
    EXPECT_TRUE(missing.empty()) << "keys without an English text: " << ::testing::PrintToString(missing);
}

TEST(Translations, EveryLanguageHoldsEveryTextWithItsPlaceholders) {
    const Table english = ReadTs(kRoot + QStringLiteral("/resources/translations/quillop_en.ts"));
    // The texts the code marks for translation, as lupdate finds them.
    quillop::testing::TempDir dir;
    const QString found = QString::fromStdString(dir / "found.ts");
    QProcess lupdate;
    lupdate.start(QStringLiteral(QUILLOP_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-recursive"), kRoot + QStringLiteral("/src"),
                   QStringLiteral("-ts"), found});
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    Table wanted = ReadTs(found);
    // A text with a count has its English singular and plural ("1 document
    // moved", not "1 documents moved").
    for (const auto& [id, e] : wanted) {
        if (!e.source.contains(QStringLiteral("%n"))) continue;
        auto it = english.find(id);
        EXPECT_TRUE(it != english.end() && it->second.translations.size() == 2 && !it->second.unfinished)
            << "no English plural forms: " << id.second.toStdString();
    }
    for (const auto& [id, e] : english) wanted[id] = e;  // the keys, with their English texts

    for (const QString& language : kLanguages) {
        SCOPED_TRACE(language.toStdString());
        const Table table = ReadTs(kRoot + QStringLiteral("/resources/translations/quillop_%1.ts").arg(language));
        int missing = 0, unfinished = 0, dropped = 0;
        for (const auto& [id, want] : wanted) {
            auto it = table.find(id);
            if (it == table.end()) {
                if (++missing <= 10) ADD_FAILURE() << "missing: " << id.first.toStdString() << " / " << id.second.toStdString();
                continue;
            }
            const Entry& t = it->second;
            if (t.unfinished || t.translations.join(QString()).isEmpty()) {
                if (++unfinished <= 10) ADD_FAILURE() << "unfinished: " << id.second.toStdString();
                continue;
            }
            // The keys' placeholders are those of their English texts.
            const QString source = id.first == QLatin1String("Quillop") ? english.at(id).translations.value(0) : id.second;
            const QStringList expected = Placeholders(source);
            for (const QString& form : t.translations) {
                QStringList got = Placeholders(form);
                // A singular form may spell out its one ("1 file" for "%n files").
                if (t.translations.size() > 1) got.removeAll(QStringLiteral("%n"));
                QStringList want_here = expected;
                if (t.translations.size() > 1) want_here.removeAll(QStringLiteral("%n"));
                const bool kept = std::all_of(want_here.begin(), want_here.end(),
                                              [&](const QString& p) { return got.contains(p); });
                if (!kept && ++dropped <= 10) {
                    ADD_FAILURE() << "placeholders of " << id.second.toStdString() << ": " << form.toStdString();
                }
            }
        }
        EXPECT_EQ(missing, 0);
        EXPECT_EQ(unfinished, 0);
        EXPECT_EQ(dropped, 0);
    }
}

}  // namespace
}  // namespace quillop
