/*
 * Plays the application at random through the User it is given. Each call of act() draws one habit
 * by weight, and the habit draws its own targets, either blind points or the centres of named
 * sprites that show. All chance comes from the one generator, so adding or moving a draw changes
 * everything that a seed plays afterwards. passTime() is where the clock steps, and look() runs
 * after each step to count what the game has achieved, so effects that need time are seen only
 * there.
 */
#include "tests/monkey/Monkey.h"

#include "Private/Classes/System/Lang/DynamicLocale.h"
#include "app/shell/Document.h"

namespace voltara {
namespace {

constexpr std::array keys{Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab,  Qt::Key_Backspace, Qt::Key_Delete,
                          Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Left, Qt::Key_Right,     Qt::Key_Home};
constexpr std::array names{"a", "A", "Übung 1", "R&D", "../x", "Схема 🔋", "applicationStorageDirectoryList", " "};

// Walks depth first, a parent before its children. An invisible sprite hides its whole subtree
// from the search, while an unnamed one is only skipped itself. The pointers are borrowed from the
// tree, so they must be used before anything is clicked.
void collectNamed(const Sprite& sprite, std::vector<const Sprite*>& found)
{
    if (!sprite.visible())
        return;
    if (!sprite.name().empty())
        found.push_back(&sprite);
    for (const auto& child : sprite.children())
        collectNamed(*child, found);
}

} // namespace

// All four sightings start at zero, so a thing that never comes up still has an entry, and main
// finds the zero.
Monkey::Monkey(User& user, unsigned seed)
    : user_(user), random_(seed), sightings_{{"current", 0}, {"blown part", 0}, {"save", 0}, {"opened circuit", 0}}
{
    // Capturing on the stage counts an event on its way down, before a sprite below can stop it.
    // The handler holds this, so the monkey must stay where it is while counters_ lives.
    const auto count = [this] { ++events_; };
    for (const auto type : {MouseEvent::DOWN, MouseEvent::MOVE, MouseEvent::UP})
        counters_.push_back(user.stage.on(type, count, Phase::Capture));
    counters_.push_back(user.stage.on(KeyEvent::DOWN, count, Phase::Capture));
}

void Monkey::act()
{
    struct Habit {
        int weight;
        void (Monkey::*deed)();
    };
    static constexpr std::array habits{
        Habit{22, &Monkey::flail},     Habit{14, &Monkey::pokeTheInterface}, Habit{20, &Monkey::pokeTheBoard},
        Habit{6, &Monkey::dismiss},    Habit{5, &Monkey::placeSomething},    Habit{8, &Monkey::useATool},
        Habit{3, &Monkey::buildALoop}, Habit{6, &Monkey::operate},           Habit{2, &Monkey::useTheFileMenu},
        Habit{4, &Monkey::pressAKey},  Habit{10, &Monkey::passTime}};
    // The weights add up to 100 and the draw is 0 to 99, so the search always finds a habit. A
    // draw of 30 becomes 8 after flail and -6 after pokeTheInterface, which is then played.
    // Whoever changes one weight must keep the sum.
    int draw = upTo(100);
    (this->*std::ranges::find_if(habits, [&](const Habit& habit) { return (draw -= habit.weight) < 0; })->deed)();
    if (oneIn(8))
        user_.screenshot();
}

QPointF Monkey::anywhere()
{
    // Runs from -88 to 1111 across and from -66 to 833 down, so some points lie outside the stage
    // on every side.
    return {upTo(1200) - 88.0, upTo(900) - 66.0};
}

QPointF Monkey::anyHole()
{
    return hole(1 + upTo(holeRows), 1 + upTo(holeColumns));
}

/// The middle of a named part that shows: a tile, a button, a lever, a probe.
std::optional<QPointF> Monkey::somethingIn(const Sprite& root)
{
    std::vector<const Sprite*> named;
    collectNamed(root, named);
    // The empty case has to be turned away first, as upTo(0) would divide by zero.
    return named.empty() ? std::nullopt : std::optional(Scene::centreOf(*named[upTo(named.size())]));
}

void Monkey::flail()
{
    const QPointF near = user_.stage.mousePosition() + QPointF(upTo(81) - 40, upTo(81) - 40);
    if (oneIn(3))
        user_.press(oneIn(2) ? anywhere() : somethingIn(user_.stage).value_or(near));
    else if (oneIn(3))
        oneIn(3) ? user_.stage.loseFocus() : user_.release();
    else
        user_.moveTo(oneIn(2) ? near : anywhere());
}

void Monkey::pokeTheInterface()
{
    if (const auto spot = somethingIn(*user_.workbench().children().back()))
        oneIn(5) ? user_.drag(*spot, anywhere()) : user_.click(*spot);
}

void Monkey::pokeTheBoard()
{
    const QPointF spot = oneIn(4) ? anyHole() : somethingIn(user_.view()).value_or(anyHole());
    if (oneIn(2))
        user_.drag(spot, oneIn(10) ? QPointF(60, 80) : anyHole());
    else
        user_.click(spot);
    // The last child is fetched after the gesture above, because that gesture may have changed
    // what the view holds.
    if (const Sprite* control = user_.view().children().back().get(); oneIn(2))
        user_.click(somethingIn(*control).value_or(spot));
}

/// Ends a gesture, and clicks away up to two dialogues where the stage has nothing else.
void Monkey::dismiss()
{
    user_.release();
    user_.click({100, 10});
    user_.click({100, 10});
}

void Monkey::placeSomething()
{
    user_.place(oneIn(5) ? "multimeter" : catalogue()[upTo(catalogue().size())].key, anyHole());
}

void Monkey::useATool()
{
    constexpr std::array tiles{"wireTool", "wireTool", "wireTool",      "moveTool",      "eraserTool",  "undoTool",
                               "undoTool", "redoTool", "componentView", "schematicView", "electronFlow"};
    user_.choose(tiles[upTo(tiles.size())]);
    user_.drag(anyHole(), anyHole());
}

/// Rows of parts between two rails, the first with a battery. A wire drawn through a part joins its terminals.
void Monkey::buildALoop()
{
    dismiss();
    // With top 3, left 2 and the shorter height, the rows are 3 and 7, the rails stand in columns
    // 2 and 15, and the parts start in columns 3 and 9. The greatest values reach row 16 and
    // column 21.
    const int top = 1 + upTo(8);
    const int left = 1 + upTo(8);
    const int bottom = top + 4 * (1 + upTo(2));
    const int right = left + 13;
    if (oneIn(2)) {
        user_.choose("eraserTool");
        user_.drag({115, 5}, Stage::size.width() * QPointF(1, 1));
    }
    for (int row = top; row <= bottom; row += 4) {
        // The first four entries of the catalogue serve as the batteries, so this relies on their
        // order.
        user_.place(catalogue()[upTo(row == top ? 4 : catalogue().size())].key, hole(row, left + 1));
        user_.place(catalogue()[upTo(catalogue().size())].key, hole(row, left + 7));
        user_.drawWire(hole(row, left), hole(row, right));
    }
    for (const int rail : {left, right})
        user_.drawWire(hole(top, rail), hole(bottom, rail));
    if (oneIn(2))
        operate();
}

void Monkey::operate()
{
    dismiss();
    if (user_.workbench().workspace().mode == Mode::Edit)
        user_.toggleMode();
    // The points are gathered before the first click, so that no click can change the components
    // while the loop walks over them. One switch in eight is left as it is.
    std::vector<QPointF> switches;
    for (const auto& component : user_.board().components())
        if (component->openCircuit && !oneIn(8))
            switches.push_back(Scene::centreOf(user_.view().viewOf(*component).part("btn")));
    for (const QPointF spot : switches)
        user_.click(spot);
    for (int turns = upTo(8); turns >= 0; --turns) {
        passTime();
        pokeTheBoard();
    }
}

void Monkey::useTheFileMenu()
{
    dismiss();
    const bool opening = oneIn(2);
    user_.choose(opening ? "openFile" : std::array{"saveFile", "saveFileAs", "newFile"}[upTo(3)]);
    // The same answers are given whatever dialogue is open, or none: a name, one to four steps
    // down a list, then a button or Return.
    for (int answers = 0; answers < 3; ++answers) {
        user_.type(names[upTo(names.size())]);
        for (int steps = upTo(4); steps >= 0; --steps)
            user_.pressKey(Qt::Key_Down);
        const Sprite* discard = user_.find("discardBtn");
        discard&& oneIn(2) ? user_.click(*discard) : user_.pressKey(Qt::Key_Return);
        // Taken after the answer, so a circuit counts as opened only if it changes while time
        // passes. When passTime() is skipped, the two are equal and nothing is counted.
        const std::string before = user_.circuit();
        if (!oneIn(6))
            passTime();
        sightings_["opened circuit"] += opening && user_.circuit() != before;
    }
}

void Monkey::pressAKey()
{
    if (oneIn(3))
        user_.type(names[upTo(names.size())]);
    else
        user_.stage.pressKey(KeyEvent(keys[upTo(keys.size())], {}, oneIn(4) ? Qt::ShiftModifier : Qt::NoModifier));
}

void Monkey::passTime()
{
    for (int frames = upTo(4); frames >= 0; --frames, ++events_) {
        // Mostly a step of up to 33 ms, like a frame, sometimes up to 899 ms, and one time in
        // forty a jump of up to almost 28 hours.
        user_.clock.step(oneIn(40) ? upTo(100'000'000) : oneIn(5) ? upTo(900) : upTo(34));
        look();
    }
}

void Monkey::look()
{
    const auto& components = user_.board().components();
    sightings_["current"] += std::ranges::any_of(components, [](const auto& part) { return part->current != 0; });
    sightings_["blown part"] += std::ranges::any_of(components, &Component::hasBlown);
    sightings_["save"] += user_.toast() == DynamicLocale::loadString("IDS:SYSTEM:FILE_DIALOGUE:SUCCESSFUL_SAVE");
    user_.audio.takePlayed();
}

} // namespace voltara
