/*
 * Collects quads into batches and draws them with OpenGL ES 2. drawQuads() applies the top
 * transform on the CPU and appends to m_batch; flush() sends it when the texture, the blend or the
 * scissor changes, when it is full, and at the end of the frame. A frame runs from beginFrame(),
 * which resets the stacks and sets up the program, buffers and attributes that submit() relies on,
 * to endFrame(). Each push needs its pop in between. Without m_rasterising, batches are still
 * counted but not submitted.
 */
#include "Engine/Graphics/Renderer.h"

#include "Engine/Core/Log.h"
#include "Engine/Shell/View.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// What 16-bit indices reach.
constexpr std::size_t kMaxBatchQuads = 16384;
constexpr int kCircleSegments = 32;

enum Attribute : GLuint { kPosition, kUv, kColor };

// worldToClip holds the scale in xy and the offset in zw, so the view can scale and shift but not
// rotate.
constexpr const char* kVertexShader = R"(
    attribute vec2 position;
    attribute vec2 uv;
    attribute vec4 color;
    uniform vec4 worldToClip;
    varying mediump vec2 texel;
    varying mediump vec4 tint;
    void main()
    {
        gl_Position = vec4(position * worldToClip.xy + worldToClip.zw, 0.0, 1.0);
        texel = uv;
        tint = color;
    })";

constexpr const char* kFragmentShader = R"(
    uniform sampler2D image;
    varying mediump vec2 texel;
    varying mediump vec4 tint;
    void main()
    {
        gl_FragColor = texture2D(image, texel) * tint;
    })";

void attachShader(GLuint program, GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint makeProgram()
{
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, kVertexShader);
    attachShader(program, GL_FRAGMENT_SHADER, kFragmentShader);
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kUv, "uv");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[512] = "";
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        logError("the shader does not link: %s", reason);
    }
    return program;
}

// Reads from the buffer bound to GL_ARRAY_BUFFER at the time of the call. Colour bytes are
// normalised, so 255 arrives as 1.0.
void describeAttribute(Attribute attribute, GLint count, GLenum type, std::size_t offset)
{
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

// The corners go in the order of Quad::Corner, forming the triangles a b c and c b d. All uv are
// 0, which suits the one-pixel white texture.
Quad plainQuad(Point a, Point b, Point c, Point d, Color color)
{
    color = color.premultiplied();
    return {{{{a, {}, color}, {b, {}, color}, {c, {}, color}, {d, {}, color}}}};
}

} // namespace

Renderer& renderer()
{
    static auto& instance = *new Renderer; // textures that die with the process still reach it
    return instance;
}

Renderer::Renderer() : m_transforms(1), m_scissors(1), m_white(makeRef<Texture>(Image(1, 1, Color::white()))) {}

void Renderer::beginFrame(const View& view)
{
    m_surfaceSize = view.frameSize();
    m_worldToSurface = view.designToSurface();
    // Drops what earlier pushes may have left on the stack; the first entry stays as the base that
    // back() needs.
    m_transforms.resize(1);
    m_scissors.assign(1, Rect({}, view.designSize()));
    m_drawCalls = 0;
    if (!m_rasterising)
        return;

    if (m_program == 0)
        createGlObjects();
    glDeleteTextures(static_cast<GLsizei>(m_discardedTextures.size()), m_discardedTextures.data());
    m_discardedTextures.clear();

    // Clip space runs from -1 to 1: on a surface 1080 wide, x = 0 gives -1, 540 gives 0 and 1080
    // gives 1.
    const Affine toClip = m_worldToSurface.then({2 / m_surfaceSize.width, 0, 0, 2 / m_surfaceSize.height, -1, -1});
    glViewport(0, 0, static_cast<GLsizei>(m_surfaceSize.width), static_cast<GLsizei>(m_surfaceSize.height));
    glUseProgram(m_program);
    glUniform4f(glGetUniformLocation(m_program, "worldToClip"), toClip.a, toClip.d, toClip.tx, toClip.ty);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    describeAttribute(kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
    describeAttribute(kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
    describeAttribute(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glEnable(GL_BLEND);
    // glClear obeys the scissor, so one left from the last frame would keep the rest from being
    // cleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::endFrame()
{
    flush();
    m_lastDrawCalls = m_drawCalls;
}

void Renderer::createGlObjects()
{
    m_program = makeProgram();

    std::vector<GLushort> indices;
    indices.reserve(kMaxBatchQuads * 6);
    // Quad 1 gives 4 5 6 6 5 7. The last quad ends at 16383 * 4 + 3 = 65535, the largest GLushort.
    for (std::size_t quad = 0; quad < kMaxBatchQuads; ++quad) {
        for (const int corner : {0, 1, 2, 2, 1, 3})
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
}

void Renderer::contextLost()
{
    // Names from the old context mean nothing in the new one: the new number makes
    // discardTexture() ignore them, and those already listed are forgotten, not deleted.
    ++m_context;
    m_program = 0;
    m_discardedTextures.clear();
}

void Renderer::discardTexture(unsigned name, unsigned context)
{
    // Deleted with the next frame, when the context is sure to be current.
    if (context == m_context)
        m_discardedTextures.push_back(name);
}

void Renderer::pushTransform(const Affine& local)
{
    m_transforms.push_back(local.then(m_transforms.back()));
}

void Renderer::popTransform()
{
    m_transforms.pop_back();
}

void Renderer::pushScissor(const Rect& world)
{
    // Quads already collected belong to the old area. The new one can only shrink, as it is cut by
    // its parent.
    flush();
    m_scissors.push_back(m_scissors.back().intersected(world));
}

void Renderer::popScissor()
{
    flush();
    if (m_scissors.size() > 1)
        m_scissors.pop_back();
}

void Renderer::applyScissor() const
{
    if (m_scissors.size() == 1) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Rect area = m_worldToSurface.apply(m_scissors.back());
    const auto pixel = [](float value) { return static_cast<GLint>(std::lround(value)); };
    glEnable(GL_SCISSOR_TEST);
    // The size is the difference of rounded edges, so adjoining areas share theirs: 10.4 to 20.6
    // covers 10 to 21, 11 pixels, where rounding 10.2 would give 10.
    glScissor(pixel(area.minX()), pixel(area.minY()), pixel(area.maxX()) - pixel(area.minX()),
              pixel(area.maxY()) - pixel(area.minY()));
}

void Renderer::drawQuads(Texture* texture, std::span<const Quad> quads, Blend blend)
{
    if (!texture)
        texture = m_white;
    const Affine toWorld = m_transforms.back();
    for (const Quad& quad : quads) {
        if (texture != m_batchTexture || blend != m_batchBlend || m_batch.size() == kMaxBatchQuads) {
            flush();
            m_batchTexture = texture;
            m_batchBlend = blend;
        }
        m_batch.emplace_back(quad).transform(toWorld);
    }
}

void Renderer::flush()
{
    if (m_batch.empty())
        return;
    if (m_rasterising && !visibleRect().isEmpty())
        submit();
    ++m_drawCalls;
    m_batch.clear();
    m_batchTexture.reset();
}

void Renderer::submit()
{
    m_batchTexture->bind(m_context);
    applyScissor();
    // The surface stays opaque whatever is blended onto it.
    glBlendFuncSeparate(m_batchBlend.source, m_batchBlend.destination, GL_ZERO, GL_ONE);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(m_batch) * sizeof(Quad), m_batch.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_batch.size() * 6), GL_UNSIGNED_SHORT, nullptr);
}

void Renderer::drawTexture(Texture& texture, const Rect& destination, const Rect& source, Color tint)
{
    // The tint goes in as it is, whereas the fill and line methods premultiply theirs.
    if (!destination.isEmpty() && !source.isEmpty())
        drawQuad(&texture, Quad::of(destination, source, texture.size(), tint));
}

void Renderer::fillRect(const Rect& rect, Color color)
{
    drawQuad(nullptr, Quad::of(rect, {}, {1, 1}, color.premultiplied()));
}

void Renderer::fillCircle(Point center, float radius, Color color)
{
    const auto rim = [&](int segment) {
        const float angle = 2 * kPi * static_cast<float>(segment) / kCircleSegments;
        return center + Point(std::cos(angle), std::sin(angle)) * radius;
    };
    // Each quad spans two segments with its second corner at the centre, so 32 segments take 16
    // quads; the last rim point, 32, meets point 0.
    for (int segment = 0; segment < kCircleSegments; segment += 2)
        drawQuad(nullptr, plainQuad(rim(segment), center, rim(segment + 1), rim(segment + 2), color));
}

void Renderer::drawLine(Point from, Point to, float width, Color color)
{
    const Point along = to - from;
    const float length = along.length();
    if (length == 0)
        return;
    // From (0, 0) to (10, 0) with width 4, side is (0, 2): half the width, at right angles. Length
    // 0 has no direction, hence the return above.
    const Point side = Point(-along.y, along.x) * (width / 2 / length);
    drawQuad(nullptr, plainQuad(from - side, to - side, from + side, to + side, color));
}

Image Renderer::readPixels() const
{
    Image image(static_cast<int>(m_surfaceSize.width), static_cast<int>(m_surfaceSize.height));
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL delivers the bottom row first, while Image starts at the top. With an odd height the
    // middle row stays.
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&image.at(0, top), &image.at(0, top) + image.width, &image.at(0, bottom));
    return image;
}

} // namespace engine
