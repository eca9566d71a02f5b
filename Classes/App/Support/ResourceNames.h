#pragma once

#include "Engine/Core/Geometry.h"
#include "KX/KXEngine.h"
#include "KX/KXString.h"

// Where the icons of items, skills and faces are.

KXString getImgIconPagth(int id, bool isItem);
/// Always empty: faces are found by getFaceImagePath().
KXString getFacePathById(int id);
/// The resolved path, or null.
KXString* getFaceImagePath(unsigned id);

/// Each gives a cell, and sets `atlas` to the code of the strip that holds it.
engine::Rect getItemTypeImage(int id, int& atlas);
engine::Rect getSkillTypeImage(int skill, int& atlas);
/// A cell of a strip, in points. The last four digits of `code` are the cell's width and height.
engine::Rect ImagePointer(int code, int cell);

unsigned char getChatIconIndex(int id);
