#include "platform/Program.h"

#include "platform/Memory.h"
#include "platform/StageWindow.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QSvgRenderer>
#include <QThreadPool>

namespace voltara {
namespace {

/// Painted once, since an icon made from the file would load a plug-in and paint it in four sizes.
QIcon windowIcon()
{
    QPixmap pixmap(128, 128);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    QSvgRenderer(QString(":/voltara.svg")).render(&painter);
    painter.end();
    return pixmap;
}

} // namespace

int runProgram(int argc, char** argv, const std::function<void(Stage&)>& fillStage)
{
    keepNoLargeFreeBlocks();
    // By these two a desktop finds the window's entry in its menu, whichever program has opened it.
    QGuiApplication::setApplicationName("Voltara");
    QGuiApplication::setDesktopFileName("voltara");
    const QGuiApplication application(argc, argv);
    // Qt shares even small fills out among this pool, and waking several threads costs more than the fill.
    QThreadPool::globalInstance()->setMaxThreadCount(1);

    Clock clock;
    Stage stage(clock);
    fillStage(stage);

    StageWindow window(stage, QGuiApplication::applicationName());
    window.setIcon(windowIcon());
    window.show();
    window.requestActivate();
    return QGuiApplication::exec();
}

} // namespace voltara
