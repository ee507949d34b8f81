/*
 * Turns what a person does into calls on the stage and its clock, and reads back what the stage
 * shows. Mouse and keyboard actions are built from single presses and moves, time passes in
 * frames, and pictures come from a compositor.
 */
#include "tests/support/Scene.h"

#include "Private/Classes/System/AppSystem.h"
#include "Private/Classes/System/Feedback.h"
#include "platform/Drawing.h"

#include <QCoreApplication>

namespace voltara {

Desktop Scene::desktopIn(const QString& language)
{
    // The last argument is a function that ignores the string it gets.
    return {QCoreApplication::applicationFilePath(), {language}, [](const QString&) {}};
}

void Scene::loadLanguage(const QString& language)
{
    AppSystem::setStage(stage, desktopIn(language));
    AppSystem::loadLanguage([](const LanguageLoadResult&) {});
    clock.advanceTo(clock.now());
}

void Scene::click(QPointF at)
{
    press(at);
    release();
}

void Scene::drag(QPointF from, QPointF to)
{
    press(from);
    moveTo((from + to) / 2);
    moveTo(to);
    release();
}

void Scene::type(const QString& text)
{
    // Goes by code point, so an emoji made of two UTF-16 units arrives as one key event, while a
    // combining accent comes as its own.
    for (const char32_t character : text.toUcs4())
        stage.pressKey(KeyEvent(Qt::Key_unknown, QString::fromUcs4(&character, 1)));
}

void Scene::wait(Milliseconds duration)
{
    for (; duration > 0; duration -= Clock::frameInterval)
        clock.step(std::min(duration, Clock::frameInterval));
}

QImage Scene::paintedOn(const std::shared_ptr<Sprite>& sprite, QRect area, QColor ground)
{
    Sprite root(Drawing::rectangle(area, ground));
    // Moves the area's top left corner to the origin, where the picture begins.
    root.setPosition(-area.topLeft());
    root.addChild(sprite);
    Compositor compositor(root, area.size());
    compositor.render();
    return compositor.image();
}

QImage Scene::opacityOf(const std::shared_ptr<Sprite>& sprite, QRect area)
{
    const QImage black = paintedOn(sprite, area, Qt::black);
    const QImage white = paintedOn(sprite, area, Qt::white);
    QImage opacity(area.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
            // A see-through pixel differs by 255 between the two grounds and an opaque one by 0.
            // Green 100 on black and 228 on white gives 255 - 128 = 127, about half. Grey grounds
            // make one channel enough.
            const int shown = 255 - (qGreen(white.pixel(x, y)) - qGreen(black.pixel(x, y)));
            opacity.setPixel(x, y, qRgb(shown, shown, shown));
        }
    return opacity;
}

const QImage& Scene::screenshot()
{
    stage.compositor().render();
    return stage.compositor().image();
}

QStringList Scene::texts() const
{
    QStringList shown;
    for (const TextField* field : all<TextField>())
        if (field->isShowing() && !field->text().isEmpty())
            shown << field->text();
    return shown;
}

QString Scene::toast() const
{
    // Looks just at the stage's direct children and takes the lowest Feedback among them.
    for (const auto& child : stage.children())
        if (const auto* shown = dynamic_cast<const Feedback*>(child.get()))
            return shown->text();
    return {};
}

} // namespace voltara
