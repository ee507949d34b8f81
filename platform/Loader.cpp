#include "platform/Loader.h"

#include <QLibrary>

namespace voltara {

void Loader::load(const QString& path)
{
    QLibrary module(path);
    // Resolving everything now turns a module that does not fit into a failure here, and not a crash later.
    module.setLoadHints(QLibrary::PreventUnloadHint | QLibrary::ResolveAllSymbolsHint);
    if (const auto create = reinterpret_cast<decltype(&createModuleContent)>(module.resolve("createModuleContent")))
        addChild(std::shared_ptr<Sprite>(create(clock_)));
}

} // namespace voltara
