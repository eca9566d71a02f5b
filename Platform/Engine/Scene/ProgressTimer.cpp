#include "Engine/Scene/ProgressTimer.h"

#include "Engine/Graphics/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

ProgressTimer::ProgressTimer(Texture* texture) : m_texture(texture)
{
    Node::setAnchorPoint({0.5f, 0.5f});
    if (texture)
        Node::setContentSize(texture->size());
}

void ProgressTimer::setPercentage(float percentage)
{
    m_percentage = percentage > 0 ? std::min(percentage, 100.0f) : 0;
}

void ProgressTimer::draw()
{
    if (!m_texture)
        return;

    const Size size = getContentSize();
    const Color color = displayedTint().premultiplied();
    const auto vertexAt = [&](Point unit) {
        return Vertex{{unit.x * size.width, unit.y * size.height}, {unit.x, 1 - unit.y}, color};
    };
    const auto edgeAt = [&](float degrees) {
        const Point ray(std::sin(toRadians(m_reverse ? -degrees : degrees)), std::cos(toRadians(degrees)));
        return vertexAt(Point(0.5f, 0.5f) + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y))));
    };

    // Triangles of 45 degrees, so that none spans a corner of the image.
    const Vertex center = vertexAt({0.5f, 0.5f});
    const float sweep = m_percentage * 3.6f;
    for (float from = 0; from < sweep; from += 45)
        renderer().drawQuad(m_texture, {{center, center, edgeAt(from), edgeAt(std::min(from + 45, sweep))}});
}

} // namespace engine
