#pragma once

#include "KX/KXString.h"
#include "UI/Core/KXWindow.h"
#include "UI/Widgets/KXDragNode.h"

/// A pop-up list of texts. It reports the first one that is picked and removes itself.
class menuList : public KXWindow {
public:
    using PickCallback = engine::Callback<KXNode*>;
    static constexpr int kTag = 5920;

    static menuList* newStringList();
    bool init() override;

    /// Shows every label on the running scene, provided that `count` is above 0. There is no title bar.
    void createMenu(const std::vector<KXString>& labels, int count, const char* unusedTitle);
    /// The labels are joined by "_".
    void createMenu(const char* unusedTitle, int count, const char* labels);

    void setDelegate(StringListDelegate* delegate) { m_delegate = delegate; }
    StringListDelegate* getDelegate() const { return m_delegate; }
    /// Called with the menu, whose tag is then the item's index.
    void setReturnSelector(engine::Object* target, PickCallback::Member member) { m_onPick = {target, member}; }
    /// Called with the item's index.
    void luasetSelector(int handler) { m_luaOnPick.reset(handler); }

private:
    KXButton* makeItem(const KXString& text, const char* background);
    void onMenuClikced(KXButton* item);

    StringListDelegate* m_delegate = nullptr;
    PickCallback m_onPick;
    engine::LuaHandler m_luaOnPick;
    engine::Ref<KXDragNode> m_panel;
};
