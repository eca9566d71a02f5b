#pragma once

#include "Engine/Graphics/Quad.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/Node.h"

#include <array>
#include <random>

namespace engine {

class Dictionary;

struct ParticleSettings {
    /// Each particle draws its own value from mean ± variance.
    struct Range {
        float mean = 0;
        float variance = 0;
    };
    enum class Mode { Gravity, Radius };

    /// Reads the keys of a particle property list (docs/formats.md).
    static ParticleSettings from(const Dictionary& list);

    unsigned maxParticles = 0;
    /// Seconds of emission; negative means for ever.
    float duration = -1;
    /// Particles a second.
    float emissionRate = 0;
    Mode mode = Mode::Gravity;
    Blend blend;

    Range life;
    Range angle;
    Range startSize;
    /// A negative mean keeps the start size.
    Range endSize;
    Point positionVariance;
    /// Red, green, blue and alpha, each 0..1.
    std::array<Range, 4> startColor;
    std::array<Range, 4> endColor;

    // Gravity mode
    Point gravity;
    Range speed;
    Range radialAcceleration;
    Range tangentialAcceleration;

    // Radius mode: particles spiral in to the emitter.
    Range startRadius;
    Range degreesPerSecond;
};

/// An emitter of textured squares. Particles stay where they were born, in the parent's space, when it moves.
/// It updates itself every frame while running; an owner that steps it by hand calls update().
class ParticleSystem : public Node {
public:
    ParticleSystem(const ParticleSettings& settings, Texture* texture);

    /// Autoreleased; null when the list, or the image that its "textureFileName" names beside it, cannot be read.
    static ParticleSystem* fromFile(const std::string& path);

    /// False when the system is full.
    bool addParticle();
    void update(float elapsed);
    /// Drops all particles and starts emitting anew.
    void reset();
    std::size_t particleCount() const { return m_particles.size(); }
    const ParticleSettings& settings() const { return m_settings; }
    void setBlend(Blend blend) { m_settings.blend = blend; }

    void draw() override;

private:
    struct Particle {
        Point birthplace;
        Point offset;
        Point velocity;
        float age, life;
        float startSize, endSize;
        std::array<float, 4> startColor, endColor;
        float radialAcceleration, tangentialAcceleration;
        float angle, turnRate, radius;
    };

    float pick(ParticleSettings::Range range);
    void move(Particle& particle, float elapsed) const;

    ParticleSettings m_settings;
    Ref<Texture> m_texture;
    std::vector<Particle> m_particles;
    float m_elapsed = 0;
    float m_owedParticles = 0;
    std::minstd_rand m_random; // its own, so that decoration never shifts the game's chance
};

} // namespace engine
