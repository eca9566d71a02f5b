#include "Engine/Scene/ParticleSystem.h"

#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/TextureCache.h"
#include "Engine/IO/PropertyList.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Point direction(float degrees)
{
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

} // namespace

ParticleSettings ParticleSettings::from(const Dictionary& list)
{
    const auto range = [&](const std::string& key) { return Range{list.number(key), list.number(key + "Variance")}; };
    const auto color = [&](const std::string& key) {
        std::array<Range, 4> channels;
        std::ranges::transform(std::array{"Red", "Green", "Blue", "Alpha"}, channels.begin(), [&](const char* name) {
            return Range{list.number(key + name), list.number(key + "Variance" + name)};
        });
        return channels;
    };

    ParticleSettings settings;
    settings.maxParticles = static_cast<unsigned>(std::max(list.integer("maxParticles"), 0));
    settings.duration = list.number("duration");
    settings.mode = list.integer("emitterType") == 1 ? Mode::Radius : Mode::Gravity;
    settings.life = range("particleLifespan");
    settings.emissionRate = settings.life.mean > 0 ? static_cast<float>(settings.maxParticles) / settings.life.mean : 0;
    settings.angle = range("angle");
    settings.startSize = range("startParticleSize");
    settings.endSize = range("finishParticleSize");
    settings.positionVariance = {list.number("sourcePositionVariancex"), list.number("sourcePositionVariancey")};
    settings.startColor = color("startColor");
    settings.endColor = color("finishColor");
    settings.gravity = {list.number("gravityx"), list.number("gravityy")};
    settings.speed = range("speed");
    settings.radialAcceleration = {list.number("radialAcceleration"), list.number("radialAccelVariance")};
    settings.tangentialAcceleration = {list.number("tangentialAcceleration"), list.number("tangentialAccelVariance")};
    settings.startRadius = range("maxRadius");
    settings.degreesPerSecond = range("rotationStart");
    return settings;
}

ParticleSystem::ParticleSystem(const ParticleSettings& settings, Texture* texture)
    : m_settings(settings), m_texture(texture)
{
    static unsigned systems = 0;
    m_random.seed(++systems);
    schedule(&ParticleSystem::update);
}

ParticleSystem* ParticleSystem::fromFile(const std::string& path)
{
    const Ref<Dictionary> list = readPropertyList(path);
    if (!list)
        return nullptr;
    Texture* texture = textureCache().addImage(path.substr(0, path.rfind('/') + 1) + list->text("textureFileName"));
    return texture ? makeAutoreleased<ParticleSystem>(ParticleSettings::from(*list), texture) : nullptr;
}

float ParticleSystem::pick(ParticleSettings::Range range)
{
    return range.mean + range.variance * std::uniform_real_distribution<float>(-1, 1)(m_random);
}

bool ParticleSystem::addParticle()
{
    if (m_particles.size() >= m_settings.maxParticles)
        return false;

    Particle& particle = m_particles.emplace_back();
    particle.birthplace = getPosition();
    particle.offset = {pick({0, m_settings.positionVariance.x}), pick({0, m_settings.positionVariance.y})};
    particle.life = pick(m_settings.life);
    particle.startSize = std::max(pick(m_settings.startSize), 0.0f);
    particle.endSize = m_settings.endSize.mean < 0 ? particle.startSize : std::max(pick(m_settings.endSize), 0.0f);
    for (std::size_t channel = 0; channel < particle.startColor.size(); ++channel) {
        particle.startColor[channel] = std::clamp(pick(m_settings.startColor[channel]), 0.0f, 1.0f);
        particle.endColor[channel] = std::clamp(pick(m_settings.endColor[channel]), 0.0f, 1.0f);
    }
    particle.angle = pick(m_settings.angle);
    particle.velocity = direction(particle.angle) * pick(m_settings.speed);
    particle.radialAcceleration = pick(m_settings.radialAcceleration);
    particle.tangentialAcceleration = pick(m_settings.tangentialAcceleration);
    particle.radius = pick(m_settings.startRadius);
    particle.turnRate = pick(m_settings.degreesPerSecond);
    return true;
}

void ParticleSystem::move(Particle& particle, float elapsed) const
{
    if (m_settings.mode == ParticleSettings::Mode::Radius) {
        particle.angle += particle.turnRate * elapsed;
        particle.offset = direction(particle.angle) * (particle.radius * (1 - particle.age / particle.life));
        return;
    }
    const float distance = particle.offset.length();
    const Point outward = distance > 0 ? particle.offset / distance : Point();
    const Point around(-outward.y, outward.x);
    particle.velocity +=
        (m_settings.gravity + outward * particle.radialAcceleration + around * particle.tangentialAcceleration) *
        elapsed;
    particle.offset += particle.velocity * elapsed;
}

void ParticleSystem::update(float elapsed)
{
    if (m_settings.duration < 0 || m_elapsed < m_settings.duration) {
        m_elapsed += elapsed;
        m_owedParticles += m_settings.emissionRate * elapsed;
        for (; m_owedParticles >= 1; --m_owedParticles) {
            if (!addParticle())
                m_owedParticles = 1;
        }
    }

    for (Particle& particle : m_particles)
        particle.age += elapsed;
    std::erase_if(m_particles, [](const Particle& particle) { return !(particle.age < particle.life); });
    for (Particle& particle : m_particles)
        move(particle, elapsed);
}

void ParticleSystem::reset()
{
    m_particles.clear();
    m_elapsed = 0;
    m_owedParticles = 0;
}

void ParticleSystem::draw()
{
    if (!m_texture)
        return;

    const Affine parentToNode = nodeToParentTransform().inverted();
    for (const Particle& particle : m_particles) {
        const float progress = particle.life > 0 ? particle.age / particle.life : 1;
        const auto channel = [&](int index) {
            return static_cast<int>(255 * std::lerp(particle.startColor[index], particle.endColor[index], progress));
        };
        const Color color = Color(channel(0), channel(1), channel(2), channel(3)) * displayedTint();
        const float side = std::lerp(particle.startSize, particle.endSize, progress);
        const Point center = parentToNode.apply(particle.birthplace) + particle.offset;
        const Rect square(center.x - side / 2, center.y - side / 2, side, side);
        renderer().drawQuad(m_texture, Quad::of(square, m_texture->bounds(), m_texture->size(), color.premultiplied()),
                            m_settings.blend);
    }
}

} // namespace engine
