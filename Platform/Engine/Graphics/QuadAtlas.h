#pragma once

#include "Engine/Graphics/Renderer.h"

namespace engine {

/// A growing list of quads that share one texture. Clearing keeps the room, so refilling allocates nothing.
class QuadAtlas : public Object {
public:
    QuadAtlas(Texture* texture, std::size_t capacity) : m_texture(texture) { m_quads.reserve(capacity); }

    Texture* texture() const { return m_texture; }
    std::span<const Quad> quads() const { return m_quads; }

    void add(const Quad& quad) { m_quads.push_back(quad); }
    void clear() { m_quads.clear(); }
    void draw(Blend blend = {}) const { renderer().drawQuads(m_texture, m_quads, blend); }

private:
    Ref<Texture> m_texture;
    std::vector<Quad> m_quads;
};

} // namespace engine
