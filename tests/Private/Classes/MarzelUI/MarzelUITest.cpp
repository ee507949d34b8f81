/*
 * Checks how root stacks its layers: the tile column, the menus, and the alerts, manual, about and
 * file dialogues that dim what lies beneath them. Each test opens layers through root, clicks at
 * chosen points and looks at which layer took the click. The dimming is measured by sheets, which
 * reads one pixel in the corner of the stage, so that corner has to stay free of other drawings.
 */
#include "platform/Drawing.h"
#include "tests/Private/Classes/MarzelUI/ToolkitTest.h"
#include "tests/support/StringTables.h"

namespace voltara {
namespace {

class MarzelUITest : public ToolkitTest {
protected:
    static std::shared_ptr<Sprite> window()
    {
        return std::make_shared<Sprite>(Drawing::rectangle({0, 0, 300, 200}, Qt::red));
    }

    void alert(const QString& textID)
    {
        const auto box = std::make_shared<Alertbox>();
        box->setTextID(textID);
        root.addAlertbox(box);
    }

    /// Each sheet halves the light of a white stage.
    int sheets()
    {
        // The white ground makes the sum work: one sheet leaves about 128 of 255, whose ratio has
        // the logarithm 1, and two leave about 64, giving 2.
        stage.setGraphic(Drawing::rectangle({{0, 0}, Stage::size}, Qt::white));
        return qRound(std::log2(255.0 / qRed(pixel(1020, 760))));
    }
};

TEST_F(MarzelUITest, TakesSevenItemsAndNoRadioTile)
{
    // Added first, so a radio tile that took up a cell would push the others down.
    root.addItem(tile<RadioTile>());
    for (int i = 0; i < 8; ++i)
        root.addItem(tile());
    EXPECT_THAT(all<RadioTile>(), IsEmpty());
    ASSERT_EQ(all<Tile>().size(), 7u);
    // Cells are 103 pixels apart and start at y = 26, so the seventh lies at 26 + 6 * 103 = 644.
    EXPECT_EQ(all<Tile>().back()->position(), QPointF(0, 644));
}

TEST_F(MarzelUITest, AnAlertReplacesTheLastAndOneClickOnItDismissesItAndNothingElse)
{
    const auto menu = menuOf(tile());
    root.addItem(menu);
    clickOn(*menu);
    alert("IDS:MARZEL:TILES:OPEN");
    alert("IDS:MARZEL:TILES:SAVE");
    EXPECT_THAT(texts(), ElementsAre("Save"));
    EXPECT_EQ(all<Alertbox>().at(0)->stageBounds(), QRectF(367, 287, 291, 194));
    EXPECT_EQ(sheets(), 1);
    // The middle of the stage is inside the box. The menu must stay open, so the click may not
    // pass through the alert.
    click({512, 384});
    EXPECT_THAT(all<Alertbox>(), IsEmpty());
    EXPECT_EQ(sheets(), 0);
    EXPECT_TRUE(menu->open());
}

TEST_F(MarzelUITest, EveryAlertFitsItsBoxInEveryLanguage)
{
    for (const QString language : {"en-GB", "en-US", "de-DE"}) {
        loadLanguage(language);
        int shown = 0;
        for (const auto& [id, text] : textsOf(language)) {
            if (!id.startsWith("IDS:MARZEL:ALERTBOXES:"))
                continue;
            alert(id);
            ++shown;
            const TextField& message = *allIn<TextField>(*all<Alertbox>().at(0)).at(0);
            EXPECT_EQ(message.text(), text);
            EXPECT_LE(message.textSize().width(), message.box().width()) << text.toStdString();
            EXPECT_LE(message.textSize().height(), message.box().height()) << text.toStdString();
        }
        // Guards against a loop that matched no texts and so checked nothing.
        EXPECT_EQ(shown, 8);
    }
}

TEST_F(MarzelUITest, TheManualOutlastsAnAlertAndClosesAtAClickBesideIt)
{
    const auto manual = window();
    hear(stage, ManualEvent::CLOSE);
    root.addUserManual(manual);
    EXPECT_EQ(manual->position(), QPointF(206, 26));
    alert({});
    // This first click beside the manual is used up by the alert above it; a later one closes the
    // manual.
    click(emptyBoard);
    click(*manual);
    EXPECT_TRUE(manual->stage());
    EXPECT_EQ(sheets(), 1);
    click(emptyBoard);
    EXPECT_FALSE(manual->stage());
    EXPECT_EQ(sheets(), 0);
    EXPECT_THAT(heard(), ElementsAre("manualClosed"));
}

TEST_F(MarzelUITest, TheAboutDialogueIsCentredAndClosesAtAClickBesideIt)
{
    const auto about = std::make_shared<Picture>("AboutDialogue");
    root.addAboutDialogue(about);
    EXPECT_EQ(centreOf(*about), QPointF(512, 384));
    click(about->field("bodyTF"));
    EXPECT_TRUE(about->stage());
    click(emptyBoard);
    EXPECT_FALSE(about->stage());
    EXPECT_EQ(sheets(), 0);
}

TEST_F(MarzelUITest, AFileDialogueLiesOnOneSheetAboveTheTiles)
{
    const auto covered = tile();
    root.addItem(covered);
    hear(*covered, TileEvent::CLICK);
    root.openSaveOrSaveAsDialogue("lamp");
    // Opened while the other save dialogue is still up, yet the dimming must not double.
    root.openSaveAsDialogue();
    EXPECT_EQ(sheets(), 1);
    root.closeSaveAsDialogue();
    EXPECT_EQ(sheets(), 0);
    root.openLoadDialogue({"lamp"});
    root.closeLoadDialogue();
    EXPECT_EQ(sheets(), 0);
    root.openDeleteDialogue({"lamp"});
    // This click beside the dialogue closes it in place of a close call, and the tile underneath
    // must not hear it.
    clickOn(*covered);
    EXPECT_THAT(heard(), IsEmpty());
    EXPECT_EQ(sheets(), 0);
}

} // namespace
} // namespace voltara
