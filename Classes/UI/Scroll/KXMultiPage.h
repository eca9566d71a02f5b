#pragma once

#include "UI/Core/Delegates.h"
#include "UI/Widgets/KXButton.h"

#include <bitset>

namespace KXEngine {

extern const KXRuntimeClass classKXMultiPage;

enum EnumMultiPageType : int { EnumMultiPageTypeLarge = 0, EnumMultiPageTypeSmall = 1 };

/// Pages on top of each other, one of them shown, and a row of tabs to choose it.
class KXMultiPage : public KXNode {
public:
    static constexpr int kFirstTabTag = 10086;

    ~KXMultiPage() override;

    static KXMultiPage* pageWithType(EnumMultiPageType type);
    bool initWithType(EnumMultiPageType type);
    const KXRuntimeClass* getRuntimeClass() const override { return &classKXMultiPage; }

    void setContentSize(const engine::Size& size) override;

    /// The first page is selected, without an event. Here and below, an index out of range is ignored.
    void addPage(KXNode* page);
    void setTitleAtPage(const char* text, const char* font, float size, unsigned index);
    void setTitleAtPage(const char* imagePath, unsigned index);
    void setTitleAtPage(const char* imagePath, const engine::Rect& rect, unsigned index);

    void selectPageWithIndex(unsigned index);
    /// -1 without pages.
    int selectedPageIndex() const { return m_pages.empty() ? -1 : static_cast<int>(m_selected); }
    KXNode* getPageWithIndex(unsigned index) const;
    KXButton* getTabWithIndex(unsigned index) const;
    KXNode* getCurrentPage() const { return getPageWithIndex(m_selected); }
    KXNode* getPageWithTag(int tag) const;
    /// Finds pages only.
    KXNode* getChildByTag(int tag) override { return getPageWithTag(tag); }

    /// Still true inside the handlers of a page's first selection. Only the first five pages are remembered.
    bool isPageFirstTimeSelected(unsigned index) const { return index >= m_seen.size() || !m_seen[index]; }
    void canclePageSelectedFlag(unsigned index) { markSeen(index, false); }

    void setDelegate(KXMultiPageDelegate* delegate) { m_delegate = delegate; }
    KXMultiPageDelegate* getDelegate() const { return m_delegate; }
    /// Called with (tag, index).
    void luaSetSelectorOnPageSelected(int handler) { m_onPageSelected.reset(handler); }

private:
    struct Page {
        engine::Ref<KXNode> content;
        engine::Ref<KXButton> tab;
    };

    void onPageSelected(KXButton* tab);
    void markSeen(unsigned index, bool seen);
    void skinTabs();
    void layOutTabs();

    bool m_largeTabs = true;
    std::vector<Page> m_pages;
    unsigned m_selected = 0;
    std::bitset<5> m_seen;
    KXMultiPageDelegate* m_delegate = nullptr;
    engine::LuaHandler m_onPageSelected;
};

} // namespace KXEngine
