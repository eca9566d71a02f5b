#pragma once

#include "Armature/Data/BaseData.h"

/// Between poses and matrices. Colour and depth take no part.
namespace TransformHelp {

engine::Affine nodeToMatrix(const BaseData& node);
BaseData matrixToNode(const engine::Affine& matrix);

/// Add and subtract position, skews and scales.
void nodeConcat(BaseData& target, const BaseData& source);
void nodeSub(BaseData& target, const BaseData& source);

} // namespace TransformHelp
