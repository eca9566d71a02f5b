/*
 * Shows one server record at a time in the single text box of a layout. A show method reads its
 * fields from the stream in the order they arrive, joins labelled rows with underscores and hands
 * the result to setInfo(). Fields that are not shown must still be read, or the later ones would
 * be taken from the wrong place.
 */
#include "Social/Chat/ChatView.h"

#include "Data/LanguageTextParser.h"
#include "KX/KXDataTransStream.h"
#include "ScriptSupport/UIEditorParser.h"
#include "UI/Text/KXTextBox.h"
#include "UI/Widgets/NodeBuilding.h"

namespace {

constexpr int kLayout = 3750;
constexpr int kTextTag = 1;

struct _stTitleAmendChatInfo_ {
    explicit _stTitleAmendChatInfo_(KXDataTransStream& stream)
    {
        std::uint32_t unused = 0;
        // The two leading numbers are skipped to reach the strings.
        stream >> unused >> unused >> name >> description >> attributes;
    }

    KXString name;
    KXString description;
    KXString attributes;
};

struct _stAchieveInfo_ {
    explicit _stAchieveInfo_(KXDataTransStream& stream)
    {
        std::uint32_t unused = 0;
        KXString unusedText;
        stream >> unused >> unused >> points >> completed >> required >> name >> target;
        stream >> unused >> unused >> unused >> unusedText >> unusedText;
        stream.readByte();
    }

    std::uint32_t points = 0;
    std::uint32_t completed = 0;
    std::uint32_t required = 0;
    KXString name;
    KXString target;
};

KXString row(const char* labelKey, const KXString& value)
{
    return languageText(labelKey) + value;
}

} // namespace

bool ChatView::init()
{
    // The cast gives null for a missing layout or one that is not a window.
    return init(dynamic_cast<KXWindow*>(UIEditorParser::getSingleton()->getUIWithFile(kLayout)));
}

void ChatView::setInfo(const KXString& text)
{
    // Without the text box the text is dropped.
    if (auto* box = nodes::findAs<KXTextBox>(getWindow(), {kTextTag}))
        box->setText(text.getData());
}

void ChatView::showPetFightAttrInfo(KXDataTransStream& stream)
{
    stream.readInt();
    setInfo(stream.readString());
}

void ChatView::showTitleInfo(KXDataTransStream& stream)
{
    const _stTitleAmendChatInfo_ title(stream);
    setInfo(row("chenghaomingcheng", title.name) + "_" + row("chenghaoshuoming", title.description) + "_" +
            row("chenghaoshuxing", title.attributes.isEmpty() ? languageText("wu") : title.attributes));
}

void ChatView::showAchieveInfo(KXDataTransStream& stream)
{
    const _stAchieveInfo_ achievement(stream);
    setInfo(row("chengjiumingcheng", achievement.name) + "_" + row("chengjiudianshu", KXString(achievement.points)) +
            "_" + row("chengjiuwanchengshuliang", KXString(achievement.completed) + "/" + achievement.required) + "_" +
            row("chengjiumubiao", achievement.target));
}
