/*
 * Draws an armature by gathering the quads of its bones' skins into shared texture atlases, so
 * that neighbours with the same sheet and blend go out in one draw. The order is that of the
 * sorted children, and a node that is neither a skin nor a nested armature forces out what was
 * gathered before it draws itself. One batch runs through nested armatures too, and its destructor
 * sends out the remainder.
 */
#include "Armature/Skeleton/Armature.h"

#include "Armature/Skeleton/Skin.h"

using namespace engine;

/// Collects the quads of consecutive skins, and draws them when the sheet or the blend changes.
class Armature::SkinBatch {
public:
    SkinBatch() = default;
    SkinBatch(const SkinBatch&) = delete;
    ~SkinBatch() { flush(); }

    void add(Skin& skin, Blend blend)
    {
        if (skin.getTextureAtlas() != m_atlas || blend != m_blend)
            flush();
        m_atlas = skin.getTextureAtlas();
        m_blend = blend;
        skin.updateTransform();
    }

    void flush()
    {
        if (QuadAtlas* atlas = std::exchange(m_atlas, nullptr)) {
            atlas->draw(m_blend);
            atlas->clear();
        }
    }

private:
    QuadAtlas* m_atlas = nullptr;
    Blend m_blend;
};

void Armature::visit()
{
    if (!isVisible())
        return;
    const TransformScope scope(nodeToParentTransform());
    draw();
}

void Armature::draw()
{
    SkinBatch batch;
    drawChildren(batch);
}

void Armature::drawChildren(SkinBatch& batch)
{
    sortChildren();
    for (Node* child : children()) {
        const auto* bone = dynamic_cast<const Bone*>(child);
        Node* shown = bone ? bone->getDisplayRenderNode() : child;
        if (!shown || !shown->isVisible())
            continue;

        const DisplayType type = bone ? bone->getDisplayRenderNodeType() : DisplayType::None;
        if (type == DisplayType::Sprite) {
            batch.add(static_cast<Skin&>(*shown), bone->getBlendFunc());
            if (bone->getBlendFunc() != m_blend)
                batch.flush();
        } else if (type == DisplayType::Armature) {
            static_cast<Armature&>(*shown).drawChildren(batch); // its bones stand in our space already
        } else {
            // Skins gathered so far lie beneath this node, so their quads must go out before it
            // draws.
            batch.flush();
            shown->visit();
        }
    }
}

QuadAtlas* Armature::getTexureAtlasWithTexture(Texture* texture)
{
    constexpr std::size_t kInitialQuads = 4;

    // A nested armature borrows the atlases of the outermost one, which lets a batch run on across
    // the nesting.
    if (m_parentBone && m_parentBone->getArmature())
        return m_parentBone->getArmature()->getTexureAtlasWithTexture(texture);
    for (QuadAtlas* atlas : m_atlases) {
        if (atlas->texture() == texture)
            return atlas;
    }
    return m_atlases.emplace_back(makeRef<QuadAtlas>(texture, kInitialQuads));
}
