/*
 * Switches the manual between its pages. A table ties each header button to its label, its arrow
 * position and the function that makes its page. The constructor connects the buttons and selects
 * the first category; after that, each click goes through selectManualHeaderButton, which hands a
 * newly made page to the scroll box.
 */
#include "manual/Manual.h"

#include "Private/Classes/System/Lang/DynamicLocale.h"
#include "manual/Pages.h"
#include "platform/Memory.h"

namespace voltara {
namespace {

constexpr int germanLabelSize = 14;

// Gives the table a plain function for each page type, so that a page is not built before it is
// chosen.
template <class Content>
std::shared_ptr<Sprite> make()
{
    return std::make_shared<Content>();
}

} // namespace

struct Manual::Category {
    std::string_view button;
    const char* textID;
    double headerArrowX;
    std::shared_ptr<Sprite> (*makePage)();
};

const std::array<Manual::Category, 3> Manual::categories{{
    {"manualHeaderOverviewBtn", "IDS:MANUAL:BUTTONS:OVERVIEW", 77, make<OverviewContent>},
    {"manualHeaderToolsBtn", "IDS:MANUAL:BUTTONS:TOOLS", 182, make<ToolsContent>},
    {"manualHeaderMultimeterBtn", "IDS:MANUAL:BUTTONS:MULTIMETER", 287, make<MultimeterContent>},
}};

Manual::Manual() : Picture("Manual"), helpContentScrollBox_(part("helpContentScrollBox").add<VerticalScrollBox>())
{
    helpContentScrollBox_.setScrollThumbOffsets({.topOffset = 12, .heightIncrease = 40});
    chooseManualLanguage();
    for (const Category& category : categories) {
        Picture& button = part(category.button);
        button.setMouseChildren(false);
        // The captured category is an element of the static table, so the reference stays valid
        // after the loop.
        button.listen(MouseEvent::CLICK, [this, &category] { selectManualHeaderButton(category); });
    }
    selectManualHeaderButton(categories.front());
}

Manual::~Manual()
{
    // Goes first, so that the page can be freed before the memory is returned.
    helpContentScrollBox_.removeFromParent();
    returnFreedMemory(); // A page's pixels can be as many as those of everything else together.
}

void Manual::chooseManualLanguage()
{
    field("headerTF").setText(DynamicLocale::loadString("IDS:MANUAL:TITLE"));
    field("subHeaderTF").setText(DynamicLocale::loadString("IDS:SYSTEM:APP:TITLE"));
    for (const Category& category : categories) {
        TextField& label = part(category.button).field("label");
        label.setText(DynamicLocale::loadString(category.textID));
        if (DynamicLocale::isGerman())
            label.setFontSize(germanLabelSize);
    }
}

void Manual::selectManualHeaderButton(const Category& chosen)
{
    // Stores the choice and compares addresses in one step. The pointer starts as null, so the
    // first call always goes on, while a click on the current button does not build its page
    // again.
    if (std::exchange(manualCurrentCategory_, &chosen) == &chosen)
        return;
    for (const Category& category : categories)
        part(category.button).gotoAndStop(&category == &chosen ? "down" : "up");
    part("headerShadow").part("headerArrow").setX(chosen.headerArrowX);
    helpContentScrollBox_.setSource(chosen.makePage());
}

} // namespace voltara
