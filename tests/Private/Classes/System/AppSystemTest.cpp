/*
 * Checks the loading of language tables, from the system's language code to the strings and
 * properties read, and the short message that giveFeedback shows. The Languages fixture writes its
 * tables into a temporary folder beside a pretended program path, and load then runs the whole
 * loading once and returns its result. Loading has two stages, first the table under System and
 * then the main one, and either can fall back to British English. Strings are looked up afterwards
 * through DynamicLocale, whose contents outlast a single load. The message test needs no tables of
 * its own and steps the scene's clock through each phase.
 */
#include "Private/Classes/System/AppSystem.h"

#include "Private/Classes/System/Feedback.h"
#include "Private/Classes/System/Lang/LanguageCodeFormatter.h"
#include "tests/support/Scene.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace voltara {
namespace {

QString unit(const QString& id, const QString& source)
{
    // Both values go in with one call, so a percent sign in the id is not taken for a place to
    // fill.
    return QString(R"(<trans-unit id="x" resname="%1"><source>%2</source></trans-unit>)").arg(id, source);
}

QString table(const QString& units, const QString& header = "<header><languageSpecificProperties/></header>")
{
    // The byte order mark, the comments and the line break are there on purpose: a reader that
    // goes by position has to step over them.
    return QChar(0xFEFF) + QString(R"(<?xml version="1.0" encoding="UTF-8"?><!-- note --><xliff version="1.2">)"
                                   "\n<file>%1<!-- note --> <body>%2</body></file></xliff>")
                               .arg(header, units);
}

class Languages : public testing::Test, public Scene {
protected:
    void write(const QString& name, const QString& text)
    {
        // Makes both folders in one go, as the main tables lie in the parent of the System one.
        QDir(folder.path()).mkpath("Languages/System");
        QFile file(folder.filePath("Languages/" + name + ".xml"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

    LanguageLoadResult load(const QString& language)
    {
        std::vector<LanguageLoadResult> results;
        AppSystem::setStage(stage, {folder.filePath("voltara"), {language}});
        AppSystem::loadLanguage([&](const LanguageLoadResult& result) { results.push_back(result); });
        // The callback may not run inside the call itself; it has to come later, and exactly once.
        EXPECT_TRUE(results.empty());
        wait();
        EXPECT_EQ(results.size(), 1U);
        return results.at(0);
    }

    QTemporaryDir folder;
};

TEST_F(Languages, SystemCodesBecomeSafeFileNames)
{
    // An encoding or a currency mark is cut off, a bare language gets a country, and slashes and
    // spaces are dropped, so that no code can lead out of the folder.
    const std::map<QString, QString> cases{
        {"de_DE.UTF-8", "de-DE"}, {"de", "de-DE"}, {"DE-de", "de-DE"},      {"en", "en-US"}, {"en_GB@euro", "en-GB"},
        {"de-AT", "de-AT"},       {"C", "C"},      {"/etc/x y\\", "etcxy"}, {"../../de", ""}};
    for (const auto& [system, expected] : cases)
        EXPECT_EQ(LanguageCodeFormatter::formatLanguageCode(system), expected);
}

TEST_F(Languages, EachStageFallsBackToBritishEnglish)
{
    // The first two lists name the tables to leave out or to damage; the rest is what the load
    // should give. A row without a language expects the load to fail.
    struct Case {
        QStringList missing, malformed;
        QString language, system, content;
    };
    const std::vector<Case> cases{{{}, {}, "de-DE", "System/de-DE", "de-DE"},
                                  {{"System/de-DE", "de-DE"}, {}, "en-GB", "System/en-GB", "en-GB"},
                                  {{}, {"de-DE"}, "en-GB", "", "en-GB"},
                                  {{"System/de-DE"}, {}, "de-DE", "", "de-DE"},
                                  {{"System/de-DE"}, {"System/en-GB"}, "", "", ""},
                                  {{"de-DE", "en-GB"}, {}, "", "System/de-DE", ""}};
    for (const auto& [missing, malformed, language, system, content] : cases) {
        // Clears the tables of the row before, which would otherwise stand in for those missing
        // here.
        QDir(folder.filePath("Languages")).removeRecursively();
        for (const QString name : {"System/de-DE", "System/en-GB", "de-DE", "en-GB"})
            if (!missing.contains(name))
                write(name,
                      table(unit(name.contains('/') ? "SYSTEM" : "CONTENT", name)).chopped(malformed.count(name)));
        const LanguageLoadResult result = load("de");
        EXPECT_EQ(result.success, !language.isEmpty());
        EXPECT_EQ(result.language, language);
        EXPECT_EQ(DynamicLocale::loadString("SYSTEM"), system);
        EXPECT_EQ(DynamicLocale::loadString("CONTENT"), content);
    }
}

TEST_F(Languages, UnitsAreReadByPositionAndLaterOnesWin)
{
    write("System/en-GB", table(unit("A", "first") + unit("B", "kept")));
    // The main table is read after the system one, so its A replaces "first". C has markup inside
    // its source and D differs from the usual order of attributes and children, so neither is
    // taken.
    write("en-GB", table(unit("A", "R&amp;D &#xA;two") + unit("B", "") + unit("C", "<b>bold</b>") +
                             "<trans-unit resname='D'><note/><source>late</source></trans-unit>",
                         "<header><languageSpecificProperties size='14'/></header>"));
    EXPECT_EQ(load("en-GB").langSpecificProperties, (LanguageProperties{{"size", "14"}}));
    EXPECT_EQ(DynamicLocale::loadString("A"), "R&D \ntwo");
    EXPECT_EQ(DynamicLocale::loadString("B"), "kept");
    EXPECT_TRUE(DynamicLocale::loadString("C").isNull());
    EXPECT_TRUE(DynamicLocale::loadString("D").isNull());

    // Without a header the load still succeeds, but the unit is not found at its usual place, so A
    // comes from the system table again.
    write("en-GB", table(unit("A", "without a header"), ""));
    EXPECT_TRUE(load("en-GB").success);
    EXPECT_EQ(DynamicLocale::loadString("A"), "first");
}

TEST_F(Languages, ATableIsReadAlikeWithItsNamespacesOrWithout)
{
    const QString plain =
        table(unit("A", "one") + unit("B", "two"), "<header><languageSpecificProperties size='14'/></header>");
    const QString xliff = "'urn:oasis:names:tc:xliff:document:1.2'";
    const QString own = "'urn:voltara:language-properties'";
    QString prefixed = plain;
    // The prefixes have to go in first, because the next step looks for the prefixed root element
    // to declare them there.
    prefixed.replace(QRegularExpression("<(/?)(xliff|file|header|body|trans-unit|source)\\b"), "<\\1x:\\2")
        .replace("<x:xliff", "<x:xliff xmlns:x=" + xliff)
        .replace("languageSpecificProperties", "v:languageSpecificProperties xmlns:v=" + own);
    struct Case {
        QString table;
        std::optional<LanguageProperties> properties;
    };
    for (const auto& [text, properties] :
         {Case{plain, {{{"size", "14"}}}},
          Case{QString(plain)
                   .replace("<xliff", "<xliff xmlns=" + xliff)
                   .replace("Properties", "Properties xmlns=" + own),
               {{{"size", "14"}}}},
          Case{prefixed, {{{"size", "14"}}}},
          Case{QString(plain).replace("Properties", "Properties xmlns='urn:another:tool'"), std::nullopt}}) {
        SCOPED_TRACE(text.toStdString());
        write("System/en-GB", table("", ""));
        write("en-GB", text);
        const LanguageLoadResult result = load("en-GB");
        EXPECT_EQ(result.langSpecificProperties, properties);
        EXPECT_EQ(DynamicLocale::loadString("A"), "one");
        EXPECT_EQ(DynamicLocale::loadString("B"), "two");
    }
}

TEST_F(Languages, TheShippedTablesLoad)
{
    const std::map<QString, QString> cases{
        {"de_DE.UTF-8", "Speichern \nunter"}, {"en-US", "SaveAs"}, {"en-GB", "SaveAs"}, {"fr-FR", "SaveAs"}};
    // The last language has no expected text of its own and must show the English one.
    for (const auto& [language, text] : cases) {
        loadLanguage(language);
        EXPECT_EQ(DynamicLocale::loadString("IDS:SYSTEM:FILE_MENU:SAVEAS"), text);
        EXPECT_EQ(DynamicLocale::loadString("IDS:SYSTEM:APP:TITLE"), "Voltara");
        EXPECT_FALSE(DynamicLocale::loadString("IDS:SYSTEM:ABOUT:BODY").contains('@'));
        EXPECT_EQ(DynamicLocale::getAdditionalLanguageProperties(DynamicLocale::getDefaultLang()),
                  LanguageProperties{});
    }
}

TEST(Toast, ReplacesTheLastFadesInHoldsFadesOutAndLeavesNothingRunning)
{
    Scene scene;
    scene.loadLanguage();
    AppSystem::giveFeedback("First");
    // The first message is still up after 500 ms; replacing it must also stop its timing, or it
    // would disturb the second.
    scene.wait(500);
    AppSystem::giveFeedback("Second\nof two lines");
    ASSERT_EQ(scene.all<Feedback>().size(), 1U);
    const Feedback& toast = *scene.all<Feedback>().front();
    EXPECT_EQ(toast.alpha(), 0);
    EXPECT_EQ(toast.stageBounds().bottom(), 768 - 50);
    EXPECT_NEAR(toast.stageBounds().center().x(), 512, 1);
    // The mouse finds nothing at the message's centre, so it does not block what lies below.
    EXPECT_EQ(scene.stage.targetAt(Scene::centreOf(toast)), nullptr);

    // Fading in takes 24 steps of 40 ms, so after 23 it is not quite opaque.
    scene.wait(23 * 40);
    EXPECT_LT(toast.alpha(), 1);
    scene.wait(40 + 2000);
    EXPECT_EQ(toast.alpha(), 1);
    // Fading out takes 47 steps: after 46 the message is still there and one more removes it. From
    // then on the reference above must not be used, so the scene is asked instead.
    scene.wait(46 * 40);
    EXPECT_EQ(scene.toast(), "Second\nof two lines");
    scene.wait(40);
    EXPECT_EQ(scene.toast(), "");
    EXPECT_TRUE(scene.isIdle());
}

} // namespace
} // namespace voltara
