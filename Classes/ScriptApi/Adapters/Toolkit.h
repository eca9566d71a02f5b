/*
 * Adapts widget calls whose lists, defaults or raw data do not suit scripts. Child, item and
 * controller lists are copied into an engine::Array, and button data passes through clampedSize
 * before a widget gets its pointer and size.
 */
#pragma once

#include "Engine/Core/Containers.h"
#include "UI/Core/KXNavigationController.h"
#include "UI/Scroll/KXListBox.h"
#include "UI/Text/KXText.h"
#include "UI/Widgets/KXActivityIndicator.h"

#include <algorithm>

// Scripts get lists as snapshots, so they may change a widget while they walk its children.

inline engine::Array* KXNode__getChildren(KXNode* self)
{
    return engine::Array::of(self->getChildren());
}

inline engine::Array* KXScrollBox__getChildren(KXScrollBox* self)
{
    // Goes through KXNode, so both functions give the same list for the same box.
    return KXNode__getChildren(self);
}

inline engine::Array* KXListBox__getItems(KXListBox* self)
{
    return engine::Array::of(self->getItems());
}

inline engine::Array* KXNavigationController__getWindowControllers(KXNavigationController* self)
{
    return engine::Array::of(self->getWindowControllers());
}

inline void KXActivityIndicator__showWithText(KXActivityIndicator* self, const char* text)
{
    // Scripts cannot choose the timeout; the indicator's own constant is used.
    self->showWithText(text, KXActivityIndicator::kTimeout);
}

/// A script's count never reaches beyond its data.
inline unsigned clampedSize(std::string_view data, unsigned size)
{
    // With 5 bytes of data, a size of 8 gives 5 and a size of 3 stays 3. The result never exceeds
    // `size`, so narrowing it back to unsigned loses nothing.
    return static_cast<unsigned>(std::min<std::size_t>(size, data.size()));
}

inline void KXText__addTextButton(KXText* self, const char* text, const engine::Color& color, std::string_view data,
                                  unsigned size)
{
    self->addTextButton(text, color, data.data(), clampedSize(data, size));
}

inline void KXText__addImageButton(KXText* self, const char* name, std::string_view data, unsigned size)
{
    self->addImageButton(name, data.data(), clampedSize(data, size));
}

inline void KXText__addImageButton(KXText* self, const char* name, const engine::Rect& rect, std::string_view data,
                                   unsigned size)
{
    self->addImageButton(name, rect, data.data(), clampedSize(data, size));
}
