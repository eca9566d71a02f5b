/*
 * Converts between poses, given as position, skew and scale, and affine matrices, and adds or
 * subtracts poses field by field.
 */
#include "Armature/Skeleton/TransformHelp.h"

#include <cmath>

using engine::Affine;

namespace {

void addScaled(BaseData& target, const BaseData& source, float factor)
{
    target.x += factor * source.x;
    target.y += factor * source.y;
    target.skewX += factor * source.skewX;
    target.skewY += factor * source.skewY;
    target.scaleX += factor * source.scaleX;
    target.scaleY += factor * source.scaleY;
}

} // namespace

Affine TransformHelp::nodeToMatrix(const BaseData& node)
{
    return {.a = node.scaleX * std::cos(node.skewY),
            .b = node.scaleX * std::sin(node.skewY),
            .c = node.scaleY * std::sin(node.skewX),
            .d = node.scaleY * std::cos(node.skewX),
            .tx = node.x,
            .ty = node.y};
}

BaseData TransformHelp::matrixToNode(const Affine& matrix)
{
    // Undoes nodeToMatrix: c and d hold the scaled sine and cosine of skewX, so atan2(d, c) yields
    // pi/2 - skewX. With c = 0 and d = 1 that is pi/2, and skewX comes out as 0. Scales come back
    // as lengths, so a scaleX of -1 returns as 1 with skewY half a turn away.
    return {.x = matrix.tx,
            .y = matrix.ty,
            .skewX = engine::kPi / 2 - std::atan2(matrix.d, matrix.c),
            .skewY = std::atan2(matrix.b, matrix.a),
            .scaleX = std::hypot(matrix.a, matrix.b),
            .scaleY = std::hypot(matrix.c, matrix.d)};
}

void TransformHelp::nodeConcat(BaseData& target, const BaseData& source)
{
    addScaled(target, source, 1);
}

void TransformHelp::nodeSub(BaseData& target, const BaseData& source)
{
    addScaled(target, source, -1);
}
