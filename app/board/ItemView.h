#pragma once

#include "app/board/Workspace.h"
#include "platform/Sprite.h"

namespace voltara {

/// The side of a sprite that shows something of the model.
class ItemView {
public:
    virtual ~ItemView() = default;

    /// Makes the picture, and what in it takes the mouse, follow from the model and the workspace.
    /// It costs next to nothing when neither has changed.
    virtual void refresh() = 0;
};

/// The sprite of that class which an event landed on or in; null if there is none.
template <class T>
T* viewUnder(const Event& event)
{
    for (Sprite* sprite = event.target(); sprite; sprite = sprite->parent())
        if (auto* view = dynamic_cast<T*>(sprite))
            return view;
    return nullptr;
}

} // namespace voltara
