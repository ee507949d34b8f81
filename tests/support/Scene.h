#pragma once

#include "platform/Desktop.h"
#include "platform/Stage.h"
#include "tests/support/Printing.h"

namespace voltara {

/// A stage with a clock of its own, and what a person can do to it and see on it.
class Scene {
public:
    Clock clock;
    Stage stage{clock};

    /// A system that prefers this language, and on which the program lies beside the real string tables.
    static Desktop desktopIn(const QString& language);
    /// Starts the services and loads the real string tables, for a scene that holds less than the application.
    void loadLanguage(const QString& language = "en-GB");

    void press(QPointF at) { stage.pressMouse(at); }
    void moveTo(QPointF to) { stage.moveMouse(to); }
    void release() { stage.releaseMouse(stage.mousePosition()); }
    void click(QPointF at);
    void click(const Sprite& sprite) { click(centreOf(sprite)); }
    /// By way of the midpoint, since a drag starts only with a move.
    void drag(QPointF from, QPointF to);
    void type(const QString& text);
    void pressKey(int key) { stage.pressKey(KeyEvent(key)); }
    /// Lets time pass, frame by frame.
    void wait(Milliseconds duration = Clock::frameInterval);

    const QImage& screenshot();
    /// Every text that shows, from the bottom of the display to the top.
    QStringList texts() const;
    /// The text of the toast on screen; empty if there is none.
    QString toast() const;
    /// Whether the application would sleep now.
    bool isIdle() const { return !clock.wantsFrames() && !clock.nextTimer(); }

    static QPointF centreOf(const Sprite& sprite) { return sprite.stageBounds().center(); }
    /// Paints a sprite alone, within an area of its parent's coordinates, on a ground of one colour. It is taken
    /// from its parent for this.
    static QImage paintedOn(const std::shared_ptr<Sprite>& sprite, QRect area, QColor ground);
    /// How opaque a sprite paints each pixel of an area of its parent's coordinates, from 0 to 255, as told by
    /// painting it alone on black and on white. It is taken from its parent for this.
    static QImage opacityOf(const std::shared_ptr<Sprite>& sprite, QRect area);

    /// Every sprite of a class in a tree, shown or not, from the bottom of the display to the top.
    template <class T>
    static std::vector<T*> allIn(const Sprite& root)
    {
        std::vector<T*> found;
        for (const auto& child : root.children()) {
            if (auto* match = dynamic_cast<T*>(child.get()))
                found.push_back(match);
            std::ranges::copy(allIn<T>(*child), std::back_inserter(found));
        }
        return found;
    }

    template <class T>
    std::vector<T*> all() const
    {
        return allIn<T>(stage);
    }
};

} // namespace voltara
