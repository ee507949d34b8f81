/*
 * Opens the manual in the running application and checks its pages in British and American English
 * and German. A reader turns pages with the header buttons and scrolls by dragging, and the tests
 * then look at the sprites, texts and figures now on the stage. Whatever the reader returns
 * belongs to the page shown at that moment, so it has to be fetched again after each turn. The
 * figures hold boards of their own, whose meters and lamps are compared with expected values.
 */
#include "manual/Manual.h"

#include "Private/Classes/System/Lang/DynamicLocale.h"
#include "app/board/model/CircuitText.h"
#include "manual/BoardFigure.h"
#include "manual/Pages.h"
#include "tests/app/support/User.h"
#include "tests/support/StringTables.h"

#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <gmock/gmock.h>

namespace voltara {
namespace {

using testing::ElementsAre;

constexpr std::string_view overview = "manualHeaderOverviewBtn";
constexpr std::string_view tools = "manualHeaderToolsBtn";
constexpr std::string_view multimeter = "manualHeaderMultimeterBtn";

/// Somebody who has just opened the manual.
class Reader : public User {
public:
    explicit Reader(const QString& language = "en-GB") : User(language) { choose("manual"); }

    // Looked up at each call and not kept, since the manual can be closed and reopened. With none
    // open, at() throws.
    Manual& manual() const { return *all<Manual>().at(0); }
    VerticalScrollBox& box() const { return *all<VerticalScrollBox>().at(0); }
    Sprite& page() const { return *box().content(); }
    TextField& block() const { return *allIn<TextField>(page()).at(0); }
    // Strips the markup, so that searches for words cannot match tags.
    QString words() const { return QTextDocumentFragment::fromHtml(block().text()).toPlainText(); }

    void turnTo(std::string_view button) { click(manual().part(button)); }
    // Drags upwards for a positive number, which moves the page further down its text.
    void scrollBy(double pixels) { drag(centreOf(box()), centreOf(box()) - QPointF(0, pixels)); }
    void closeManual() { click({950, 400}); }
};

std::vector<QString> readingsOn(const BoardView& view)
{
    std::vector<QString> readings;
    for (const auto& meter : view.board().multimeters()) {
        const Picture& body = view.viewOf(*meter).body();
        // A blown meter leaves out the unit but keeps the value field, so a plain "blown" also
        // shows that the field is empty.
        readings.push_back(meter->hasBlown ? "blown" + body.field("valueTextField").text()
                                           : body.field("valueTextField").text() + body.field("unitTextField").text());
    }
    return readings;
}

TEST(Manual, AHeaderButtonShowsItsPageFromTheTop)
{
    Reader reader;
    EXPECT_TRUE(reader.sees("IDS:MANUAL:TITLE"));
    EXPECT_EQ(reader.all<OverviewContent>().size(), 1u);

    // The overview is already open, so it comes last; otherwise its button would not turn a page.
    // Each page is scrolled before it is left, so a position of 0 on the next one shows that the
    // place was not carried over.
    for (const auto& [chosen, arrowX] : {std::pair{multimeter, 287}, {tools, 182}, {overview, 77}}) {
        reader.scrollBy(200);
        reader.turnTo(chosen);
        EXPECT_EQ(reader.box().verticalScrollPosition(), 0);
        EXPECT_EQ(reader.find("headerArrow")->x(), arrowX);
        for (const std::string_view button : {overview, tools, multimeter})
            EXPECT_EQ(reader.manual().part(button).currentLabel(), button == chosen ? "down" : "up");
    }
}

TEST(Manual, TheButtonOfTheShownPageKeepsTheReadersPlace)
{
    Reader reader;
    reader.turnTo(tools);
    reader.scrollBy(200);
    reader.turnTo(tools);
    EXPECT_EQ(reader.box().verticalScrollPosition(), 200);
}

TEST(Manual, ClosingLeavesNothingBehindAndItReopensOnTheOverview)
{
    Reader reader;
    reader.turnTo(multimeter);
    // Does not keep the page alive, so it expires only if nothing else still holds the page after
    // closing.
    const std::weak_ptr<Sprite> page = reader.page().weak_from_this();
    reader.closeManual();
    EXPECT_TRUE(page.expired());
    // The click that closes the manual must not leave anything on the board behind it.
    EXPECT_EQ(reader.circuit(), emptyCircuitData);
    EXPECT_THAT(reader.all<Manual>(), testing::IsEmpty());

    reader.choose("manual");
    EXPECT_EQ(reader.all<OverviewContent>().size(), 1u);
}

TEST(Manual, OnlyGermanGetsTheLongerPagesAndTheSmallerLabels)
{
    struct Case {
        const char* language;
        // The angle brackets make it match the whole text of an element and not the same words
        // within a sentence.
        const char* firstHeading;
        int labelSize;
        // In the order of the loop below: overview, tools, multimeter. A 0 means that the page
        // fits without scrolling.
        std::array<int, 3> scrollRanges;
    };
    for (const Case& c : {Case{"en-GB", ">Measuring current<", 16, {0, 424, 1251}},
                          Case{"en-US", ">Measuring current<", 16, {0, 424, 1251}},
                          Case{"de-DE", ">Stromstärke messen<", 14, {0, 519, 1339}}}) {
        SCOPED_TRACE(c.language);
        Reader reader(c.language);
        std::vector<int> ranges;
        for (const std::string_view button : {overview, tools, multimeter}) {
            reader.turnTo(button);
            ranges.push_back(reader.box().maxVerticalScrollPosition());
            EXPECT_EQ(reader.manual().part(button).field("label").format().size, c.labelSize);
        }
        EXPECT_THAT(ranges, testing::ElementsAreArray(c.scrollRanges));
        // Looks at the multimeter page, the last one that the loop turned to.
        EXPECT_TRUE(reader.block().text().contains(c.firstHeading));
    }
}

TEST(Manual, TheOverviewNamesTheButtonsOfTheOtherPages)
{
    // English names a button as a plain word, so word boundaries keep it from matching inside a
    // longer one, while German has to put it in quotation marks.
    for (const auto& [language, quoted] : {std::pair{"en-GB", "\\b%1\\b"}, {"de-DE", "„%1“"}}) {
        Reader reader(language);
        for (const char* id : {"IDS:MANUAL:BUTTONS:TOOLS", "IDS:MANUAL:BUTTONS:MULTIMETER"}) {
            const QString label = DynamicLocale::loadString(id);
            EXPECT_TRUE(reader.words().contains(QRegularExpression(QString(quoted).arg(label)))) << language << id;
        }
    }
}

TEST(Manual, GermanAddressesTheReaderFormally)
{
    Reader reader("de-DE");
    for (const std::string_view button : {overview, tools, multimeter}) {
        // Each page needs its own look, as the reader's words cover only the page that is open.
        reader.turnTo(button);
        EXPECT_THAT(familiarWordsIn(reader.words()), testing::IsEmpty()) << button;
    }
}

TEST(Manual, TheIllustrationsShowWhatOhmsLawSays)
{
    Reader reader;
    EXPECT_THAT(readingsOn(reader.all<BoardFigure>().at(0)->view()), ElementsAre("2.50A"));

    reader.turnTo(multimeter);
    std::vector<QString> readings;
    std::vector<bool> lit;
    for (const BoardFigure* figure : reader.all<BoardFigure>()) {
        // Readings are joined across the figures in the order in which they are found, so moving a
        // figure on the page changes the expected list.
        std::ranges::copy(readingsOn(figure->view()), std::back_inserter(readings));
        for (const ComponentView* view : Scene::allIn<ComponentView>(*figure))
            if (view->component().family() == Family::Lamp)
                lit.push_back(view->part("graphic").part("lightCast").isShowing());
    }
    // The two voltages add up to 9.00 V, as they should for parts in series. The unit is the ohm
    // sign U+2126, which does not compare equal to the Greek capital omega.
    EXPECT_THAT(readings, ElementsAre("0.83A", "3.77V", "5.23V", "0.70\u2126", "10.0\u2126", "blown"));
    EXPECT_THAT(lit, ElementsAre(true, true, false, true));
}

void expectWholeCircuitIn(const BoardFigure& figure)
{
    const QRectF edge = figure.stageBounds();
    // Components are measured by their bodies, but points and meters by all that they show.
    for (const auto* view : Scene::allIn<ComponentView>(figure))
        EXPECT_TRUE(edge.contains(view->bodyBounds())) << view->component().type().key;
    for (const auto* view : Scene::allIn<PointView>(figure))
        EXPECT_TRUE(edge.contains(view->stageBounds()));
    for (const auto* view : Scene::allIn<MultimeterView>(figure))
        EXPECT_TRUE(edge.contains(view->stageBounds()));
}

void expectClearOfTheText(const Sprite& illustration, const TextField& block)
{
    EXPECT_TRUE(block.bounds().contains(illustration.bounds()));
    const QStringList paragraphs = block.text().split("</p>", Qt::SkipEmptyParts);
    for (int index = 0; index < paragraphs.size(); ++index) {
        // Paragraphs that end in a line break only make room, so an illustration may lie over
        // them. The pieces of the split must match the block's paragraph numbers one to one, or
        // the wrong bounds would be tested.
        const bool isSpacer = paragraphs[index].endsWith("<br/>");
        EXPECT_TRUE(isSpacer || !block.paragraphBounds(index).intersects(illustration.bounds())) << index;
    }
}

TEST(Manual, NothingOnAPageIsCutOffOrCovered)
{
    for (const char* language : {"en-GB", "de-DE"}) {
        Reader reader(language);
        for (const std::string_view button : {overview, tools, multimeter}) {
            SCOPED_TRACE(std::string(button) + ' ' + language);
            reader.turnTo(button);
            // Text taller than its field would be cut off at the bottom.
            EXPECT_LE(reader.block().textSize().height(), reader.block().height());
            // The first child is the text block itself, which would always overlap its own
            // paragraphs.
            for (const auto& child : std::span(reader.page().children()).subspan(1))
                expectClearOfTheText(*child, reader.block());
            for (const BoardFigure* figure : reader.all<BoardFigure>())
                expectWholeCircuitIn(*figure);
        }
    }
}

} // namespace
} // namespace voltara
